/*
 * Login flows derive from this base: Init and the two-argument loginCallback must be supplied, the
 * other hooks default to doing nothing, and the two static fields are shared by the whole process.
 */
#pragma once
// The base of the login flows that receive the platform's login results.

#include <optional>
#include <string>

#include "sdk/core/util/LoginUserData.h"

namespace ZanthSDK {

enum class AccountType { TryGame = 1, OnlyLogin = 2, None = 10, Tourist = 11, Account = 12 };

class ILoginProcedure {
 public:
  static inline AccountType accountType = AccountType::None;
  static inline bool IsLoginInvalid = false;

  virtual ~ILoginProcedure() = default;
  virtual void LoginInvalid() {}
  virtual void SdkLinginOutCallBack() {}
  // Overriding just one LoginInvalid in a derived class hides the other there.
  virtual void LoginInvalid(int) {}
  virtual void Init(const std::string& url, const std::string& appVersion) = 0;
  virtual void loginCallback(int code, const std::string& userInfo) = 0;
  virtual void loginCallback3p0(int, const std::optional<LoginUserData>&) {}
};

}  // namespace ZanthSDK
