/*
 * Runs one hint from the press to the marked tubes. UseTip copies the board's colours and gets a
 * pour either from SortArithmetic or, in the endless mode, from the board itself. Both ways end in
 * OnSolveResult, which spends the item and marks the two tubes, or deals with a board that has no
 * answer. The other half keeps a saved time stamp, and CheckNewDay compares its date with the
 * clock's to choose how often the guide animation plays.
 */
#include "game/level/boosters/TipItemControl.h"

#include <ctime>

#include "game/board/core/SortArithmetic.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/util/LangSource.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/level/ILevelBoard.h"
#include "game/level/LevelControl.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelScreenServices.h"
#include "game/level/services/LevelUiServices.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {
// The nowMs hook, when set, replaces the real clock, so every date check here follows it.
int64_t Now() { return TipItemControl::nowMs ? TipItemControl::nowMs() : UtilityWays::Instance().GetCurTimeSpan(); }
// Works on milliseconds: 86400000 becomes 86400 seconds, which is 2 January 1970. Using
// localtime_r here would add the zone offset a second time.
std::tm LocalDate(int64_t ms) {
  const std::time_t t = static_cast<std::time_t>(ms / 1000);
  std::tm out{};
  gmtime_r(&t, &out);  // the stamps are already local time
  return out;
}
}  // namespace

void TipItemControl::InitProp() {
  PropControlBase::InitProp();
  guideStr = LangSource::Get("MainFunUI_TipGuide");
  calIsOver = true;
  FetchManager();
  CheckUnlockItem();
  // The count from the old save goes in after the base init and replaces what that set.
  if (const auto* old = Legacy()) SetCurHaveNum(old->tipItemNum);
  isNeedGray = false;
  dayCheckInterval = 3;
  dayCheckCounter = 0;
  // A stamp below 1 means none was ever stored, and a null manager reads as 0 too.
  if (LastStartShowTipTimespan() < 1) {
    SetLastStartShowTipTimespan(Now());
    tipAnimPlayTimes = 10;
  } else {
    tipAnimPlayTimes = 4;
    // This counts as the first of the three calls dayCheckInterval asks for, so the dates are
    // compared two calls later.
    CheckNewDay();
  }
}

void TipItemControl::OnItemConfigLoaded() {
  if (LevelProcessSwitches()->curLevelConfigType() == 10) {
    const auto& cfg = ConfigMgr::Instance();
    initNum = cfg.settingConfig ? cfg.settingConfig->levelUpUpTipInitNum : initNum;
  }
}

void TipItemControl::SetLastStartShowTipTimespan(int64_t t) {
  // An unchanged stamp returns early, which spares a save.
  if (!manager || manager->data.lastStartShowTipTimespan == t) return;
  manager->data.lastStartShowTipTimespan = t;
  manager->OnSave();
}

bool TipItemControl::IsCanClickItem() {
  auto* board = LevelControl::I()->board;
  if (board && board->HasInComingCups()) return false;
  return PropControlBase::IsCanClickItem();
}

void TipItemControl::Use(int num, bool) {
  // Only checks that the count covers num; the item itself is taken off in OnSolveResult.
  if (curHaveNum() >= num) UseDirect(num, false);
}

void TipItemControl::PropOperate() {
  PropControlBase::PropOperate();
  UseTip(false);
}

void TipItemControl::UseTip(bool autoTip) {
  auto* hub = LevelControl::I();
  auto* board = hub->board;
  isUsing = true;
  isAutoTip = autoTip;
  boardColors.clear();
  if (!board) {
    OnSolveResult(nullptr, false, 0);
    return;
  }
  if (hub->CurLevelModelType() == LevelModelType::EndlessTimeLevel) {
    board->Recoder().CopyLevelDatas(boardColors);
    useSolver = false;
  } else {
    board->GetCurCupDatas(boardColors);
    board->Recoder().UpdateLevelDatas(boardColors);
    useSolver = true;
  }
  auto* tap = MainFunProps::Instance().tap.get();
  const bool tapStarting = tap && tap->isStartUse;
  if (useSolver) {
    // Must be cleared before the call: OnSolveResult sets it back to true, and an answer given
    // inside GetSolution would otherwise be overwritten.
    calIsOver = false;
    SortArithmetic::Instance().GetSolution(
        boardColors, board->CurCupWaterNum(), [this](IStep* step, bool found, int extra) { OnSolveResult(step, found, extra); },
        tapStarting);
  } else {
    // Lives on the stack of UseTip, so OnSolveResult may read it but must not keep the pointer.
    struct Pour : IStep {
      int f = 0, t = 0;
      int from() const override { return f; }
      void SetFrom(int v) override { f = v; }
      int to() const override { return t; }
      void SetTo(int v) override { t = v; }
    } pour;
    const bool found = board->GetNextStep(pour.f, pour.t);
    OnSolveResult(found ? &pour : nullptr, found, 0);
  }
}

void TipItemControl::OnSolveResult(IStep* step, bool found, int) {
  calIsOver = true;
  auto& screens = LevelScreenServices().Get();
  if (!found) {
    auto* revo = MainFunProps::Instance().revo.get();
    if (isAutoTip) {
      // The free automatic hint of a quick pass only ends: nothing undone, nothing spent.
    } else if (LevelProcessSwitches()->tipItemUsePop()) {
      LevelUiServices()->ShowTips(LangSource::Get("NoWay_btnTip"));
    } else if (!revo || revo->cupStepRecoder().empty()) {
      LevelUiServices()->ShowTips(LangSource::Get("EndlessTipNoWay_Tip"));
    } else {
      // The undo is made through the other booster, while the price is one hint.
      revo->UseDirect(1, false);
      SetCurHaveNum(curHaveNum() - 1);
      ReportItemCost(-1);
      screens.RefreshLvStateTip(true, LangSource::Get("ClickTip_NoWay"), true);
    }
    UseOver();
    CLog::Log("使用提示：无解——撤回一步");
    return;
  }
  // Guards the reads of the step below; nothing is spent on this path.
  if (!step) return;
  if (!isAutoTip) {
    SetCurHaveNum(curHaveNum() - 1);
    ReportItemCost(-1);
    screens.RefreshLvStateTip(false, "", false);
  }
  CLog::Log("使用提示:" + std::to_string(step->from()) + "->" + std::to_string(step->to()));
  if (auto* board = LevelControl::I()->board) board->SetTipMarks(step->from(), step->to());
}

void TipItemControl::CheckNewDay() {
  ++dayCheckCounter;
  // Counts calls, not time: with an interval of 3 the first two calls return here and the third
  // goes on.
  if (static_cast<float>(dayCheckCounter) < dayCheckInterval) return;
  dayCheckCounter = 0;
  const int64_t now = Now();
  const std::tm a = LocalDate(now);
  const std::tm b = LocalDate(LastStartShowTipTimespan());
  // Compares calendar days, not elapsed hours, so 23:59 and 00:01 two minutes later already count
  // as different days.
  if (a.tm_year != b.tm_year || a.tm_mon != b.tm_mon || a.tm_mday != b.tm_mday) {
    SetLastStartShowTipTimespan(now);
    tipAnimPlayTimes = 10;
  }
  if (releaseBuild) {
    // Checks get denser towards midnight. With one call a second, a check at 22:30 sets the next
    // one for about 23:30, then they come each minute, and from 23:59 each second.
    dayCheckInterval = a.tm_hour < 23 ? 3600.0f : a.tm_min < 59 ? 60.0f : 1.0f;
  }
}

}  // namespace Tolvane
