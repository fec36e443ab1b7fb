/*
 * Owns the activity controls and passes the level flow's start and end on to them. A start is
 * taken by one control at most, an end goes to race, treasure and gift, and a shutdown disables
 * all five. The race, treasure and gift controls also get a reference to this factory.
 */
#include "game/meta/activities/windows/ActivityLevelFactory.h"

#include "game/foundation/services/AdServices.h"
#include "game/level/LevelControl.h"

namespace Tolvane {

namespace {
constexpr int kLevelModel = 1;
}  // namespace

ActivityLevelFactory::ActivityLevelFactory() {
  raceLevelCtrl = std::make_unique<RaceLevelCtrl>(*this);
  treasureLevelCtrl = std::make_unique<TreasureLevelCtrl>(*this);
  giftLevelCtrl = std::make_unique<GiftLevelCtrl>(*this);
  nTreasureLevelCtrl = std::make_unique<NTreasureLevelCtrl>();
  chanpionshipTCtrl = std::make_unique<ChanpionshipTCtrl>();
}

ActivityLevelFactory::~ActivityLevelFactory() = default;

// The order is the priority: once the race returns true, treasure and gift are not asked, and the
// plain level model starts only when all three return false.
void ActivityLevelFactory::StartActivityLevel() {
  if (raceLevelCtrl->StartActivityLevel()) return;
  if (treasureLevelCtrl->StartActivityLevel()) return;
  if (giftLevelCtrl->StartActivityLevel()) return;
  AdServices()->StartGameModel(kLevelModel);
}

void ActivityLevelFactory::CheckEndActivityLevel() {
  // Outside the normal model the three controls are left untouched.
  if (LevelControl::I()->CurLevelModelType() != LevelModelType::NormalModel) return;
  raceLevelCtrl->CheckEndActivityLevel();
  treasureLevelCtrl->CheckEndActivityLevel();
  giftLevelCtrl->CheckEndActivityLevel();
}

void ActivityLevelFactory::SingleClassToNull() {
  raceLevelCtrl->Disable();
  treasureLevelCtrl->Disable();
  giftLevelCtrl->Disable();
  nTreasureLevelCtrl->Disable();
  chanpionshipTCtrl->Disable();
}

void ActivityLevelFactory::UpdateOldData() {
  treasureLevelCtrl->UpdateOldData();
  giftLevelCtrl->UpdateOldData();
}

TreasureLevelCtrl* ActivityLevelFactory::OpenTreasure() const {
  // The pointer test also covers a call made while the constructor is still filling the fields.
  return treasureLevelCtrl && treasureLevelCtrl->isOpenAcitivityFunc ? treasureLevelCtrl.get() : nullptr;
}

NTreasureLevelCtrl* ActivityLevelFactory::OpenNTreasure() const {
  return nTreasureLevelCtrl && nTreasureLevelCtrl->isOpenAcitivityFunc ? nTreasureLevelCtrl.get() : nullptr;
}

}  // namespace Tolvane
