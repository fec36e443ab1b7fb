#include "game/meta/activities/windows/WindowAnswers.h"

#include "game/foundation/util/ExtesionMethod.h"
#include "game/meta/activities/windows/ActivityLevelFactory.h"
#include "game/meta/activities/windows/GiftGetUI.h"
#include "game/meta/activities/windows/TreasureScreens.h"

namespace Tolvane::WindowAnswers {

namespace {
ActivityLevelFactory& F() { return ActivityLevelFactory::Instance(); }

template <class C>
LevelMarkActivity Mark(C& c) {
  return {c.isOpenAcitivityFunc, c.IsInActivity(), c.startLevelIndex(), c.endLevelIndex()};
}
}  // namespace

void Register() {
  RegisterWindowDataManagers();
  UI::MainMenu::RegisterTreasureScreens();
  UI::MainMenu::RegisterGiftGetUI();
}

void StartActivityLevel() { F().StartActivityLevel(); }
void TakeOverOldHomeLevelData() { F().UpdateOldData(); }
void CheckEndActivityLevel() { F().CheckEndActivityLevel(); }

void CheckKeyAndBoxUnlock() {
  if (auto* n = F().OpenNTreasure()) {
    n->CheckUnlock();
    n->CheckEndActivityLevel();
  }
}

bool NewTreasureIsCanOpenBox() {
  auto* n = F().OpenNTreasure();
  return n && n->IsInActivity() && n->IsCanOpenBox();
}

bool TreasureBoxShow() {
  if (auto* n = F().OpenNTreasure()) {
    if (!n->IsAlreadyUnlock()) return false;
    n->CheckStartActivityLevel();
    return n->IsInActivity();
  }
  if (auto* t = F().OpenTreasure()) {
    t->CheckStartActivityLevel();
    return t->IsInActivity();
  }
  return false;
}

std::string TreasureTimeCount() {
  if (auto* n = F().OpenNTreasure()) return ExtesionMethod::GetMinSecStr(n->CurTimeCount(), false);
  if (auto* t = F().OpenTreasure()) return ExtesionMethod::GetMinSecStr(t->CurTimeCount(), false);
  return {};
}

LevelMarkActivity Treasure() { return Mark(*F().treasureLevelCtrl); }
LevelMarkActivity Gift() { return Mark(*F().giftLevelCtrl); }
int TreasureCurTimeCount() { return F().treasureLevelCtrl->CurTimeCount(); }

void HomeCheckWindows() {
  if (auto* n = F().OpenNTreasure()) n->isStopTimeCount = false;
  F().giftLevelCtrl->CheckStartActivityLevel();
}

// A new cycle would open its pop-up over the gift level or the race's
// own screens: it waits on those levels.
void HoldKeyAndBoxFor(int levelIndex) {
  auto* n = F().OpenNTreasure();
  if (!n) return;
  auto& gift = *F().giftLevelCtrl;
  auto& race = *F().raceLevelCtrl;
  if (gift.isOpenAcitivityFunc && levelIndex == gift.startLevelIndex())
    n->isStopTimeCount = true;
  else if (race.isOpenAcitivityFunc && (levelIndex + 1 == race.startLevelIndex() || levelIndex == race.endLevelIndex()))
    n->isStopTimeCount = true;
}

}  // namespace Tolvane::WindowAnswers
