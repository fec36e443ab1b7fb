/*
 * Turns the server login's JSON text into an SDKLoginInfo and writes a share record back out as
 * JSON. Reading is tolerant: only text that is no object yields nothing, while a bad member falls
 * back to an empty string, 0 or false.
 */
#include "sdk/services/user/SDKLoginInfo.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/JsonDepth.h"

namespace ZanthSDK {

namespace {

using nlohmann::json;

std::string Str(const json& o, const char* k) {
  auto it = o.find(k);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// No account kind is that large; a bigger number reads as none.
int SmallInt(const json& o, const char* k) {
  // Floats count as none too: 999999 is kept, while 1000000 and 2.0 both give 0.
  auto it = o.find(k);
  if (it == o.end() || !it->is_number_integer()) return 0;
  const auto v = it->get<std::int64_t>();
  return v > -1000000 && v < 1000000 ? static_cast<int>(v) : 0;
}

}  // namespace

std::optional<SDKLoginInfo> SDKLoginInfo::Read(const std::string& text) {
  const auto j = engine::JsonDepth::Parse(text, "sdk server login");
  if (!j.is_object()) return std::nullopt;
  SDKLoginInfo info;
  if (auto a = j.find("accountInfo"); a != j.end() && a->is_array()) {
    for (const auto& e : *a) {
      if (!e.is_object()) break;  // a list that goes wrong keeps what came before
      info.accountInfo.push_back({Str(e, "name"), Str(e, "openId"), SmallInt(e, "subType"), SmallInt(e, "type"),
                                  Str(e, "unionId")});
    }
  }
  info.status = Str(j, "status");
  info.token = Str(j, "token");
  info.userId = Str(j, "userId");
  // An empty userInfo object still yields a user with default fields; a missing or null one leaves
  // it unset, so callers can tell the two apart.
  if (auto u = j.find("userInfo"); u != j.end() && u->is_object()) {
    SDKLoginUser user;
    user.deviceId = Str(*u, "deviceId");
    user.fsLogin = Str(*u, "fsLogin");
    user.icon = Str(*u, "icon");
    user.loginDays = Str(*u, "loginDays");
    user.openId = Str(*u, "openId");
    user.userName = Str(*u, "userName");
    user.userType = Str(*u, "userType");
    if (auto f = u->find("visitorFlag"); f != u->end() && f->is_boolean()) user.visitorFlag = f->get<bool>();
    info.userInfo = std::move(user);
  }
  return info;
}

std::string DynamicLinksData::ToJson() const {
  // The ordered type keeps title, content, urlparam in this order; plain json would sort the keys.
  nlohmann::ordered_json j;
  j["title"] = title;
  j["content"] = content;
  j["urlparam"] = urlparam;
  return j.dump();
}

}  // namespace ZanthSDK
