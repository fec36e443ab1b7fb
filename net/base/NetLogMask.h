#pragma once
// Login tokens never reach a log line in the clear: header values and JSON
// members named "token" are shown as "***".

#include <string>
#include <string_view>

namespace GameFramework {

class NetLogMask {
 public:
  // True for a header or member name that holds a secret ("token", any case).
  static bool IsSecretName(std::string_view name);
  // The value as a log line may show it.
  static std::string MaskValue(std::string_view value);
  // Masks the value of every "token" member of a JSON (or JSON-like) text.
  static std::string MaskText(std::string_view text);
};

}  // namespace GameFramework
