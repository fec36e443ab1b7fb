#pragma once
// A tester's component of the login road: the device id and user type a
// tester types into it. Kept across scene loads; the last one created is
// LoginTest::Ins. Nothing in the game reads its two texts.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace CommonGameModule::Login {

class LoginTest : public engine::Behaviour {
 public:
  void Awake() override;
  static LoginTest* Ins() { return ins_.Get(); }

  std::string DeviceId;
  std::string userType;

 private:
  static inline engine::Ref<LoginTest> ins_;
};

}  // namespace CommonGameModule::Login
