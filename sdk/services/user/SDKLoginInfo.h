#pragma once
// The server login's user record as the platform hands it over, and the
// dynamic-link share record written for it.

#include <optional>
#include <string>
#include <vector>

namespace ZanthSDK {

struct SDKLoginAccount {
  std::string name, openId;
  int subType = 0;
  int type = 0;
  std::string unionId;
};

struct SDKLoginUser {
  std::string deviceId, fsLogin, icon, loginDays, openId, userName, userType;
  bool visitorFlag = false;
};

struct SDKLoginInfo {
  std::vector<SDKLoginAccount> accountInfo;
  std::string status, token, userId;
  std::optional<SDKLoginUser> userInfo;

  // Read by member name; a missing member or one of another kind keeps its
  // default. Nothing for text that is no JSON object.
  static std::optional<SDKLoginInfo> Read(const std::string& text);
};

struct DynamicLinksData {
  std::string title, content, urlparam;

  std::string ToJson() const;
};

}  // namespace ZanthSDK
