/*
 * Asks FoundationServices at Start whether this is a release version and sets its object's active
 * state once; a later change is not followed.
 */
#include "framework/settings/ReleaseVerSwitch.h"

#include "engine/core/GameObject.h"
#include "framework/services/FoundationServices.h"

namespace GameFramework {

void ReleaseVerSwitch::Start() {
  gameObject().SetActive(!FoundationServices()->IsReleaseVersion());
}

}  // namespace GameFramework
