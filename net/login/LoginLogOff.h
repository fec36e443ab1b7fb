#pragma once
// The settings' way to the log-off screen of the running login flow.

#include "game/foundation/services/AccountServices.h"

namespace CommonGameModule::Login {

class LoginLogOff final : public GameFramework::IAccountLogOffServices {
 public:
  bool CanLogOff() override;
  void OpenLogOff() override;
};

}  // namespace CommonGameModule::Login
