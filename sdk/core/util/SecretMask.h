#pragma once
// Log lines of the SDK never show a secret: the values of the keys "password"
// and "token", and of the device and account ids (deviceId, userId, uid,
// openId, shortId, androidId, uuid), are written blank, in JSON
// ("password":"…") and in the platform's key=value user text (password=…,).
// Only the logged copy changes.

#include <string>

namespace ZanthSDK {

class SecretMask {
 public:
  static std::string Blank(const std::string& text);
  static bool IsSecretKey(const std::string& key);
};

}  // namespace ZanthSDK
