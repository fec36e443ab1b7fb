#pragma once
// The logic control that starts the user network module: it builds the
// game server's URL, creates the login flow and checks the connection.

#include <memory>
#include <string>

#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "net/login/LoginCtrl.h"

namespace CommonGameModule::Login {

class LoginControl : public GameFramework::ControlBase<LoginControl>, public GameFramework::IControl {
 public:
  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnInit() override {}
  void Updata(float, float) override {}
  void OnDispose() override;

  void InitUserNetModule();
  std::string GetUrl();
  LoginCtrl* Flow() const { return m_loginCtrl.get(); }
  // Ends the flow while the state-machine manager still runs (the game's exit).
  void ReleaseFlow() { m_loginCtrl.reset(); }

  bool isSuc = false;
  bool isLoginSuc = false;

 private:
  bool activeUpdate_ = false;
  std::unique_ptr<LoginCtrl> m_loginCtrl;
};

}  // namespace CommonGameModule::Login
