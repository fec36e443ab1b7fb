/*
 * Opens the log-off screen through LoginControl's running flow; without a flow it logs a warning
 * and opens nothing.
 */
#include "net/login/LoginLogOff.h"

#include "framework/CLog.h"
#include "net/login/LoginControl.h"

namespace CommonGameModule::Login {

// HasInstance is asked first, so I() is not reached without an instance.
bool LoginLogOff::CanLogOff() { return LoginControl::HasInstance() && LoginControl::I()->Flow(); }

void LoginLogOff::OpenLogOff() {
  if (!CanLogOff()) {
    GameFramework::CLog::Warning("Login:登录模块未启动，无法注销账号");
    return;
  }
  LoginControl::I()->Flow()->LogOut();
}

}  // namespace CommonGameModule::Login
