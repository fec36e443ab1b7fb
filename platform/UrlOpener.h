#pragma once
// Opens a web address on the desktop: only http and https, passed as one
// argument to the opener program (never through a shell), and only when the
// settings switch it on; otherwise the address is only logged.

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class UrlOpener {
 public:
  // settings: {"command": "xdg-open", "enabled": false}. True when an opener
  // was started.
  static bool Open(const std::string& url, const nlohmann::json& settings);
  static bool IsWebAddress(const std::string& url);
};

}  // namespace platform
