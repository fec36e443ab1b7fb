/*
 * Routes each endless request to the control chosen by the configured endless type, after checking
 * the on/off switch. Type 2 goes to EndlessLevelControl and type 1 to EndLessTLevelControl; with
 * another type, or with the switch off, calls return a neutral value or do nothing. Both the
 * switch and the type are read again on every call, so no control pointer is kept here. Table
 * set-up is the exception: it needs only a type, not the open switch.
 */
#include "game/level/modes/EndlessLevelFactory.h"

#include "framework/CLog.h"
#include "framework/services/TestResets.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/level/ILevelBoard.h"
#include "game/level/LevelControl.h"
#include "game/level/modes/EndLessTLevelControl.h"
#include "game/level/modes/EndlessLevelControl.h"
#include "game/level/modes/ModeSupport.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelUiServices.h"

namespace Tolvane {

using GameFramework::CLog;

// The reset hook assigns a fresh value into the same heap object instead of replacing it, so
// references handed out earlier stay valid.
EndlessLevelFactory& EndlessLevelFactory::Instance() {
  static EndlessLevelFactory* instance = nullptr;
  if (!instance) {
    instance = new EndlessLevelFactory();
    GameFramework::TestResets::Add("EndlessLevelFactory", [] { *instance = EndlessLevelFactory(); });
  }
  return *instance;
}

// Rebuilds the active control's id map before listing it, so calling this has a side effect on
// that control.
std::optional<std::vector<const LevelConfig*>> EndlessLevelFactory::EndlessLevelConfigs() {
  if (!InitLevelConfigs()) return std::nullopt;
  return Active()->LevelConfigList();
}

bool EndlessLevelFactory::IsEndlessOpen() const { return ModeSupport::Switches().isOpenEndlessModel(); }
int EndlessLevelFactory::curEndlessType() const { return ModeSupport::Switches().endlessType(); }

// Does not look at the open switch; callers that must respect it test IsEndlessOpen first. The
// result can be null and has to be checked.
EndlessModeBase* EndlessLevelFactory::Active() {
  switch (curEndlessType()) {
    case 2: return EndlessLevelControl::I();
    case 1: return EndLessTLevelControl::I();
    default: return nullptr;
  }
}

// Leaves the calling method with the given value when endless play is off or no control is active,
// and otherwise declares mode for the lines that follow. An empty argument gives a plain return
// for void methods.
#define ACTIVE_OR(value)                         \
  if (!IsEndlessOpen()) return value;            \
  auto* mode = Active();                         \
  if (!mode) return value;

int EndlessLevelFactory::CulComCupNum() {
  ACTIVE_OR(0)
  return mode->CulComCupNum();
}
void EndlessLevelFactory::SetCulComCupNum(int v) {
  ACTIVE_OR()
  mode->SetCulComCupNum(v);
}
// Only the timed control has a separate count for the current run; for the untimed one the
// cumulative count is the answer.
int EndlessLevelFactory::curComCupNum() {
  ACTIVE_OR(0)
  if (curEndlessType() == 1) return EndLessTLevelControl::I()->curComCupNum;
  return mode->CulComCupNum();
}
int EndlessLevelFactory::MaxComCupNum() {
  ACTIVE_OR(0)
  return mode->MaxComCupNum();
}
bool EndlessLevelFactory::nextIsMaskModel() {
  ACTIVE_OR(false)
  return mode->nextIsMaskModel;
}
bool EndlessLevelFactory::isInModelState() {
  ACTIVE_OR(false)
  return mode->isInModelState;
}
bool EndlessLevelFactory::IsAlreadyUnlock() {
  ACTIVE_OR(false)
  return mode->IsAlreadyUnlock();
}
void EndlessLevelFactory::SetIsAlreadyUnlock(bool v) {
  ACTIVE_OR()
  mode->SetIsAlreadyUnlock(v);
}
int EndlessLevelFactory::curCupWaterNum() {
  ACTIVE_OR(0)
  return mode->curCupWaterNum;
}
const std::map<int, const LevelConfig*>* EndlessLevelFactory::levelConfigs() {
  ACTIVE_OR(nullptr)
  return &mode->levelConfigs;
}
// Returns a copy, and an empty list when the run has no saved row layout yet.
std::vector<int> EndlessLevelFactory::Cups() {
  ACTIVE_OR({})
  return mode->cups().value_or(std::vector<int>{});
}
int EndlessLevelFactory::CurCulSavePortCoin() {
  ACTIVE_OR(0)
  return mode->CurCulSavePortCoin();
}
void EndlessLevelFactory::SetCurCulSavePortCoin(int v) {
  ACTIVE_OR()
  mode->SetCurCulSavePortCoin(v);
}
const LevelConfig* EndlessLevelFactory::GetModelLevelConfig() {
  ACTIVE_OR(nullptr)
  return mode->GetModelLevelConfig();
}
// The two fallbacks differ: -999 means the switch is off, -1 that no control is active. The shared
// base also answers -1, so -1 alone does not prove that a control is missing.
int EndlessLevelFactory::GetLevelReportIndex() {
  if (!IsEndlessOpen()) return -999;
  auto* mode = Active();
  return mode ? mode->GetLevelReportIndex() : -1;
}
// An empty string means the switch is off; "#" means there is no control or the control has no
// tube to give.
std::string EndlessLevelFactory::GetNextLevelData() {
  if (!IsEndlessOpen()) return "";
  auto* mode = Active();
  return mode ? mode->GetNextLevelData() : "#";
}
bool EndlessLevelFactory::CheckIsNeedRefreshDoub() {
  ACTIVE_OR(false)
  return mode->CheckIsNeedRefreshDoub();
}
void EndlessLevelFactory::AddComCupNum(int n) {
  ACTIVE_OR()
  mode->AddComCupNum(n);
}
void EndlessLevelFactory::SaveCurLevelCups(bool boardIncoming) {
  ACTIVE_OR()
  auto* board = LevelControl::I()->board;
  // The row layout is worked out from the number of tubes on the board, so nothing is saved while
  // more are still to be placed. Either the caller's flag or the board itself can report that.
  if (boardIncoming || (board && board->HasInComingCups())) return;
  mode->SaveCurLevelCups();
}
void EndlessLevelFactory::RevocaData(const std::string& tube) {
  if (!IsEndlessOpen()) return;
  CLog::Log("dealStep:步骤数据回退：" + tube);
  if (auto* mode = Active()) mode->RevocaData(tube);
}
void EndlessLevelFactory::CheckIsUnlock() {
  ACTIVE_OR()
  mode->CheckIsUnlock();
}
// The re-deal flag is dropped on entry and on exit, so it cannot carry over from one run to the
// next.
void EndlessLevelFactory::EnterModel() {
  if (!IsEndlessOpen()) return;
  isReRanking = false;
  if (auto* mode = Active()) mode->EnterModel();
}
void EndlessLevelFactory::ExitModel(bool backHome, bool levelUp) {
  if (!IsEndlessOpen()) return;
  isReRanking = false;
  if (auto* mode = Active()) mode->ExitModel(backHome, levelUp);
}
// The flag has to be set before ExitModel, because the base exit reads it to decide whether to
// wipe the run. EnterModel clears it again.
void EndlessLevelFactory::RestartModel() {
  if (!IsEndlessOpen()) return;
  if (auto* mode = Active()) mode->isRestartModel = true;
  ExitModel(false, false);
}
void EndlessLevelFactory::StartPopGameSettleCor() {
  ACTIVE_OR()
  mode->StartPopGameSettleCor();
}
void EndlessLevelFactory::SetNoWayIsShow(bool v) {
  ACTIVE_OR()
  mode->noWayIsShow = v;
}
int EndlessLevelFactory::GetInitRewardCoin(bool atEnd) {
  ACTIVE_OR(0)
  return mode->GetRewardCoinNum(atEnd);
}
int EndlessLevelFactory::GetRewardCoinRatio(bool atEnd) {
  ACTIVE_OR(0)
  return mode->GetRewardCoinRatio(atEnd);
}
void EndlessLevelFactory::GetRewardRationCoin(bool atEnd) {
  ACTIVE_OR()
  mode->GetRewardRationCoin(atEnd);
}
// Type 2 only opens the restart popup and leaves the run as it is. Type 1 acts at once, emptying
// the undo steps before the tubes are reset.
void EndlessLevelFactory::ResetRank() {
  if (!IsEndlessOpen()) return;
  CLog::Log("清除步骤：ResetRank！！！");
  if (curEndlessType() == 2) {
    LevelUiServices()->Open(LevelProcessSwitches()->homeMenuUI_NameSpace(), "EndlessRestartPopUI", {});
  } else if (curEndlessType() == 1) {
    ModeSupport::SetUndoSteps({});
    if (auto* board = LevelControl::I()->board) board->ResetAllCups_Endless();
  }
}
// Works with the switch off as well, so the tables can be classified before endless play opens.
// False means that no endless type is set.
bool EndlessLevelFactory::InitLevelConfigs() {
  auto* mode = Active();
  if (!mode) return false;
  mode->InitLevelConfigs();
  return true;
}
int EndlessLevelFactory::CurShowTimeCount() {
  if (!IsEndlessOpen() || curEndlessType() != 1) return 0;
  return EndLessTLevelControl::I()->CurShowTimeCount();
}
int EndlessLevelFactory::curLevelTimeCount() {
  if (!IsEndlessOpen() || curEndlessType() != 1) return 0;
  return EndLessTLevelControl::I()->curLevelTimeCount;
}
// Time counts only while a timed run is in progress, not before entry or once the run has started
// to settle.
void EndlessLevelFactory::AddLevelTimeCount() {
  if (!IsEndlessOpen() || curEndlessType() != 1) return;
  auto* timed = EndLessTLevelControl::I();
  if (timed->isInModelState) timed->AddLevelTimeCount();
}
int EndlessLevelFactory::CurRestartTimes() {
  if (!IsEndlessOpen() || curEndlessType() != 2) return 0;
  return EndlessLevelControl::I()->CurRestartTimes();
}
void EndlessLevelFactory::SetCurRestartTimes(int v) {
  if (!IsEndlessOpen() || curEndlessType() != 2) return;
  EndlessLevelControl::I()->SetCurRestartTimes(v);
}

#undef ACTIVE_OR

}  // namespace Tolvane
