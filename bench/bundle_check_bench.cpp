// deps: resources
// The first start's shipped-bundle check over a folder shaped like the game's
// own (343 bundles, 7.6 MB, a few large ones): the check right after the
// digests' threads start (all reading still to do), and the check once they
// are done (what is left on the start's frame: each file looked at, the
// record written). Compare CPU time as well as wall time on a loaded machine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "framework/ciphers/MD5Utils.h"
#include "framework/files/FileManager.h"
#include "resources/PatchManifest.h"
#include "resources/ShippedBundleCheck.h"

namespace fs = std::filesystem;
using namespace GameFramework;

namespace {

struct Folder {
  fs::path root = fs::temp_directory_path() / "tolvane-bundle-check-bench";
  std::string folder = (root / "Android" / "tolvane").string() + "/";
  std::string record = (root / "data" / ShippedBundleCheck::kRecordName).string();
  std::string list = "1|bench";

  Folder() {
    fs::remove_all(root);
    fs::create_directories(root / "data");
    for (int i = 0; i < 343; ++i) {
      const std::string sub = i % 4 == 0 ? "ui/" : i % 4 == 1 ? "uiatlas/" : "materials/";
      fs::create_directories(folder + sub);
      std::string bytes(i < 8 ? 400000 : 9000 + (i * 7919) % 9000, static_cast<char>('a' + i % 26));
      bytes[0] = static_cast<char>(i);
      const std::string name = sub + "b" + std::to_string(i) + ".pak3d";
      std::ofstream(folder + name, std::ios::binary) << bytes;
      list += "\nb" + std::to_string(i) + ".ab|" + name + "|" + MD5Utils::MD5Bytes(bytes.data(), bytes.size()) + "|" +
              std::to_string(bytes.size()) + "|1";
    }
    // Shipped bundles are old: only files at rest are kept in the record.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  }
  ~Folder() { fs::remove_all(root); }
  // A first start: no record yet.
  void Forget() {
    Tools::FileManager::Instance().Flush();
    fs::remove(record);
  }
};

void BM_FirstStartCheckRightAfterLaunch(benchmark::State& state) {
  Folder f;
  const PatchManifest list(f.list);
  for (auto _ : state) {
    state.PauseTiming();
    f.Forget();
    state.ResumeTiming();
    ShippedBundleCheck::TakeDigestsAhead(f.folder, f.record);
    if (ShippedBundleCheck::CheckFiles(list, f.folder, f.record)) state.SkipWithError("a bundle failed");
  }
}
BENCHMARK(BM_FirstStartCheckRightAfterLaunch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_FirstStartCheckWithDigestsTaken(benchmark::State& state) {
  Folder f;
  const PatchManifest list(f.list);
  for (auto _ : state) {
    state.PauseTiming();
    f.Forget();
    ShippedBundleCheck::TakeDigestsAhead(f.folder, f.record);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    state.ResumeTiming();
    if (ShippedBundleCheck::CheckFiles(list, f.folder, f.record)) state.SkipWithError("a bundle failed");
  }
}
BENCHMARK(BM_FirstStartCheckWithDigestsTaken)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
