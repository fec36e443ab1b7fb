/*
 * Runs the bonus mode from unlocking to the last level of a run. Steps and level gaps reported
 * from normal play add up until CheckModelStart opens a run; GetModelLevelConfig then supplies the
 * row for the current position, and ComOneLevel moves the position on. All lasting state goes
 * through Data(), while the step counters live in the control. Outside the mode, Updata watches
 * for a change of day and resets the daily limits and the rows.
 */
#include "game/level/modes/LipstickLevelControl.h"

#include <algorithm>

#include "framework/CLog.h"
#include "framework/random/RandomHelper.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/level/ILevelBoard.h"
#include "game/level/LevelControl.h"
#include "game/level/NormalLevelControl.h"
#include "game/level/modes/ModeSupport.h"
#include "game/level/modes/ModeTime.h"
#include "game/foundation/services/AdServices.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelScreenServices.h"
#include "game/level/services/LevelUiServices.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {
bool Has(const std::vector<int>& l, int v) { return std::find(l.begin(), l.end(), v) != l.end(); }
void Check(const std::string& a, const std::string& b) { CLog::Log("CheckModelStart:" + a + ":" + b); }
std::string B(bool v) { return v ? "True" : "False"; }
// A negative or absurd delay would hide the buttons for good: it shows them at once.
int SecondsToMs(int seconds, const char* key) {
  // The cap also keeps the product small, at most 3600000. A setting of 3 gives 3000, while -1 or
  // 5000 is logged and gives 0.
  constexpr int kMaxSeconds = 3600;
  if (seconds >= 0 && seconds <= kMaxSeconds) return seconds * 1000;
  CLog::Error("LipstickLevelControl: setting ", key, " out of range: ", seconds);
  return 0;
}
}  // namespace

// Without a manager or a loaded record, reads and writes go to the in-memory fallback, which
// SaveRecord does not write out.
LipstickLevelData& LipstickLevelControl::Data() {
  return levelManager && levelManager->data ? *levelManager->data : fallback_;
}
const LipstickLevelData& LipstickLevelControl::Data() const { return const_cast<LipstickLevelControl*>(this)->Data(); }

// Creates the list when the record has none, so callers can change the result in place.
std::vector<int>& LipstickLevelControl::CurLevelIndexs() {
  if (!Data().curLevelIndexs) Data().curLevelIndexs = std::vector<int>{};
  return *Data().curLevelIndexs;
}

// Turning the switch off hides an unlocked mode but leaves the flag in the record, so turning it
// on again brings the mode back.
bool LipstickLevelControl::IsAreadyUnlock() const {
  return ModeSupport::Switches().isOpenLipstickM() && Data().isAreadyUnlock;
}
bool LipstickLevelControl::IsAlreadyStart() const { return IsAreadyUnlock() && Data().isAlreadyStart; }

void LipstickLevelControl::OnInit() {
  // Fetched before the switch is tested, so Data() can reach the record even while the mode is
  // off.
  levelManager = GameFramework::DataManagerPool::Instance().GetModel<LipstickLevelManager>();
  if (!ModeSupport::Switches().isOpenLipstickM()) return;
  const auto& s = ModeSupport::Settings();
  unlockLevel = s.lipstickLevelUnlockLv;
  comCoinNum = s.lipsticklevelComCoin;
  levelCoinRatio = s.lipstickLevelCoinR;
  // The table gives the button delays in seconds; the screens time them in milliseconds.
  normalBtnDelayShowT = SecondsToMs(s.lipstickNormalBtnS, "lipstickNormalBtnS");
  btnDelayShowT = SecondsToMs(s.lipModelBtnDelyT, "lipModelBtnDelyT");
  needLevelNum = s.lipstickLevelNum;
  dayStartLimit = s.lipstickLevelShowD;
  startNeedComNum = s.lipstickLevelShowR;
  startStepCon = s.lipstickLevelStartCom;
  dayCheckTimer = 0;
  CopyDefaultLevelConfigs();
  LevelControl::I()->ReadLevelConfig(&dicLevel, LevelControl::GetLevelConfigABPath(23), nullptr);
  LevelModelName = s.LipstickLevelModelName;
  levelModelType = LevelModelType::LipstickLevel;
  LevelControl::I()->RegisterMode(LevelModelType::LipstickLevel, this);
}

void LipstickLevelControl::Updata(float elapse, float) {
  // No day check happens inside the mode, so the rows are not redrawn under a board in play; a
  // change of day is noticed after leaving it.
  if (!IsAreadyUnlock() || isInModelState) return;
  dayCheckTimer += elapse;
  if (dayCheckTimer <= 1.0f) return;
  const int64_t now = ModeTime::Now();
  // Testing both bounds also catches a clock set back to an earlier day. DayReset moves the bounds
  // to today through the manager, so the following check finds the time in range again.
  if (now < GetDayLimitTimeSpam_Min() || now > GetDayLimitTimeSpam_Max()) DayReset();
  dayCheckTimer = 0;
}

