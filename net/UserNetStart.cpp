/*
 * Starts the login when the control is initialised, then watches the flow each update and asks for
 * a new connection check after 30 real seconds of unbroken idleness.
 */
#include "net/UserNetStart.h"

#include "framework/CLog.h"
#include "net/login/LoginControl.h"

namespace Tolvane {

void UserNetStart::OnInit() { CommonGameModule::Login::LoginControl::I()->InitUserNetModule(); }

void UserNetStart::Updata(float, float realElapseSeconds) {
  using CommonGameModule::Login::LoginControl;
  auto* flow = LoginControl::HasInstance() ? LoginControl::I()->Flow() : nullptr;
  if (!flow || !flow->IsIdle()) {
    // Any busy or absent flow restarts the wait. At 0.5 real seconds an update, the 60th idle
    // update in a row tries again.
    sinceTry_ = 0;
    return;
  }
  sinceTry_ += realElapseSeconds;
  if (sinceTry_ < kRetrySeconds) return;
  sinceTry_ = 0;
  GameFramework::CLog::Log(GameFramework::LogTAG::Login, "Login:再次尝试登录");
  flow->CheckServerConnection();
}

void UserNetStart::OnDispose() {
  using CommonGameModule::Login::LoginControl;
  if (LoginControl::HasInstance()) {
    // The controls go before the state machines: the flow leaves its machine now.
    LoginControl::I()->ReleaseFlow();
    LoginControl::I()->OnDispose();
  }
  ResetInstance();
}

}  // namespace Tolvane
