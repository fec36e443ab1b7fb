/*
 * Keeps the step list, the board record and the tube views in agreement when a pour is made or
 * undone. Record fills in a step and hands it to the recorder together with the list. UndoLast
 * runs the other way: it goes through the checks that can refuse the undo, drops the step text,
 * reverts the record and only then moves the layers through TakeBack. In stick mode the view work
 * passes to StickStepUndo.
 */
#include "game/board/control/CupStepUndo.h"

#include "framework/CLog.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/CupItemControl.h"
#include "game/board/control/LevelLoader.h"
#include "game/board/core/CupStepRecord.h"
#include "game/board/stick/CupStickControl.h"
#include "game/board/stick/StickItemControl.h"
#include "game/board/stick/StickItemCtrl.h"
#include "game/board/stick/StickStepUndo.h"
#include "game/board/tube/CupItemCtrl.h"
#include "game/board/water/WaterItemCtrl.h"

namespace Tolvane {

int CupStepUndo::Record(std::vector<std::string>& steps, int from, int to, int count, int colorId, int pourType,
                        int flag) {
  auto& board = CupCtrl::Instance();
  CupStepRecord step;
  step.from = from;
  step.to = to;
  step.count = count;
  step.colorId = colorId;
  step.pourType = pourType;
  auto* target = board.itemControl->GetCupItemCtrlByIndex(to);
  // Without a tube view the level's capacity stands in, as the game's booster writes it.
  step.capacity = target ? target->cupItemData.waterNum : board.levelLoader->CurCupWaterNum();
  // In stick mode the receiving stick's own capacity overrides the value chosen above.
  if (CupCtrl::StickMode())
    if (auto* stick = CupStickControl::Instance().itemControl->GetStickItemCtrlByIndex(to))
      step.capacity = stick->cupItemData.waterNum;
  step.kind = flag;
  const int index = board.levelDataRecoder->RecodeCupStep(steps, step);
  // Only flag 2 ties the receiver to this step; with other flags its recodeIndex stays as it was.
  if (flag == 2 && target) target->recodeIndex = index;
  return index;
}

bool CupStepUndo::UndoLast(std::vector<std::string>& steps) {
  if (CupCtrl::StickMode()) return StickStepUndo::UndoLast(steps);
  auto& board = CupCtrl::Instance();
  auto& items = *board.itemControl;
  if (steps.empty() || !items.CheckAllCupIsIdel() || !board.levelComCheck->curInComingCups().empty()) return false;
  CupStepRecord step;
  CupStepRecord::Error error;
  const int tubes = static_cast<int>(board.levelDataRecoder->curCupDatas().size());
  // A step that does not parse is logged but stays in the list, so the next undo meets it again.
  if (!CupStepRecord::TryParse(steps.back(), tubes, step, &error, true)) {
    GameFramework::CLog::Error(error.Message());
    return false;
  }
  auto* source = items.GetCupItemCtrlByIndex(step.from);
  auto* target = items.GetCupItemCtrlByIndex(step.to);
  // Both views are checked before pop_back, so a refusal leaves list, record and views unchanged.
  if (!source || !target || !source->waterItemCtrl->waterOpAccessor || !target->waterItemCtrl->waterOpAccessor)
    return false;
  steps.pop_back();
  board.levelDataRecoder->RevocaWater(step.from, step.to, step.count, step.colorId, step.pourType, true);
  TakeBack(step.from, step.to, step.count, step.colorId, step.pourType == 0);
  // Runs after the layers have moved, because the completion check and the sync must see both
  // tubes in their reverted state.
  for (CupItemCtrl* c : {target, source}) {
    c->CheckCupIsCom(false);
    CupCtrl::Instance().levelDataRecoder->SyncCupData(
        c->cupItemData, true, [c](const std::vector<int>& colours) { c->waterItemCtrl->SyncData(colours); });
    if (c->waterItemCtrl->waterOpAccessor) c->waterItemCtrl->waterOpAccessor->GetPareOperateColorID(true);
  }
  return true;
}

bool CupStepUndo::TakeBack(int from, int to, int count, int colorId, bool onTop) {
  if (CupCtrl::StickMode()) {
    if (StickStepUndo::MovePiecesBack(from, to, count)) return true;
    GameFramework::CLog::Error("撤回的球无法放回：" + std::to_string(to) + "->" + std::to_string(from));
    return false;
  }
  auto water = [](int tube) -> WaterOpAccessor* {
    if (!CupCtrl::HasInstance() || !CupCtrl::Instance().itemControl) return nullptr;
    auto* t = CupCtrl::Instance().itemControl->GetCupItemCtrlByIndex(tube);
    return t && t->waterItemCtrl ? t->waterItemCtrl->waterOpAccessor.get() : nullptr;
  };
  auto* giver = water(from);
  auto* receiver = water(to);
  // Both ends must exist before the first change; otherwise layers could leave the receiver
  // without reaching the giver.
  if (!giver || !receiver) {
    GameFramework::CLog::Error("撤回的试管不存在：" + std::to_string(to) + "->" + std::to_string(from));
    return false;
  }
  receiver->SubWater(count);
  giver->AddWater(count, colorId, onTop);
  return true;
}

}  // namespace Tolvane
