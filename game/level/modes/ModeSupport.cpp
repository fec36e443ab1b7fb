/*
 * Small helpers that give the modes one way to read settings, wrap level numbers and reach the
 * boosters and the board. The wrap functions are pure arithmetic and must be given the same table
 * size and start row to agree with each other. The rest look up shared objects on each call and
 * fall back to an empty or false result when a booster or board is absent.
 */
#include "game/level/modes/ModeSupport.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/level/ILevelBoard.h"
#include "game/level/LevelControl.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/level/services/LevelProcessSwitches.h"

namespace Tolvane::ModeSupport {

const SettingConfig& Settings() {
  // Static because the function returns a reference; callers get default settings while no
  // configuration is loaded.
  static SettingConfig empty;
  auto& cfg = ConfigMgr::Instance();
  return cfg.settingConfig ? *cfg.settingConfig : empty;
}

ILevelProcessSwitches& Switches() { return LevelProcessSwitches().Get(); }

int CycledRow(int n, int cirStart, int levelIndex) {
  // An empty table has no row to wrap onto, and clamping to 1..0 would be undefined. The 1
  // returned then names no existing row.
  if (n <= 0) return 1;
  const int s = std::clamp(cirStart, 1, n);
  int index = levelIndex;
  if (levelIndex > n) {
    const int a = levelIndex - n;
    index = s + a - 1;
    // With n 100 and start 31, levels 101 to 170 play rows 31 to 100 directly. Level 171 gives a
    // 71 and index 101, so it wraps: l is 70, r is 1, and the row is 31 again. A remainder of 0
    // means the last row, as for level 240.
    if (index > n) {
      const int l = n - s + 1;
      const int r = a % l;
      index = (r == 0 ? l : r) + s - 1;
    }
  }
  // Level numbers below 1 end up on row 1.
  return std::clamp(index, 1, n);
}

int CycledMix(int n, int cirStart, int levelIndex) {
  if (n <= 0 || levelIndex <= n) return 0;
  const int s = std::clamp(cirStart, 1, n);
  // With n 100 and start 31, level 101 gives 1 and level 171 gives 2; levels within the table gave
  // 0 above.
  return (levelIndex - n) / (n - s + 1) + 1;
}

const LevelConfig* RowOrLast(const GameFramework::ConfigTable<LevelConfig>& table, int key) {
  if (const auto* row = table.Find(key)) return row;
  engine::Debug::LogError("默认关卡表中不存在关卡配置:Error-" + std::to_string(key));
  // Works as the last row only when keys run from 1 without gaps; otherwise, or for an empty
  // table, the result can be null.
  return table.Find(static_cast<int>(table.Count()));
}

bool RemoveUseAddCupLevel(int level) {
  auto* add = MainFunProps::Instance().addCup.get();
  if (!add || !add->manager) return false;
  auto& l = add->manager->data.useAddCupLevels;
  auto it = std::find(l.begin(), l.end(), level);
  if (it == l.end()) return false;
  // Removes just the first match, and saves only when the list has changed.
  l.erase(it);
  add->manager->OnSave();
  return true;
}

bool UseAddCupLevelsHas(int level) {
  auto* add = MainFunProps::Instance().addCup.get();
  if (!add) return false;
  const auto& l = add->UseAddCupLevels();
  return std::find(l.begin(), l.end(), level) != l.end();
}

std::vector<std::string> UndoSteps() {
  auto* revo = MainFunProps::Instance().revo.get();
  return revo ? revo->cupStepRecoder() : std::vector<std::string>{};
}

void SetUndoSteps(const std::vector<std::string>& steps) {
  if (auto* revo = MainFunProps::Instance().revo.get()) revo->RestoreSteps(steps);
}

std::vector<std::string> BoardStrings() {
  auto* board = LevelControl::I()->board;
  return board ? board->GetCurCupStrA() : std::vector<std::string>{};
}

int BoardCupCount() {
  auto* board = LevelControl::I()->board;
  return board ? board->CupCount() : 0;
}

}  // namespace Tolvane::ModeSupport
