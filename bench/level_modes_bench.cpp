// deps: game_level
// Endless play: picking the next level from a 500-row pool under 10 colour
// rules, and choosing the incoming tube for a 20-tube board.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/foundation/config/ConfigMgr.h"
#include "game/level/CoreLevelBoard.h"
#include "game/level/LevelControl.h"
#include "game/level/modes/EndlessLevelControl.h"
#include "game/foundation/services/AdServices.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/PuzzleServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelScreenServices.h"
#include "game/level/services/LevelUiServices.h"

namespace {

using namespace Tolvane;

// Installs the headless and do-nothing services both benchmarks here need before they touch the
// level singletons. No save folder or config folder is set up; the rows are made in memory.
void InstallDesktop() {
  LevelProcessSwitches().Install(std::make_unique<DefaultFlowSwitches>());
  LevelUiServices().Install(std::make_unique<HeadlessLevelUi>());
  LevelScreenServices().Install(std::make_unique<NoLevelScreen>());
  LevelHomeServices().Install(std::make_unique<ClassicHomeQueue>());
  AdServices().Install(std::make_unique<NoAds>());
  RewardServices().Install(std::make_unique<NoRewards>());
  SkinServices().Install(std::make_unique<NoSkins>());
  ActivityServices().Install(std::make_unique<NoActivities>());
  PuzzleServices().Install(std::make_unique<NoPuzzles>());
}

// 500 rows of 8 colours drawn from 1..12 (colours 11 and 12 in every row, so
// a rule for colour 1 or 2 also matches them by substring).
EndlessLevelControl& ModeWithRows(int rows) {
  // The mode is a singleton, so rows from an earlier call are cleared before ids 1 to rows are
  // added.
  auto* mode = EndlessLevelControl::I();
  mode->dicLevel.Clear();
  for (int id = 1; id <= rows; ++id) {
    LevelConfig row;
    row.id = id;
    row.cupWaterNum = 4;
    for (int t = 0; t < 8; ++t) {
      std::string tube;
      // Row 1 begins with the tube "2/7/12/5". Ids twelve apart give identical tubes, since
      // everything is taken modulo 12.
      for (int k = 0; k < 4; ++k) tube += (k ? "/" : "") + std::to_string((id + t * 3 + k * 5) % 12 + 1);
      row.waters.push_back(tube);
    }
    row.waters.push_back("#");
    row.waters.push_back("#");
    mode->dicLevel.Add(row);
  }
  // Must follow the filling of dicLevel, because the pools below are copied from levelConfigs.
  mode->InitLevelConfigs();
  auto& cfg = ConfigMgr::Instance();
  // These pools live in another singleton that the benchmarks do not reset; without clearing, a
  // second call with 500 rows would leave 1000 in the normal pool.
  cfg.normalLevelConfigsInEndless.clear();
  cfg.initLevelConfigsInEndless.clear();
  cfg.fifLevelConfigsInEndless.clear();
  for (const auto& [id, row] : mode->levelConfigs) cfg.normalLevelConfigsInEndless.push_back(row);
  // Needs the row with id 1, so rows must be at least 1. The fif pool stays empty.
  cfg.initLevelConfigsInEndless.push_back(mode->levelConfigs.at(1));
  return *mode;
}

void BM_EndlessPick(benchmark::State& state) {
  InstallDesktop();
  auto& mode = ModeWithRows(static_cast<int>(state.range(0)));
  mode.colourUnlockList.clear();
  // Every rule has the same first value, 1 << 30 or 1073741824, and its own colour from 1 to 10.
  for (int c = 1; c <= 10; ++c) mode.colourUnlockList.emplace_back(1 << 30, c);
  for (auto _ : state) {
    // Emptied inside the timed loop so that each pass picks afresh instead of starting from the
    // previous pick.
    mode.NextLevelDatas().clear();
    mode.RefreshNextLevelData();
    benchmark::DoNotOptimize(mode.CurUseLevelIndex());
  }
  EndlessLevelControl::ResetInstance();
  LevelControl::ResetInstance();
}
BENCHMARK(BM_EndlessPick)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_IncomingTubeDelivery(benchmark::State& state) {
  InstallDesktop();
  auto& mode = ModeWithRows(20);
  CoreLevelBoard board;
  LevelControl::I()->board = &board;
  std::vector<std::string> tubes;
  // Three colours a tube on a board built with 4: tube 0 is "1/4/7", tube 9 is "10/3/6".
  for (int i = 0; i < 20; ++i)
    tubes.push_back(std::to_string(i % 10 + 1) + "/" + std::to_string((i + 3) % 10 + 1) + "/" +
                    std::to_string((i + 6) % 10 + 1));
  board.BuildTubes(tubes, 4);
  std::vector<std::string> pending;
  // Twelve candidates of two colours, from "1/6" to "12/5". Colours 11 and 12 occur here but not
  // on the board.
  for (int i = 0; i < 12; ++i) pending.push_back(std::to_string(i % 12 + 1) + "/" + std::to_string((i + 5) % 12 + 1));
  for (auto _ : state) {
    // The list and its count are restored before each call, so every choice is made among the same
    // twelve; the copy is part of the measured time.
    mode.NextLevelDatas() = pending;
    mode.Run().nextLevelCupInitNum = static_cast<int>(pending.size());
    benchmark::DoNotOptimize(mode.GetNextLevelData());
  }
  // The board is a local, so the pointer is dropped before the singletons are reset.
  LevelControl::I()->board = nullptr;
  EndlessLevelControl::ResetInstance();
  LevelControl::ResetInstance();
}
BENCHMARK(BM_IncomingTubeDelivery)->Unit(benchmark::kMicrosecond);

}  // namespace
