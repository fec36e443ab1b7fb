#include "game/screens/home/HomeMenuUICtrl.h"

#include <algorithm>

#include "framework/services/TestResets.h"
#include "game/screens/home/HomeLevelPort.h"

namespace Tolvane {

namespace {
HomeMenuUICtrl*& Slot() {
  static HomeMenuUICtrl* ctrl = nullptr;
  return ctrl;
}
}  // namespace

HomeMenuUICtrl& HomeMenuUICtrl::Instance() {
  if (!Slot()) {
    Slot() = new HomeMenuUICtrl();
    GameFramework::TestResets::Add("HomeMenuUICtrl", [] { HomeMenuUICtrl::ResetForTests(); });
  }
  return *Slot();
}

void HomeMenuUICtrl::ResetForTests() {
  delete Slot();
  Slot() = nullptr;
}

HomeMenuUICtrl::HomeMenuUICtrl() { curSelectLevelIndex = HomeLevelPort::Get().CurLevelIndex(); }

void HomeMenuUICtrl::StartGame() {
  auto& level = HomeLevelPort::Get();
  level.SetCurMaxLevelIndex(std::max(level.CurMaxLevelIndex(), level.CurLevelIndex()));
  // Start pressed while the water still rises: the new level is played.
  if (!levelUpAnimCom && isPassLevelBack) curSelectLevelIndex = level.CurMaxLevelIndex();
  level.SetCurLevelIndex(curSelectLevelIndex);
  level.EnterNormalModel();
}

void HomeMenuUICtrl::OnInit() {
  isShowLevelPro = false;
  isSkinUIOpening = isLeftLabelUIOpened = isTrophyInsertOpened = false;
  levelUpAnimCom = true;
  const int cur = HomeLevelPort::Get().CurLevelIndex();
  curSelectLevelIndex = curShowIndex = isPassLevelBack ? cur - 1 : cur;
  if (curSelectLevelIndex < 1) curSelectLevelIndex = curShowIndex = 1;
}

void HomeMenuUICtrl::CloseUIBefore() {
  isSkinUIOpening = isLeftLabelUIOpened = isTrophyInsertOpened = false;
  auto& level = HomeLevelPort::Get();
  level.SetCurMaxLevelIndex(std::max(level.CurMaxLevelIndex(), level.CurLevelIndex()));
}

}  // namespace Tolvane
