// deps: game_level
// The booster row's per-frame work on a large board, and saves of the level record.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/SaveFolder.h"
#include "framework/files/GamePath.h"
#include "framework/settings/AppSetting.h"
#include "framework/services/TestResets.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/AccountServices.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"
#include "game/level/CoreLevelBoard.h"
#include "game/level/LevelControl.h"
#include "game/level/boosters/MainFunProps.h"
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

// Built during static initialisation from a macro fixed at compile time; BM_BoosterButtonFrame
// hands it to FolderConfigSource as the folder to read the config from.
const std::string kConfigDir =
    (std::filesystem::path(TOLVANE_BENCH_SOURCE_DIR) / "content/Tolvane/data/config").string();

// Stands in for the button view without drawing anything. DoNotOptimize keeps the compiler from
// discarding the state and mask values, so the machines' calls stay in the measurement.
struct Button : IPropButtonView {
  void RefreshCurItemState(ItemState s) override { benchmark::DoNotOptimize(s); }
  void SetMask(bool b) override { benchmark::DoNotOptimize(b); }
  void RefreshTipGuideAima() override {}
  void ForgetControl() override {}
};

// Gives each service slot a headless or do-nothing implementation and passes its ownership along.
// BM_BoosterButtonFrame calls it before touching the level singletons; BM_LevelDataSave runs
// without it.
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
  GameFramework::SaveLoginServices().Install(std::make_unique<GameFramework::NoLoginSaveServices>());
  GameFramework::CloudSaveServices().Install(std::make_unique<GameFramework::NoCloudSaveServices>());
}

// Points the save paths at a named folder under the system's temporary directory. An existing
// folder is accepted as it is, not emptied. The caller keeps the returned path and passes it to
// RemoveSaveFolder at its end.
std::filesystem::path SaveRoot(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(dir);
  // The data path is the "app" child, while the parent is returned, so the caller's cleanup covers
  // both.
  GameFramework::AppSetting::SetEngineDataPath((dir / "app").string());
  GameFramework::TestResets::Run("GamePath");
  GameFramework::AppSetting::SetMineGameName(GameIdentity::Name);
  return dir;
}

// One frame of the five booster buttons' machines on a 20-tube board.
void BM_BoosterButtonFrame(benchmark::State& state) {
  InstallDesktop();
  auto dir = SaveRoot("tolvane-level-bench-frame");
  auto& cfg = ConfigMgr::Instance();
  cfg.SetConfigABRes(std::make_unique<GameFramework::FolderConfigSource>(kConfigDir));
  cfg.Initialize();
  // The library may enter this function several times while it settles the iteration count, so the
  // registered types are cleared before they are added again. The pool is reset after
  // registration, and OnInit comes last.
  GameFramework::DataManagerPool::ClearTypes();
  RegisterLevelDataManagers();
  GameFramework::TestResets::Run("DataManagerPool");
  GameFramework::DataManagerPool::Instance().OnInit();
  LevelControl::I()->OnInit();
  auto& props = MainFunProps::Instance();
  props.CreateAll();
  CoreLevelBoard board;
  // The singleton borrows the address of a local, so it must be reset before this function
  // returns.
  LevelControl::I()->board = &board;
  std::vector<std::string> tubes;
  // Tube 0 is "1/5/3/1" and tube 17 is "9/4/2/9". The pattern repeats after nine tubes, so each of
  // the nine colours occurs eight times, enough for two tubes of four.
  for (int i = 0; i < 18; ++i) tubes.push_back(std::to_string(i % 9 + 1) + "/" + std::to_string((i + 4) % 9 + 1) + "/" +
                                               std::to_string((i + 2) % 9 + 1) + "/" + std::to_string(i % 9 + 1));
  tubes.push_back("#");
  tubes.push_back("#");
  board.BuildTubes(tubes, 4);
  Button buttons[5];
  int b = 0;
  // The prop types and the array must stay the same length, because b walks through buttons
  // without a bounds check.
  for (auto t : {ItemType::AddCup, ItemType::Revoca, ItemType::TipItem, ItemType::AddTap, ItemType::RearrItem})
    props.Get(t)->SetButton(&buttons[b++]);
  // The machines are not set back between iterations: each step of 1/60 s carries on from the
  // state the last one left.
  for (auto _ : state) props.Update(1.0f / 60.0f);
  // The props were given pointers to the local buttons, and LevelControl one to the board; both
  // are reset while those locals still exist.
  MainFunProps::Reset();
  LevelControl::ResetInstance();
  GameFramework::DataManagerPool::ClearTypes();
  RemoveSaveFolder(dir);
}
BENCHMARK(BM_BoosterButtonFrame)->Unit(benchmark::kMicrosecond);

// One save of the level record with n entries in each of its lists.
void BM_LevelDataSave(benchmark::State& state) {
  auto dir = SaveRoot("tolvane-level-bench-save");
  GameFramework::DataManagerPool::ClearTypes();
  RegisterLevelDataManagers();
  GameFramework::TestResets::Run("DataManagerPool");
  auto& pool = GameFramework::DataManagerPool::Instance();
  pool.OnInit();
  auto* manager = pool.GetModel<LevelManager>();
  const int n = static_cast<int>(state.range(0));
  auto& d = *manager->levelData;
  // Seven lists grow together, so n = 100 adds 700 entries and n = 10000 adds 70000.
  for (int i = 0; i < n; ++i) {
    d.oncePassLvs.push_back(i);
    d.ReplayAddCupLevels.push_back(i);
    d.shinmingLevelIndexs.push_back(i);
    d.alGetDiamongLevelIndexs.push_back(i);
    d.haveDiamondLevelIndexs.push_back(i);
    d.alGetGoldCoinLevelIndexs.push_back(i);
    d.haveGoldCoinLevelIndexs.push_back(i);
  }
  RestartTable restarts;
  // The second value cycles through 0 to 6: entry 8 is (8, 1).
  for (int i = 0; i < n; ++i) restarts.emplace_back(i, i % 7);
  // Only the address is handed over, so the table must outlive every save in the loop.
  manager->restartSource = &restarts;
  int i = 0;
  for (auto _ : state) {
    d.coinNum = ++i;  // a real change each time
    manager->OnSave();
  }
  // The length is taken once, after timing has stopped, and multiplied by the iterations. It must
  // be read before OnRelease, as d refers to the manager's own record.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(d.ToJson().size()));
  state.counters["bytes"] = static_cast<double>(d.ToJson().size());
  // Dropped before the pool is released, so nothing done there can reach the local table.
  manager->restartSource = nullptr;
  pool.OnRelease();
  GameFramework::DataManagerPool::ClearTypes();
  RemoveSaveFolder(dir);
}
// Two sizes a hundredfold apart show how the cost of a save grows with its lists.
BENCHMARK(BM_LevelDataSave)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
