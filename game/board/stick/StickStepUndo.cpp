/*
 * Reverts the latest recorded stick move in the level data and on the sticks. UndoLast makes all
 * its checks before it touches anything, then removes the step, reverts the record and has
 * MovePiecesBack shift the pieces, so a refused undo leaves the history as it was.
 */
#include "game/board/stick/StickStepUndo.h"

#include "framework/CLog.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/core/CupStepRecord.h"
#include "game/board/stick/CupStickControl.h"
#include "game/board/stick/StickItemControl.h"
#include "game/board/stick/StickItemCtrl.h"
#include "game/board/stick/StickPickStrategy.h"

namespace Tolvane {

bool StickStepUndo::UndoLast(std::vector<std::string>& steps) {
  auto& board = CupCtrl::Instance();
  auto& sticks = *CupStickControl::Instance().itemControl;
  // A moving stick or a pending completion still depends on the present record, so the undo is
  // refused then.
  if (steps.empty() || !sticks.CheckAllCupIsIdel() || !board.levelComCheck->curInComingCups().empty()) return false;
  CupStepRecord step;
  CupStepRecord::Error error;
  const int count = static_cast<int>(board.levelDataRecoder->curCupDatas().size());
  if (!CupStepRecord::TryParse(steps.back(), count, step, &error, true)) {
    GameFramework::CLog::Error(error.Message());
    return false;
  }
  StickItemCtrl* giver = sticks.GetStickItemCtrlByIndex(step.from);
  StickItemCtrl* receiver = sticks.GetStickItemCtrlByIndex(step.to);
  // The receiver must still hold the whole move: a step of 3 cannot be undone from 2 pieces.
  if (!giver || !receiver || receiver->m_BallItems.Count() < step.count) return false;
  steps.pop_back();
  board.levelDataRecoder->RevocaWater(step.from, step.to, step.count, step.colorId, step.pourType, true);
  MovePiecesBack(step.from, step.to, step.count);
  receiver->CheckCupIsCom(false);
  giver->CheckCupIsCom(false);
  return true;
}

// Checks its arguments itself, since it can be called without UndoLast. Equal indices are refused.
bool StickStepUndo::MovePiecesBack(int giverIndex, int receiverIndex, int count) {
  auto& sticks = *CupStickControl::Instance().itemControl;
  StickItemCtrl* giver = sticks.GetStickItemCtrlByIndex(giverIndex);
  StickItemCtrl* receiver = sticks.GetStickItemCtrlByIndex(receiverIndex);
  if (!giver || !receiver || giver == receiver || receiver->m_BallItems.Count() < count) return false;
  receiver->CupTopRevocaTo(giver, count, false);
  // Both tops have changed, so 0 makes each strategy read its colour again.
  for (StickItemCtrl* s : {receiver, giver})
    if (s->pushWaterStrategy) s->pushWaterStrategy->RefreshParePushColorID(0);
  giver->ForceResetCupBalls(true);
  return true;
}

}  // namespace Tolvane
