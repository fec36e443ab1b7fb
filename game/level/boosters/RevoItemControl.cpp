/*
 * Records each pour as a text step and undoes the newest one on use. Use checks the last step
 * before anything is spent, PropOperate then starts ReadOneCupStep, which pops the step and hands
 * it to RevertStep to reverse both the data and the picture. Steps of kind 0, or with no kind, go
 * there directly; other kinds rebuild the replaced tube first. The whole undo runs inside the one
 * call and closes with UseOver.
 */
#include "game/level/boosters/RevoItemControl.h"

#include "game/board/core/BoardText.h"
#include "game/board/core/CupStepRecord.h"
#include "game/foundation/util/LangSource.h"
#include "game/level/ILevelBoard.h"
#include "game/level/LevelControl.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/level/services/LevelScreenServices.h"
#include "game/level/services/LevelThreeRatioServices.h"
#include "game/level/services/LevelUiServices.h"

namespace Tolvane {

using GameFramework::CLog;

void RevoItemControl::InitProp() {
  PropControlBase::InitProp();
  FetchManager();
  CheckUnlockItem();
  // Comes after the unlock check, which may have granted the starting count; the older record's
  // count has to win.
  if (const auto* old = Legacy()) SetCurHaveNum(old->revocItemNum);
  isNeedGray = false;
  cupStepRecoder_.clear();
}

bool RevoItemControl::IsCanClickItem() {
  // Tubes still coming in would shift under the undo, so it waits for them.
  auto* board = LevelControl::I()->board;
  if (board && board->HasInComingCups()) return false;
  return PropControlBase::IsCanClickItem();
}

bool RevoItemControl::ParseStep(const std::string& text, CupStepRecord& step, bool& sixFields) const {
  const auto fields = BoardText::SplitText(text, '_');
  if (fields.size() < 6) {
    CLog::Error("ReadOneCupStep Error：步骤解析出错：" + text);
    return false;
  }
  // Exactly six fields means a step written without a kind, which is undone as a plain pour; fewer
  // than six is rejected.
  sixFields = fields.size() == 6;
  // Without a board no tube index is valid.
  auto* board = LevelControl::I()->board;
  CupStepRecord::Error error;
  if (!CupStepRecord::TryParse(text, board ? board->CupCount() : 0, step, &error, true)) {
    CLog::Error(error.Message());
    return false;
  }
  return true;
}

void RevoItemControl::Use(int num, bool fromButton) {
  if (cupStepRecoder_.empty()) {
    // An empty history shows a tip and costs nothing.
    LevelUiServices()->ShowTips(LangSource::Get("MainFunUI_RevocationAll"));
    return;
  }
  // A bad last step is dropped before anything is spent or reported.
  CupStepRecord step;
  bool sixFields = false;
  if (!ParseStep(cupStepRecoder_.back(), step, sixFields)) {
    cupStepRecoder_.pop_back();
    UseOver();
    return;
  }
  PropControlBase::Use(num, fromButton);
}

void RevoItemControl::PropOperate() {
  PropControlBase::PropOperate();
  // Set before the step is read, because reading it ends in UseOver; the other order would leave
  // the booster in use.
  isUsing = true;
  ReadOneCupStep();
}

void RevoItemControl::RecodeCupStep(int source, int target, int amount, int colour, PushWaterType pushType, int kind) {
  auto* board = LevelControl::I()->board;
  CupStepRecord step;
  step.from = source;
  step.to = target;
  step.count = amount;
  step.colorId = colour;
  step.pourType = static_cast<int>(pushType);
  step.capacity = board ? board->CupWaterNum(target) : 0;
  step.kind = kind;
  if (!board) {
    cupStepRecoder_.push_back(step.ToString());
  } else if (const int index = board->Recoder().RecodeCupStep(cupStepRecoder_, step); kind == 2) {
    board->SetRecodeIndex(target, index);
  }
  auto& screens = LevelScreenServices().Get();
  screens.SetCanPopEndUI(true);
  if (!LevelThreeRatioServices()->isStart() && screens.IsMainFunOpen()) screens.CheckHideThreeRatio();
}

void RevoItemControl::ReadOneCupStep() {
  CLog::Log("DebugStep开始撤回：");
  if (cupStepRecoder_.empty()) {
    UseOver();
    return;
  }
  const std::string text = cupStepRecoder_.back();
  // Removed before parsing, so a step that fails to parse is gone and cannot block the next undo.
  cupStepRecoder_.pop_back();
  CLog::Log("dealStep:读取步骤：" + text);
  auto* board = LevelControl::I()->board;
  CupStepRecord r;
  bool sixFields = false;
  if (!ParseStep(text, r, sixFields)) {
    UseOver();
    return;
  }
  if (sixFields || r.kind == 0) {
    RevertStep(r.from, r.to, r.count, r.colorId, r.pourType, false);
    return;
  }
  // A tube completed and replaced in endless play: it comes back full first.
  auto& recoder = board->Recoder();
  recoder.ClearCupData(r.to);
  // A step with capacity 4 fills places 0 to 3 with the poured colour; RevertStep then takes the
  // poured amount back out of the full tube.
  for (int i = 0; i < r.capacity; ++i) recoder.AddCupData(r.to, i, r.colorId);
  board->RefreshData(r.to, *recoder.GetCupData(r.to));
  RevertStep(r.from, r.to, r.count, r.colorId, r.pourType, true);
  // Kind 2 also concerns the tube right after the target, and the bound skips this when the target
  // is the last one.
  if (r.kind == 2 && r.to + 1 < board->CupCount()) board->RevocCup(r.to + 1);
}

void RevoItemControl::RevertStep(int source, int target, int amount, int colour, int pushType, bool replaced) {
  auto* hub = LevelControl::I();
  auto* board = hub->board;
  // The data goes back first, and the completeness checks below come after both data and picture
  // have been reversed.
  board->Recoder().RevocaWater(source, target, amount, colour, pushType, true);
  const bool tap = pushType == static_cast<int>(PushWaterType::TapPush);
  board->TakeBackPour(source, target, amount, colour, !tap);
  board->CheckCupIsCom(source);
  const bool targetCom = board->CheckCupIsCom(target);
  // A replaced tube is reset and leaves the completed count as it is; otherwise a target found
  // complete lowers the count by one.
  if (replaced) {
    board->ResetCup(target);
  } else if (targetCom) {
    hub->SetCurLevelcomCupNum(hub->CurLevelcomCupNum() - 1);
  }
  LevelScreenServices()->SetCanPopEndUI(true);
  hub->StepOperate(1);
  if (tap) {
    // Undoing a tap pour puts the tap booster back into use without spending or reporting a piece,
    // so the player returns to the moment before the tap.
    if (auto* t = MainFunProps::Instance().tap.get()) t->UseDirect(1, false);
  }
  UseOver();
  CLog::Log("DebugStep撤回完成：");
}

void RevoItemControl::StepCorrect(int fromStep, int insertedAfter) {
  CupStepRecord::StepCorrect(cupStepRecoder_, fromStep, insertedAfter);
}

// The saved order is kept, so the last saved step is the first to be undone.
void RevoItemControl::RestoreSteps(const std::vector<std::string>& steps) {
  cupStepRecoder_.clear();
  for (const auto& s : steps) cupStepRecoder_.push_back(CupStepRecord::ClampStep(s));
}

}  // namespace Tolvane
