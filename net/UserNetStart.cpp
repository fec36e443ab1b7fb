#include "net/UserNetStart.h"

#include "net/login/LoginControl.h"

namespace Tolvane {

void UserNetStart::OnInit() { CommonGameModule::Login::LoginControl::I()->InitUserNetModule(); }

void UserNetStart::OnDispose() {
  if (CommonGameModule::Login::LoginControl::HasInstance()) CommonGameModule::Login::LoginControl::I()->OnDispose();
  ResetInstance();
}

}  // namespace Tolvane
