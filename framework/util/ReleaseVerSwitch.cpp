/*
 * Deactivates its object at start in a release version; with no isReleaseVersion function set, the
 * object is activated.
 */
#include "framework/util/ReleaseVerSwitch.h"

#include "engine/core/GameObject.h"
#include "framework/util/FrameworkServices.h"

namespace GameFramework {

void ReleaseVerSwitch::Start() {
  auto& f = FrameworkServices::Instance().isReleaseVersion;
  gameObject().SetActive(!(f && f()));
}

}  // namespace GameFramework
