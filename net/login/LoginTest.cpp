/*
 * Each Awake overwrites the shared reference, so a later component replaces an earlier one without
 * destroying it.
 */
#include "net/login/LoginTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace CommonGameModule::Login {

void LoginTest::Awake() {
  ins_ = engine::Ref<LoginTest>(this);
  engine::Object::DontDestroyOnLoad(&gameObject());
}

}  // namespace CommonGameModule::Login
