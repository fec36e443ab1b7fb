// deps: resources
// Bundle manager and resources module costs: loading 1,000 bundles with five
// dependencies each, and one frame with 100 loads in flight.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetBundleWriter.h"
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

constexpr int kBundles = 1000;
constexpr int kDeps = 5;

struct World {
  std::unique_ptr<engine::AssetBundleManifest> manifest;
  ResourcesModule* rm = nullptr;
  std::string list;

  World() {
    fs::path root = fs::temp_directory_path() / "tolvane-resources-bench";
    fs::path dir = root / "sa" / "Android" / "Tolvane";
    manifest = std::make_unique<engine::AssetBundleManifest>();
    list = "1|bench";
    bool fresh = !fs::exists(dir / "b999.pak3d");
    fs::create_directories(dir);
    for (int i = 0; i < kBundles; ++i) {
      std::string name = "b" + std::to_string(i) + ".pak3d";
      std::vector<std::string> deps;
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
    AssetBundleManager::ResetForTests();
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
    for (int i = 0; i < 100; ++i) w.rm->LoadAsset("b" + std::to_string(i * 7), nullptr);
    w.rm->Update(0, 0);  // 100 bundle routines (and their dependencies) now in flight
    state.ResumeTiming();
    engine::Engine::Step();
    w.rm->Update(0, 0);
  }
}
BENCHMARK(BM_FrameWithHundredLoadsInFlight)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
