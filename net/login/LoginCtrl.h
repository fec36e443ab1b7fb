#pragma once
// The game's login flow: logs in as soon as the server answers, answers the
// bind question at once with "do not bind", and returns the player to the
// home screen when a login completes after the game has started (out of a
// level whose records the sync replaced).

#include "net/login/LoginProcedureBase.h"

namespace CommonGameModule::Login {

class LoginCtrl : public LoginProcedureBase {
 public:
  void LoginComplete(bool success, const std::string& msg) override;
  void SuccessToConnectionServer() override;
  void LoginSuccess() override;
  void ShowBindConfirmTips() override;
  void ShowOldUserBindConfirmTips() override;

 private:
  void LeaveStaleLevel();
};

}  // namespace CommonGameModule::Login
