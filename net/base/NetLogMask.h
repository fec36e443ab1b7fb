#pragma once
// Login tokens and the ids of the device and the account never reach a log
// line (nor the log collector, which posts log lines) in the clear: header
// values and JSON members of those names are shown as "***". Reports are not
// log lines and keep what their analytics need.

#include <string>
#include <string_view>

namespace GameFramework {

class NetLogMask {
 public:
  // True for a header or member name that holds a secret ("token", any case).
  static bool IsSecretName(std::string_view name);
  // True for a member name that holds a device or account id (any case):
  // deviceID, device, uid, userId, openId, shortId, login_uid, login_usreid.
  static bool IsIdName(std::string_view name);
  // The value as a log line may show it.
  static std::string MaskValue(std::string_view value);
  // Masks the value of every secret or id member of a JSON (or JSON-like) text.
  static std::string MaskText(std::string_view text);
};

}  // namespace GameFramework