void LipstickLevelControl::ChooseRunRows() {
  auto& rows = CurLevelIndexs();
  rows.clear();
  const int n = static_cast<int>(dicLevel.Count());
  // A table of 3 rows with 5 levels wanted asks for 3. Positions beyond the drawn rows are filled
  // later by GetModelLevelConfig.
  const int k = std::min(n, needLevelNum);
  if (k > 0) {
    if (auto drawn = GameFramework::RandomHelper::Randoms(k, 1, n + 1)) rows = *drawn;
  }
  // These are the report indexes of the run's positions: i = 0 gives 710001, which
  // GetLevelReportIndex returns for position 1.
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) ModeSupport::RemoveUseAddCupLevel(710001 + i);
  // The saved board and its undo steps belong to the old rows and must go with them.
  LevelDataStr().reset();
  StepRecoder().clear();
}

// Ends a run in progress as well as clearing the daily counters, so the new day begins at position
// 1 with new rows.
void LipstickLevelControl::DayReset() {
  NormalLevelIndex_today().clear();
  SetCurLevelIndex(1);
  SetIsAlreadyStart(false);
  curStepGain = 0;
  SetTodayComLevelNum(0);
  SetTodayStartNum(0);
  if (levelManager) levelManager->UpdateLimTimeSpan();
  ChooseRunRows();
  LevelScreenServices()->HideBtnEnterLipModelShow();
}

void LipstickLevelControl::CheckModelUnlock(int comStepNum) {
  if (!ModeSupport::Switches().isOpenLipstickM()) return;
  CLog::Log("CheckModelUnlock:" + B(IsAlreadyStart()) + ":" + B(IsAreadyUnlock()));
  auto* hub = LevelControl::I();
  if (!IsAreadyUnlock() && std::max(hub->CurLevelIndex(), hub->CurMaxLevelIndex()) >= unlockLevel) {
    DayReset();
    // Must follow DayReset, which zeroes this counter. Filling it to the required number lets the
    // first run start without waiting for a level gap.
    SetTodayComLevelNum(startNeedComNum);
    SetIsAreadyUnlock(true);
  }
  // Short levels ask for half their steps. With startStepCon at 10, a level of 8 steps needs 4,
  // one of 7 needs 3 and one of 15 needs 10.
  if (IsAreadyUnlock() && !IsAlreadyStart())
    curStartStepNeed = comStepNum < startStepCon ? comStepNum / 2 : startStepCon;
}

void LipstickLevelControl::AddStepRecord(int n) {
  if (!IsAreadyUnlock() || IsAlreadyStart()) return;
  curStepGain += n;
  CheckModelStart();
}

// Each test can refuse the start and leaves the counters as they were, so progress carries over to
// the next call. A successful start uses up the steps and the level gap, counts against the daily
// limit and returns true.
bool LipstickLevelControl::CheckModelStart() {
  Check(B(IsAreadyUnlock()), B(IsAlreadyStart()));
  if (!IsAreadyUnlock() || IsAlreadyStart()) return false;
  auto* hub = LevelControl::I();
  // A normal level that has already started a run today cannot start another.
  if (Has(NormalLevelIndex_today(), hub->CurLevelIndex())) return false;
  Check(std::to_string(TodayStartNum()), std::to_string(dayStartLimit));
  if (TodayStartNum() >= dayStartLimit) return false;
  Check(std::to_string(TodayComLevelNum()), std::to_string(startNeedComNum));
  if (TodayComLevelNum() < startNeedComNum) return false;
  Check(std::to_string(curStepGain), std::to_string(curStartStepNeed));
  if (curStepGain < curStartStepNeed) return false;
  // A run after an earlier one of the day starts on newly drawn rows at the
  // first position, not past the end of the rows the earlier run used up.
  if (CurLevelIndex() != 1) {
    ChooseRunRows();
    SetCurLevelIndex(1);
  }
  SetIsAlreadyStart(true);
  SetTodayStartNum(TodayStartNum() + 1);
  curStepGain = 0;
  SetTodayComLevelNum(0);
  NormalLevelIndex_today().push_back(hub->CurLevelIndex());
  LevelUiServices()->Open(LevelProcessSwitches()->homeMenuUI_NameSpace(), "LipstickStartPopUI", {});
  return true;
}

// Gaps are counted between runs, not during one; CheckModelStart sets the counter back to zero.
void LipstickLevelControl::AddLevelGap() {
  if (IsAreadyUnlock() && !IsAlreadyStart()) SetTodayComLevelNum(TodayComLevelNum() + 1);
}

