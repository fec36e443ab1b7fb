#include "game/meta/activities/ActivitiesOwner.h"

#include "game/foundation/services/ActivityServices.h"
#include "game/meta/activities/windows/WindowAnswers.h"

namespace Tolvane {

ActivitiesOwner::ActivitiesOwner() = default;
ActivitiesOwner::~ActivitiesOwner() = default;

// --- Level windows and treasures.
void ActivitiesOwner::StartActivityLevel() { WindowAnswers::StartActivityLevel(); }
void ActivitiesOwner::TakeOverOldHomeLevelData() { WindowAnswers::TakeOverOldHomeLevelData(); }
void ActivitiesOwner::CheckEndActivityLevel() { WindowAnswers::CheckEndActivityLevel(); }
void ActivitiesOwner::CheckCompetitionUnlocks() { WindowAnswers::CheckKeyAndBoxUnlock(); }
bool ActivitiesOwner::NewTreasureIsCanOpenBox() { return WindowAnswers::NewTreasureIsCanOpenBox(); }
bool ActivitiesOwner::TreasureBoxShow() { return WindowAnswers::TreasureBoxShow(); }
std::string ActivitiesOwner::TreasureTimeCount() { return WindowAnswers::TreasureTimeCount(); }
LevelMarkActivity ActivitiesOwner::Treasure() { return WindowAnswers::Treasure(); }
LevelMarkActivity ActivitiesOwner::Gift() { return WindowAnswers::Gift(); }
int ActivitiesOwner::TreasureCurTimeCount() { return WindowAnswers::TreasureCurTimeCount(); }
void ActivitiesOwner::HomeCheckWindows() { WindowAnswers::HomeCheckWindows(); }
void ActivitiesOwner::HoldKeyAndBoxFor(int levelIndex) { WindowAnswers::HoldKeyAndBoxFor(levelIndex); }

void ActivitiesInstall::Install() {
  WindowAnswers::Register();
  ActivityServices().Install(std::make_unique<ActivitiesOwner>());
}

}  // namespace Tolvane
