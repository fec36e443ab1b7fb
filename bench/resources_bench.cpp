// deps: resources
// Bundle manager and resources module costs: loading 1,000 bundles with five
// dependencies each, one frame with 100 loads in flight, and the worst frame
// until those 100 loads have all arrived (goal: at most 2 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/settings/AppSetting.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourcesModule.h"
#include "resources/ResourcesRegistration.h"
#include "resources/StreamingBundleServices.h"
#include "framework/services/TestResets.h"

namespace fs = std::filesystem;
using namespace GameFramework;

namespace {

// Builds a ring of small bundles on disk once, then sets up the engine and the resources module
// around them afresh for each timed pass. W() hands the benchmarks one shared World, which owns
// the manifest and the patch list; Reset installs both into cleared global state and fetches rm
// again. A benchmark resets with the timer paused, queues its loads, then drives them with
// Engine::Step followed by the module's Update. Where arrivals matter, callbacks count them, and a
// cap of 400 frames ends a run in which some never come.
constexpr int kBundles = 1000;
constexpr int kDeps = 5;

struct World {
  // AssetBundleManager gets this as a raw pointer on each Reset, so it has to outlive the
  // manager's use of it; the static World in W() sees to that.
  std::unique_ptr<engine::AssetBundleManifest> manifest;
  ResourcesModule* rm = nullptr;
  std::string list;

  World() {
    fs::path root = fs::temp_directory_path() / "tolvane-resources-bench";
    fs::path dir = root / "sa" / "Android" / "Tolvane";
    manifest = std::make_unique<engine::AssetBundleManifest>();
    list = "1|bench";
    // The last bundle written serves as the mark of a finished set: a run cut short leaves no
    // b999.pak3d, and the next one writes all the files again. A change to what goes into the
    // bundles needs the old folder removed, or the old files stay in use.
    bool fresh = !fs::exists(dir / "b999.pak3d");
    fs::create_directories(dir);
    for (int i = 0; i < kBundles; ++i) {
      std::string name = "b" + std::to_string(i) + ".pak3d";
      std::vector<std::string> deps;
      // The modulo closes the ring: b0 needs b1 to b5, and b998 needs b999, b0, b1, b2 and b3. No
      // bundle is a leaf, so following dependencies from any one of them reaches all 1,000.
      for (int d = 1; d <= kDeps; ++d) deps.push_back("b" + std::to_string((i + d) % kBundles) + ".pak3d");
      if (fresh) {
        engine::AssetBundleWriter w(name);
        w.AddAsset("A" + std::to_string(i) + ".txt", "TextAsset", std::string("x"));
        w.WriteFile((dir / name).string());
      }
      manifest->AddBundle(name, "", engine::Hash128::Compute(std::vector<std::uint8_t>{1}), deps);
      list += "\n" + name + "|" + name + "|m|1|1";
    }
    Reset(root);
  }