// Returns null when the table is empty. Otherwise the pointer leads into curRow, whose contents
// the next call replaces.
const LevelConfig* LipstickLevelControl::GetModelLevelConfig() {
  const int n = static_cast<int>(dicLevel.Count());
  if (n == 0) {
    CLog::Error("口红关卡表为空");
    return nullptr;
  }
  auto& rows = CurLevelIndexs();
  // Positions count from 1 and the list from 0, so position 3 reads index 2; a position below 1 is
  // treated as 1.
  const size_t at = static_cast<size_t>(std::max(CurLevelIndex(), 1) - 1);
  // A position beyond the drawn rows is a missing row: drawn now and remembered.
  if (at >= rows.size()) rows.resize(at + 1, 0);
  int r = rows[at];
  const LevelConfig* row = dicLevel.Find(r);
  if (!row) {
    r = GameFramework::RandomHelper::Random(1, n);
    row = dicLevel.Find(r);
    // Writing the replacement back keeps the same row for this position when the level is loaded
    // again.
    rows[at] = r;
  }
  if (!row) row = &dicLevel.At(0);
  CLog::LogByColor(GameFramework::LogTAG::GameModel, "FF00FF",
                   "口红模式真实关卡：GetModelLevelConfig:" + std::to_string(row->id));
  // The table's board is copied just when none is saved. A board in progress therefore survives,
  // and the line below puts it into the returned row.
  if (!LevelDataStr()) LevelDataStr() = row->waters;
  curLevelCoinNum = row->passCoinNum;
  curRow = *row;
  curRow->waters = *LevelDataStr();
  return &*curRow;
}

void LipstickLevelControl::EnterModel() {
  // Tested before the base class enters the mode, since GetModelLevelConfig would have no row to
  // give.
  if (dicLevel.Empty()) {
    CLog::Error("口红关卡表为空，不进入模式");
    return;
  }
  LevelModeBase::EnterModel();
  CLog::LogByColor(GameFramework::LogTAG::GameModel, "FF00FF", "清除步骤：ReadSaveRecode！！！");
  // Hands back the undo steps that were saved together with the board.
  ModeSupport::SetUndoSteps(StepRecoder());
}

void LipstickLevelControl::OnEnterModel() { AdServices()->StartGameModelByName(LevelModelName); }

void LipstickLevelControl::SaveCurLevelCups() {
  CLog::LogByColor(GameFramework::LogTAG::GameModel, "FF00FF", "数据存档！！！");
  if (!isInModelState || !LevelScreenServices()->HasCupArea() || !IsAlreadyStart()) return;
  auto strings = ModeSupport::BoardStrings();
  // An empty result leaves the previously saved board in place.
  if (strings.empty()) return;
  LevelDataStr() = std::move(strings);
  StepRecoder() = ModeSupport::UndoSteps();
  SaveRecord();
}

bool LipstickLevelControl::ComOneLevel() {
  auto* hub = LevelControl::I();
  if (hub->IsAlreadyUnlockPassLv() && !hub->IsComQucikPassGuide()) ++Data().quickPassShowOff;
  // Must run before the position moves on, because the report index is computed from it: position
  // 2 clears 710002.
  ModeSupport::RemoveUseAddCupLevel(GetLevelReportIndex());
  LevelDataStr().reset();
  StepRecoder().clear();
  SetCurLevelIndex(CurLevelIndex() + 1);
  // With three levels in a run, finishing position 3 moves it to 4 and ends the run. The position
  // stays at 4, which tells CheckModelStart to draw new rows next time.
  const bool runDone = CurLevelIndex() > needLevelNum;
  if (runDone) SetIsAlreadyStart(false);
  SaveRecord();
  return runDone;
}

void LipstickLevelControl::ExitModel(bool backHome, bool) {
  auto* hub = LevelControl::I();
  // The next normal load takes back the normal board recorded when the run started.
  if (hub->board) hub->board->SetLastLevelModel(LevelModelType::LipstickLevel);
  // Must come before isInModelState is cleared, or SaveCurLevelCups would return without saving.
  SaveCurLevelCups();
  hub->stickInModel = false;
  isInModelState = false;
  hub->StopQuickPass();
  if (backHome) {
    hub->SetCurLevelModelType(LevelModelType::None);
    AdServices()->StartGameModel(0);
    NormalLevelControl::I()->EnterModel();
    return;
  }
  // Staying in the mode loads the current position afresh. Without this, EnterModel would bring
  // back the board and steps that SaveCurLevelCups may just have stored.
  LevelDataStr().reset();
  StepRecoder().clear();
  EnterModel();
}

}  // namespace Tolvane
