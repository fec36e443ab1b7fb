#pragma once
// What the save rules need of the login flow: whether one runs, the account
// type and whether records go to the server. Owned by the SDK's user services.

#include "framework/services/Seam.h"

namespace GameFramework {

class ISaveLoginServices {
 public:
  virtual ~ISaveLoginServices() = default;
  // A login flow exists and is not marked bad (saves then skip unchanged texts).
  virtual bool HasLoginFlow() = 0;
  // The account type of the login flow: None 10 unless a login has run; below
  // 10 (a trial or login-only session) nothing is kept locally.
  virtual int AccountType() = 0;
  // Account type 11 or more and the login not invalid.
  virtual bool IsUseServer() = 0;
};

Seam<ISaveLoginServices>& SaveLoginServices();

// No login has run: every save writes its local file, nothing goes to a server.
class NoLoginSaveServices : public ISaveLoginServices {
 public:
  bool HasLoginFlow() override { return false; }
  int AccountType() override { return 10; }
  bool IsUseServer() override { return false; }
};

}  // namespace GameFramework
