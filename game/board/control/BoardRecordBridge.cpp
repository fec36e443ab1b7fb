/*
 * Answers the board record's questions by asking the level hub, the screen services and the board
 * afresh on each call, so two calls in a row may differ. Nothing is cached; the one thing held is
 * a plain pointer to the board, which owns this object and so outlives it. The few setters pass
 * the record's events on to the hub, the completion check or the tube list.
 */
#include "game/board/control/BoardRecordBridge.h"

#include "game/board/control/CupCtrl.h"
#include "game/board/control/CupItemControl.h"
#include "game/board/control/LevelLoader.h"
#include "game/foundation/services/AdServices.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/board/tube/CupItemCtrl.h"
#include "game/foundation/config/ConfigMgr.h"

namespace Tolvane {

// While the board is being destroyed its tube list pointer is already null as the tubes go, and
// the record then counts as disabled.
bool BoardRecordBridge::IsRecordDisabled() const {
  auto& screens = BoardScreenServices().Get();
  return screens.GuideLoadLving() || screens.GuideIsAniming() || !board_->itemControl;
}
bool BoardRecordBridge::IsEndlessTimeMode() const {
  return BoardLevelServices()->CurModel() == LevelModelType::EndlessTimeLevel;
}
bool BoardRecordBridge::IsLipstickModeActive() const { return BoardLevelServices()->LipstickIsInModelState(); }
bool BoardRecordBridge::IsNormalResumed() const {
  return BoardLevelServices()->CurModel() == LevelModelType::NormalModel && BoardLevelServices()->NormalHaveRecord();
}
// The board makes this bridge before its level loader, so a capacity asked for in between falls
// back to 4.
int BoardRecordBridge::LevelCapacity() const {
  return board_->levelLoader ? board_->levelLoader->CurCupWaterNum() : 4;
}
int BoardRecordBridge::CurLevelIndex() const { return BoardLevelServices()->CurModelLevelIndex(); }
bool BoardRecordBridge::IsOpenQuickPassLv() const { return BoardLevelServices()->IsOpenQuickPassLv(); }
bool BoardRecordBridge::StartQuickPass() const { return BoardLevelServices()->StartQuickPass(); }
void BoardRecordBridge::SetStartQuickPass(bool on) { BoardLevelServices()->SetStartQuickPass(on); }
// A missing row or a ratio of zero or less gives factor 1, which is the initial speed.
void BoardRecordBridge::OnQuickPassStarted() {
  auto* s = ConfigMgr::Instance().settingConfig.get();
  board_->AddCupPushSpRatio(s && s->QuickPassAddRatio > 0 ? s->QuickPassAddRatio : 1);
  // The mask keeps the player's taps off the tubes the free hints now pour.
  BoardScreenServices()->RefreshQuickMask();
}
void BoardRecordBridge::SetLastComCupItemIndex(int tube) { board_->levelComCheck->SetLastComCupItemIndex(tube); }
void BoardRecordBridge::OnCupFilled(int) { AdServices()->CheckShowQyxGamingInsertControlInsertAD(); }
bool BoardRecordBridge::IsRewardTubeLevel() const {
  return BoardLevelServices()->CurIsDiamondLevel() || BoardLevelServices()->CurIsGoldCoinLevel();
}
// Looks the tube up by its stored index; an index that no tube carries gives false.
bool BoardRecordBridge::IsRewardCup(int tube) const {
  auto* c = board_->itemControl ? board_->itemControl->GetCupItemCtrlByIndex(tube) : nullptr;
  return c && c->isHaveRewardCup;
}
void BoardRecordBridge::SetWaitGetCupReward(bool wait) { board_->itemControl->waitGetCupReward = wait; }
// Hands out the hub's own list, not a copy, so later changes to it show through the pointer.
const std::vector<std::string>* BoardRecordBridge::CupStepRecords() const {
  return &BoardLevelServices()->CupStepRecords();
}

}  // namespace Tolvane
