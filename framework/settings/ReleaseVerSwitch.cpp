#include "framework/settings/ReleaseVerSwitch.h"

#include "engine/core/GameObject.h"
#include "framework/services/FrameworkServices.h"

namespace GameFramework {

void ReleaseVerSwitch::Start() {
  auto& f = FrameworkServices::Instance().isReleaseVersion;
  gameObject().SetActive(!(f && f()));
}

}  // namespace GameFramework
