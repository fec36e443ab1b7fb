#include "game/level/boosters/RevoItemControl.h"

#include <algorithm>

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
  if (const auto* old = Legacy()) SetCurHaveNum(old->revocItemNum);
  isNeedGray = false;
  cupStepRecoder_.clear();
}

bool RevoItemControl::IsCanClickItem() {
  auto* board = LevelControl::I()->board;
  if (board && board->HasInComingCups()) return false;
  return PropControlBase::IsCanClickItem();
}

bool RevoItemControl::CheckStep(const std::string& text) const {
  const auto fields = BoardText::SplitText(text, '_');
  if (fields.size() < 6) {
    CLog::Error("ReadOneCupStep Error：步骤解析出错：" + text);
    return false;
  }
  auto* board = LevelControl::I()->board;
  CupStepRecord record;
  CupStepRecord::Error error;
  if (!CupStepRecord::TryParse(text, board ? board->CupCount() : 0, record, &error, true)) {
    CLog::Error(error.Message());
    return false;
  }
  return true;
}

void RevoItemControl::Use(int num, bool fromButton) {
  if (cupStepRecoder_.empty()) {
    LevelUiServices()->ShowTips(LangSource::Get("MainFunUI_RevocationAll"));
    return;
  }
  // A bad last step is dropped before anything is spent or reported.
  if (!CheckStep(cupStepRecoder_.back())) {
    cupStepRecoder_.pop_back();
    UseOver();
    return;
  }
  PropControlBase::Use(num, fromButton);
}

void RevoItemControl::PropOperate() {
  PropControlBase::PropOperate();
  isUsing = true;
  ReadOneCupStep();
}

void RevoItemControl::RecodeCupStep(int source, int target, int amount, int colour, PushWaterType pushType, int kind) {
  auto* board = LevelControl::I()->board;
  if (board) board->Recoder().PushWater(source, target, amount, colour, static_cast<int>(pushType));
  std::string step = std::to_string(source) + "_" + std::to_string(target) + "_" + std::to_string(amount) + "_" +
                     std::to_string(colour) + "_" + std::to_string(static_cast<int>(pushType)) + "_";
  step += std::to_string(board ? board->CupWaterNum(target) : 0);
  if (kind == 2 && board) board->SetRecodeIndex(target, static_cast<int>(cupStepRecoder_.size()));
  step += "_" + std::to_string(kind);
  auto& screens = LevelScreenServices().Get();
  screens.SetCanPopEndUI(true);
  cupStepRecoder_.push_back(step);
  if (!LevelThreeRatioServices()->isStart() && screens.IsMainFunOpen()) screens.CheckHideThreeRatio();
}

void RevoItemControl::ReadOneCupStep() {
  CLog::Log("DebugStep开始撤回：");
  if (cupStepRecoder_.empty()) {
    UseOver();
    return;
  }
  const std::string text = cupStepRecoder_.back();
  cupStepRecoder_.pop_back();
  CLog::Log("dealStep:读取步骤：" + text);
  auto* board = LevelControl::I()->board;
  CupStepRecord r;
  CupStepRecord::Error error;
  const auto fields = BoardText::SplitText(text, '_');
  if (fields.size() < 6) {
    CLog::Error("ReadOneCupStep Error：步骤解析出错：" + text);
    UseOver();
    return;
  }
  if (!board || !CupStepRecord::TryParse(text, board->CupCount(), r, &error, true)) {
    CLog::Error(error.Message());
    UseOver();
    return;
  }
  if (fields.size() == 6 || r.kind == 0) {
    RevertStep(r.from, r.to, r.count, r.colorId, r.pourType, false);
    return;
  }
  // A tube completed and replaced in endless play: it comes back full first.
  auto& recoder = board->Recoder();
  recoder.ClearCupData(r.to);
  for (int i = 0; i < r.capacity; ++i) recoder.AddCupData(r.to, i, r.colorId);
  board->RefreshData(r.to, *recoder.GetCupData(r.to));
  RevertStep(r.from, r.to, r.count, r.colorId, r.pourType, true);
  if (r.kind == 2 && r.to + 1 < board->CupCount()) board->RevocCup(r.to + 1);
}

void RevoItemControl::RevertStep(int source, int target, int amount, int colour, int pushType, bool replaced) {
  auto* hub = LevelControl::I();
  auto* board = hub->board;
  board->Recoder().RevocaWater(source, target, amount, colour, pushType, true);
  const bool tap = pushType == static_cast<int>(PushWaterType::TapPush);
  board->TakeBackPour(source, target, amount, colour, !tap);
  board->CheckCupIsCom(source);
  const bool targetCom = board->CheckCupIsCom(target);
  if (replaced) {
    board->ResetCup(target);
  } else if (targetCom) {
    hub->SetCurLevelcomCupNum(hub->CurLevelcomCupNum() - 1);
  }
  LevelScreenServices()->SetCanPopEndUI(true);
  hub->StepOperate(1);
  if (tap) {
    if (auto* t = MainFunProps::Instance().tap.get()) t->UseDirect(1, false);
  }
  UseOver();
  CLog::Log("DebugStep撤回完成：");
}

void RevoItemControl::StepCorrect(int fromStep, int insertedAfter) {
  for (size_t i = static_cast<size_t>(std::max(fromStep, 0)); i < cupStepRecoder_.size(); ++i) {
    auto fields = BoardText::SplitText(cupStepRecoder_[i], '_');
    std::string out;
    for (size_t f = 0; f < fields.size(); ++f) {
      std::string part(fields[f]);
      int v = 0;
      if (f < 2 && BoardText::TryParseInt(fields[f], v) && v > insertedAfter) part = std::to_string(v + 1);
      if (f) out += "_";
      out += part;
    }
    cupStepRecoder_[i] = out;
  }
}

std::string RevoItemControl::ClampStep(const std::string& step) {
  auto fields = BoardText::SplitText(step, '_');
  if (fields.size() < 6) return step;
  int amount = 0, capacity = 0;
  if (!BoardText::TryParseInt(fields[2], amount) || !BoardText::TryParseInt(fields[5], capacity)) return step;
  const int clamped = std::clamp(amount, 0, std::max(capacity, 0));
  if (clamped == amount) return step;
  std::string out;
  for (size_t f = 0; f < fields.size(); ++f) {
    if (f) out += "_";
    out += f == 2 ? std::to_string(clamped) : std::string(fields[f]);
  }
  return out;
}

void RevoItemControl::RestoreSteps(const std::vector<std::string>& steps) {
  cupStepRecoder_.clear();
  for (const auto& s : steps) cupStepRecoder_.push_back(ClampStep(s));
}

}  // namespace Tolvane