  void Reset(const fs::path& root) {
    engine::ResetForTests();
    engine::Debug::SetConsoleEnabled(false);
    GameFramework::TestResets::Run("GameFrameEntry");
    GameFramework::TestResets::Run("CLog");
    CLog::SetIsShowLog(false);
    GameFramework::TestResets::Run("AppSetting");
    GameFramework::TestResets::Run("AssetBundleManager");
    // Comes after the resets by name and before GetModule below, so the module is fetched from the
    // new registrations. A pointer to the module taken before a Reset must not be used after it;
    // read w.rm again.
    RegisterResourceModules();
    engine::ApplicationSettings app;
    app.persistentDataPath = (root / "pd").string();
    app.streamingAssetsPath = (root / "sa").string();
    engine::Application::Configure(app);
    engine::Engine::EnsureSystems();
    AppSetting::SetMineGameName("Tolvane");
    auto service = std::make_shared<StreamingBundleServices>();
    service->ReadStreamingPatchManifest(list);
    AssetBundleManager::Initialize();
    AssetBundleManager::SetAssetBundleManifestObject(manifest.get());
    rm = GameFrameEntry::GetModule<ResourcesModule>();
    rm->bundleServices = service;
    rm->Init({});
  }
};

World& W() {
  static World w;
  return w;
}

void BM_LoadAllBundlesWithDependencies(benchmark::State& state) {
  // Fetched ahead of the loop, so writing the bundle files on a first run stays out of the
  // measured time.
  World& w = W();
  for (auto _ : state) {
    state.PauseTiming();
    w.Reset(fs::temp_directory_path() / "tolvane-resources-bench");
    state.ResumeTiming();
    int done = 0;
    for (int i = 0; i < kBundles; ++i)
      w.rm->LoadAsset("b" + std::to_string(i), [&](const ResourcesInfoPtr&) { ++done; });
    for (int f = 0; f < 400 && done < kBundles; ++f) {
      engine::Engine::Step();
      w.rm->Update(0, 0);
    }
    if (done != kBundles) state.SkipWithError("not every bundle loaded");
  }
  state.SetItemsProcessed(state.iterations() * kBundles);
}
BENCHMARK(BM_LoadAllBundlesWithDependencies)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FrameWithHundredLoadsInFlight(benchmark::State& state) {
  World& w = W();
  for (auto _ : state) {
    state.PauseTiming();
    w.Reset(fs::temp_directory_path() / "tolvane-resources-bench");
    // The step of 7 keeps the direct dependencies of the loads apart: b0 brings b1 to b5, b7
    // brings b8 to b12, up to b693 with b694 to b698. That makes 600 different bundles before
    // dependencies of dependencies are counted.
    for (int i = 0; i < 100; ++i) w.rm->LoadAsset("b" + std::to_string(i * 7), nullptr);
    w.rm->Update(0, 0);  // 100 bundle routines (and their dependencies) now in flight
    state.ResumeTiming();
    engine::Engine::Step();
    w.rm->Update(0, 0);
  }
}
BENCHMARK(BM_FrameWithHundredLoadsInFlight)->Unit(benchmark::kMicrosecond)->Iterations(20);

// The asset store spreads the loads over frames: every frame until each of
// the 100 callers has its load, and the worst of them. (The store runs its
// jobs in the order queued; the callers' answers follow their dependencies:
// the first load's chain reaches every bundle, so it is answered last.)
// The argument is the store's jobs per frame (0: every queued job in one frame).
double ThreadCpuMs() {
  // Counts the calling thread's processor time, so waits and work on other threads are left out. 0
  // s and 2,500,000 ns give 2.5 ms.
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_WorstFrameUntilHundredLoadsArrive(benchmark::State& state) {
  World& w = W();
  double worstMs = 0, worstCpuMs = 0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w.Reset(fs::temp_directory_path() / "tolvane-resources-bench");
    // Set after the reset and before the first load is queued, so one budget holds for the whole
    // pass.
    engine::AssetStore::SetJobsPerFrame(static_cast<int>(state.range(0)));
    std::vector<int> order;
    for (int i = 0; i < 100; ++i)
      w.rm->LoadAsset("b" + std::to_string(i * 7), [&order, i](const ResourcesInfoPtr&) { order.push_back(i); });
    w.rm->Update(0, 0);
    state.ResumeTiming();
    int f = 0;
    for (; f < 400 && order.size() < 100; ++f) {
      const auto t0 = std::chrono::steady_clock::now();
      // Both clocks span the same Step and Update. A wall time far above the processor time points
      // to waiting or to other work on the machine rather than to the cost of the loads.
      const double c0 = ThreadCpuMs();
      engine::Engine::Step();
      w.rm->Update(0, 0);
      worstMs = std::max(worstMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      worstCpuMs = std::max(worstCpuMs, ThreadCpuMs() - c0);
    }
    frames = std::max(frames, f);
    if (order.size() != 100) {
      state.SkipWithError("not every load arrived");
      return;
    }
  }
  // These are maxima over all the iterations, not averages, so one slow frame in one pass sets the
  // figure.
  state.counters["worst_frame_ms"] = worstMs;
  state.counters["worst_frame_cpu_ms"] = worstCpuMs;
  state.counters["frames"] = frames;
}
BENCHMARK(BM_WorstFrameUntilHundredLoadsArrive)
    ->Arg(engine::AssetStore::kJobsPerFrame)
    ->Arg(0)
    ->ArgName("jobs_per_frame")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
