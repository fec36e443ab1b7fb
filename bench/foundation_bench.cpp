// deps: game_foundation
// Start-up table load and data-manager saves.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/SaveFolder.h"
#include "framework/settings/AppSetting.h"
#include "framework/files/GamePath.h"
#include "framework/services/TestResets.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/config/ConfigRead.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/EncryptedFileHelper.h"

namespace {

// The shipped configuration tables.
const std::string kConfigDir =
    (std::filesystem::path(TOLVANE_BENCH_SOURCE_DIR) / "content/Tolvane/data/config").string();

// Every shipped table into a fresh manager, as at start-up.
void BM_LoadShippedTables(benchmark::State& state) {
  GameFramework::AppSetting::SetEPlatformType(GameFramework::EReleasePlatform::RPGoogle);
  for (auto _ : state) {
    // The resets are part of each timed pass; without them a later pass would meet the managers
    // the previous one had filled.
    GameFramework::TestResets::Run("ConfigRead");
    GameFramework::TestResets::Run("ConfigMgr");
    auto& m = Tolvane::ConfigMgr::Instance();
    // The manager takes ownership of the source, so each pass makes a new one. It is set before
    // Initialize so the load has a folder to read from.
    m.SetConfigABRes(std::make_unique<GameFramework::FolderConfigSource>(kConfigDir));
    m.Initialize();
    benchmark::DoNotOptimize(m.dicLevel.Count());
  }
}
BENCHMARK(BM_LoadShippedTables)->Unit(benchmark::kMillisecond);

// The main level table (the biggest shipped text) from its text to rows.
void BM_ParseLevelTable(benchmark::State& state) {
  std::ifstream in(kConfigDir + "/LevelConfig.json", std::ios::binary);
  // The extra parentheses round the first argument keep this from being parsed as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  bool odd = false;
  for (auto _ : state) {
    // Not the text of the last read, which is remembered.
    odd = !odd;
    // Trailing white space changes the text but not the JSON, so both forms give the same rows.
    // Passes alternate, beginning with the longer form, and the copy is part of the timed work.
    const std::string copy = odd ? text + " " : text;
    auto rows = GameFramework::ConfigRead::RowsOf<Tolvane::LevelConfig>(copy, '{', "LevelConfig");
    benchmark::DoNotOptimize(rows);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseLevelTable)->Unit(benchmark::kMillisecond);

// The smallest manager that can save: OnSave turns the record into text and leaves the rest to the
// base class. The record is public so the benchmark can fill it directly, and OnInit loads nothing
// over it.
class RecordManager : public GameFramework::DataManagerBase {
 public:
  void OnInit() override {}
  void OnSave() override { SaveLocalData(record.dump()); }
  void OnRelease() override {}
  nlohmann::json record;
};

// One save: the record to JSON, enciphered, written through the temp file.
void BM_SaveRecord(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "tolvane-foundation-bench";
  std::filesystem::create_directories(dir);
  // The data path is set before the GamePath reset, so that paths worked out afterwards start from
  // the bench folder.
  GameFramework::AppSetting::SetEngineDataPath((dir / "app").string());
  GameFramework::TestResets::Run("GamePath");
  GameFramework::AppSetting::SetMineGameName("Tolvane");
  // Registration is finished before the pool is initialised, so RecordManager is known when
  // GetModel asks for it.
  GameFramework::DataManagerPool::ClearTypes();
  GameFramework::DataManagerPool::RegisterType<RecordManager>("RecordManager", GameFramework::ModelRegister("Tolvane", false));
  GameFramework::TestResets::Run("DataManagerPool");
  auto& pool = GameFramework::DataManagerPool::Instance();
  pool.OnInit();
  auto* manager = pool.GetModel<RecordManager>();
  const int entries = static_cast<int>(state.range(0));
  manager->record = {{"CurLevelIndex", 57}, {"coinNum", 1830}, {"isFirstEnterGame", false}, {"curFirstTimeSpan", 1767225600000}};
  // The reference is to the array inside the record, not to a copy, so the pushes below fill the
  // record itself. With 20 entries the values run 1, 4, 7 up to 58.
  auto& list = manager->record["HaveOnceComplete"] = nlohmann::json::array();
  for (int i = 0; i < entries; ++i) list.push_back(i * 3 + 1);
  for (auto _ : state) manager->OnSave();
  // Throughput is counted in bytes of JSON text. The record is read here, before OnRelease,
  // because the manager belongs to the pool.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(manager->record.dump().size()));
  pool.OnRelease();
  GameFramework::DataManagerPool::ClearTypes();
  RemoveSaveFolder(dir);
}
BENCHMARK(BM_SaveRecord)->Arg(20)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
