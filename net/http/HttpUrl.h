#pragma once
// The manager route's URL table: the base URL, the paths of ids 2 to 17 and
// extra entries added by the game.

#include <map>
#include <string>

namespace GameFramework {

class HttpUrl {
 public:
  static std::string& BaseUrl();
  static void BuildUrls();
  // The URL of ids 2 to 17, else the extra entry, else empty.
  static std::string GetUrl(int protocolId);
  // A second entry for the same id logs an error and keeps the first.
  static void AddUrl(int protocolId, const std::string& url, bool withBaseUrl);
  static void ClearUrls();
};

}  // namespace GameFramework
