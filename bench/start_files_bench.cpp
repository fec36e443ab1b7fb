// deps: platform framework engine
// The file work a start does on the main thread: bundles read from disk at an
// offset, report lines appended one by one, and small saved files read back.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SaveFolder.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/core/Debug.h"
#include "framework/files/FileManager.h"
#include "platform/ReportLog.h"

namespace {

namespace fs = std::filesystem;

// Times three kinds of small file work in a temporary folder named after the process id. BenchDir
// makes a subfolder for the benchmark that asks, and that benchmark removes the whole process
// folder, the subfolder's parent, when it ends. Since each one creates its folder anew before use,
// they can run in any order, but not at the same time within one process.
fs::path BenchDir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("tolvane-start-files-bench-" + std::to_string(::getpid())) / name;
  fs::create_directories(d);
  return d;
}

// A bundle of one large texture-sized payload behind a 512-byte header, as shipped.
void BM_LoadBundleFromFile(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  const fs::path dir = BenchDir("bundle");
  const std::string path = (dir / "atlas.pak3d").string();
  engine::AssetBundleWriter w("bench/atlas.pak3d");
  w.AddAsset("Assets/Atlas/sheet.bin", "TextAsset", std::string(static_cast<std::size_t>(state.range(0)), 'p'));
  // The 512 filler bytes written here must match the offset of 512 given to LoadFromFile below,
  // which is where the bundle proper starts.
  w.WriteFile(path, std::vector<std::uint8_t>(512, 0xA5));
  for (auto _ : state) {
    engine::AssetBundle* b = engine::AssetBundle::LoadFromFile(path, 0, 512);
    if (!b) {
      state.SkipWithError("bundle did not load");
      // The loop has to be left after SkipWithError; break rather than return still reaches the
      // removal of the folder.
      break;
    }
    b->Unload(true);
  }
  // Counts the payload alone, without the header: 65,536 or 1,048,576 bytes a pass.
  state.SetBytesProcessed(state.iterations() * state.range(0));
  fs::remove_all(dir.parent_path());
}
BENCHMARK(BM_LoadBundleFromFile)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

void BM_AppendReportLine(benchmark::State& state) {
  const fs::path dir = BenchDir("reports");
  const std::string file = (dir / "reports.jsonl").string();
  const std::string line = "{\"call\":\"onNewEvent\",\"args\":[\"start_step\",{\"step\":\"home\",\"ms\":42}]}";
  for (auto _ : state) {
    // The file is not emptied between passes, so it grows by a line each time and later appends
    // meet a longer file.
    if (!platform::ReportLog::Append(file, line)) {
      state.SkipWithError("append failed");
      break;
    }
  }
  fs::remove_all(dir.parent_path());
}
BENCHMARK(BM_AppendReportLine)->Unit(benchmark::kMicrosecond);

void BM_ReadSavedFile(benchmark::State& state) {
  const fs::path dir = BenchDir("saves");
  const std::string present = (dir / "LevelManager.txt").string(), absent = (dir / "RevoItemManager.txt").string();
  // The unnamed stream closes at the end of this statement, so the 800 bytes are written out
  // before the first read.
  std::ofstream(present, std::ios::binary) << std::string(800, 's');
  auto& fm = GameFramework::Tools::FileManager::Instance();
  for (auto _ : state) {
    benchmark::DoNotOptimize(fm.ReadFileBytes(present));
    // This file is never created, so one pass costs a read that finds its file plus one that does
    // not.
    benchmark::DoNotOptimize(fm.ReadFileBytes(absent));
  }
  RemoveSaveFolder(dir.parent_path());
}
BENCHMARK(BM_ReadSavedFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
