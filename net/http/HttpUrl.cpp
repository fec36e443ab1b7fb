/*
 * Keeps a shared table of request URLs, with the built-in ones joined from the base URL by
 * BuildUrls and further ones added by AddUrl. Set the base first, since both store finished
 * strings that do not follow a later change.
 */
#include "net/http/HttpUrl.h"

#include "framework/CLog.h"
#include "framework/services/TestResets.h"
#include "net/http/HttpProtocolType.h"

namespace GameFramework {

namespace {
struct Table {
  std::string base;
  std::map<int, std::string> built;
  std::map<int, std::string> extra;
};
Table& T() {
  static Table t;
  [[maybe_unused]] static const bool reset = TestResets::Add("HttpUrl", [] { T() = Table{}; });
  return t;
}
}  // namespace

std::string& HttpUrl::BaseUrl() { return T().base; }

void HttpUrl::BuildUrls() {
  for (int id = 2; id <= 17; ++id) T().built[id] = T().base + HttpProtocolPath(id);
}

std::string HttpUrl::GetUrl(int protocolId) {
  // Built URLs win over extra entries, so an extra one for ids 2 to 17 takes effect only while
  // BuildUrls has not run.
  if (auto it = T().built.find(protocolId); it != T().built.end()) return it->second;
  if (auto it = T().extra.find(protocolId); it != T().extra.end()) return it->second;
  return {};
}

void HttpUrl::AddUrl(int protocolId, const std::string& url, bool withBaseUrl) {
  if (T().extra.count(protocolId)) {
    CLog::Error("重复定义的协议Url" + std::to_string(protocolId));
    return;
  }
  T().extra[protocolId] = withBaseUrl ? T().base + url : url;
}

// Drops only the extra entries, after which their ids can be added again; base and built URLs
// stay.
void HttpUrl::ClearUrls() { T().extra.clear(); }

}  // namespace GameFramework
