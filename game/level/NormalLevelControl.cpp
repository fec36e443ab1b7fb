/*
 * Runs the main level line: it loads the table, maps the hub's level index to a row and a shuffle
 * amount, and keeps a snapshot of a board in progress. Levels past the end of the table cycle
 * through its tail, from CirStart to the last row. RecordCurLevelData takes the snapshot while the
 * mode is active, EnterModel hands its steps back to the undo booster, and ExitModel drops it.
 */
#include "game/level/NormalLevelControl.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "framework/CLog.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/level/ILevelBoard.h"
#include "game/level/LevelControl.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelScreenServices.h"

namespace Tolvane {

using GameFramework::CLog;

void NormalLevelControl::OnInit() {
  haveRecord = false;
  CLog::Log("haveRecord:False");
  recordSteps.clear();
  CopyDefaultLevelConfigs();
  const int type = LevelProcessSwitches()->curLevelConfigType();
  LevelControl::I()->ReadLevelConfig(&dicLevel, LevelControl::GetLevelConfigABPath(type), nullptr);
  levelModelType = LevelModelType::NormalModel;
  CLog::Log("普通关卡模式使用：" + std::to_string(type));
  isInModelState = false;
  LevelControl::I()->RegisterMode(LevelModelType::NormalModel, this);
}

int NormalLevelControl::CirStart() const {
  const auto& cfg = ConfigMgr::Instance();
  return cfg.settingConfig ? cfg.settingConfig->cirStartLevel : 1;
}

// Indexes inside the table map to themselves. With 100 rows and a start of 21, level 101 plays row
// 21, level 180 row 100, and level 181 row 21 again.
int NormalLevelControl::RealRowIndex(int levelIndex) const {
  const int n = static_cast<int>(dicLevel.Count());
  if (n == 0) return 1;
  // The clamp needs n to be at least 1, which the early return ensures, and it keeps a start
  // outside the table from giving an empty cycle.
  const int s = std::clamp(CirStart(), 1, n);
  int index = levelIndex;
  if (levelIndex > n) {
    const int a = levelIndex - n;
    index = s + a - 1;
    if (index > n) {
      const int l = n - s + 1;
      const int r = a % l;
      // A remainder of 0 means the last row of the cycle: for level 260, a is 160 and l is 80, so
      // the row is 80 + 21 - 1 = 100.
      index = (r == 0 ? l : r) + s - 1;
    }
  }
  return std::clamp(index, 1, std::max(n, 1));
}

// Returns 0 inside the table. Beyond it, two levels one cycle apart play the same row with amounts
// one apart: with 100 rows from 21, level 101 gets 1 and level 181 gets 2.
int NormalLevelControl::CirMixParamFor(int levelIndex) const {
  const int n = static_cast<int>(dicLevel.Count());
  if (n == 0 || levelIndex <= n) return 0;
  const int s = std::clamp(CirStart(), 1, n);
  const int l = n - s + 1;
  return (levelIndex - n) / l + 1;
}

const LevelConfig* NormalLevelControl::GetRealLvConfig(int levelIndex) {
  const int n = static_cast<int>(dicLevel.Count());
  const int index = RealRowIndex(levelIndex);
  if (const auto* row = dicLevel.Find(index)) return row;
  engine::Debug::LogError("默认关卡表中不存在关卡配置:Error-" + std::to_string(index));
  // If the row number is missing from a table that has rows, the row numbered by the count stands
  // in.
  return n > 0 ? dicLevel.Find(n) : nullptr;
}

void NormalLevelControl::RefreshCirMixParam() { curCirMixParam = CirMixParamFor(LevelControl::I()->CurLevelIndex()); }

const LevelConfig* NormalLevelControl::GetModelLevelConfig() {
  const int index = LevelControl::I()->CurLevelIndex();
  CLog::Log("GetModelLevelConfig:" + std::to_string(index));
  return GetRealLvConfig(index);
}

int NormalLevelControl::GetLevelReportIndex() { return LevelControl::I()->CurLevelIndex(); }

void NormalLevelControl::EnterModel() {
  // An empty table has no row to play: the mode is not entered.
  if (!GetRealLvConfig(LevelControl::I()->CurLevelIndex())) return;
  if (haveRecord) {
    if (auto* revo = MainFunProps::Instance().revo.get()) revo->RestoreSteps(recordSteps);
  }
  LevelModeBase::EnterModel();
}

void NormalLevelControl::OnEnterModel() { ActivityServices()->StartActivityLevel(); }

void NormalLevelControl::ExitModel(bool backHome, bool levelUp) {
  // A snapshot taken before the exit does not outlive it.
  haveRecord = false;
  LevelModeBase::ExitModel(backHome, levelUp);
  LevelControl::I()->StopTimeLevelCount();
}

// Captures the board and the undo steps together, and sets haveRecord last. Without an undo
// booster the step list stays empty but the snapshot still counts.
void NormalLevelControl::RecordCurLevelData() {
  auto* board = LevelControl::I()->board;
  if (!isInModelState || !LevelScreenServices()->HasCupArea() || !board) {
    // Nothing was captured: a later load must not restore an old or empty board.
    haveRecord = false;
    return;
  }
  levelDataStr = board->GetCurCupStrA();
  recordSteps.clear();
  if (auto* revo = MainFunProps::Instance().revo.get()) recordSteps = revo->cupStepRecoder();
  haveRecord = true;
}

}  // namespace Tolvane
