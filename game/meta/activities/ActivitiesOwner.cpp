#include "game/meta/activities/ActivitiesOwner.h"

#include "game/foundation/services/ActivityServices.h"

namespace Tolvane {

ActivitiesOwner::ActivitiesOwner() = default;
ActivitiesOwner::~ActivitiesOwner() = default;

void ActivitiesInstall::Install() { ActivityServices().Install(std::make_unique<ActivitiesOwner>()); }

}  // namespace Tolvane
