// deps: ui
// Bundle open and asset lookup cost for a bundle of many small assets, the
// cost of building a screen-sized template, and of building the shipped title
// and hub layouts out of the built bundles (their atlases loaded).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/settings/AppSetting.h"
#include "ui/install/UIFrameworkTypes.h"

namespace {

std::vector<std::uint8_t> ManyAssets(int n) {
  engine::AssetBundleWriter w("bench/many.pak3d");
  for (int i = 0; i < n; ++i) {
    w.AddAsset("Assets/Config/Table" + std::to_string(i) + ".json", "TextAsset",
               std::string("{\"Datas\":[{\"id\":") + std::to_string(i) + "}]}");
  }
  std::vector<std::uint8_t> out;
  w.Build(out);
  return out;
}

void BM_OpenBundleAndLoadEveryAsset(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  const int n = static_cast<int>(state.range(0));
  auto bytes = ManyAssets(n);
  for (auto _ : state) {
    engine::AssetBundle* b = engine::AssetBundle::LoadFromMemory(bytes);
    for (int i = 0; i < n; i += 7) benchmark::DoNotOptimize(b->LoadAsset("Table" + std::to_string(i)));
    b->Unload(true);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_OpenBundleAndLoadEveryAsset)->Arg(100)->Arg(1000);

std::string Screen(int rows) {
  std::string s = R"({"name":"Screen","rect":"stretch","children":[)";
  for (int i = 0; i < rows; ++i) {
    if (i) s += ",";
    s += R"({"name":"Row)" + std::to_string(i) +
         R"(","rect":{"preset":"top","height":80,"y":)" + std::to_string(-80 * i) +
         R"(},"children":[{"name":"Icon","rect":{"preset":"left-center","width":60,"height":60}},)"
         R"({"name":"Label","rect":{"preset":"stretch","left":70}}]})";
  }
  return s + "]}";
}

void BM_InstantiateScreenTemplate(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  auto tpl = engine::ObjectTemplate::FromJson("Screen", Screen(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    engine::GameObject* g = tpl->Instantiate();
    benchmark::DoNotOptimize(g);
    engine::Object::DestroyImmediate(g);
  }
  state.SetItemsProcessed(state.iterations() * (1 + 3 * state.range(0)));
}
BENCHMARK(BM_InstantiateScreenTemplate)->Arg(10)->Arg(100);

// The built content the game ships (cmake builds it into the build folder).
std::string BuiltBundles() { return std::string(TOLVANE_BENCH_BINARY_DIR) + "/content/Android/tolvane/"; }
engine::AssetBundle* LoadBuilt(const std::string& path) {
  return engine::AssetBundle::LoadFromFile(path, 0, GameFramework::AppSetting::BundleOffset);
}

// Every atlas bundle and the layouts' own, loaded as the hub has them.
struct ShippedLayouts {
  std::vector<const engine::ObjectTemplate*> layouts;
  std::vector<engine::AssetBundle*> bundles;
  ShippedLayouts() {
    engine::Debug::SetConsoleEnabled(false);
    GameFramework::RegisterUIFrameworkTypes();
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(BuiltBundles() + "uiatlas", ec))
      if (engine::AssetBundle* b = LoadBuilt(e.path().string())) bundles.push_back(b);
    for (const char* name : {"ui/uiroot.prefab.pak3d", "ui/mainmenu/loadingui.prefab.pak3d",
                             "ui/mainmenu/homeui.prefab.pak3d", "ui/mainmenu/homemenuui.prefab.pak3d"}) {
      engine::AssetBundle* b = LoadBuilt(BuiltBundles() + name);
      if (!b) continue;
      bundles.push_back(b);
      for (const std::string& asset : b->GetAllAssetNames())
        if (auto* t = b->LoadAsset<engine::ObjectTemplate>(asset)) layouts.push_back(t);
    }
  }
  ~ShippedLayouts() {
    for (auto* b : bundles) b->Unload(true);
  }
};

// The UI root, the title and the hub's two screens built one after another
// (the first build, which cuts the atlases, is left out of the timing).
void BM_InstantiateShippedTitleAndHubLayouts(benchmark::State& state) {
  ShippedLayouts shipped;
  if (shipped.layouts.size() != 4) {
    state.SkipWithError("the built layout bundles are missing");
    return;
  }
  auto buildAll = [&] {
    engine::GameObject* root = shipped.layouts[0]->Instantiate();
    for (std::size_t i = 1; i < shipped.layouts.size(); ++i)
      benchmark::DoNotOptimize(shipped.layouts[i]->Instantiate(&root->transform()));
    engine::Object::DestroyImmediate(root);
    engine::LayoutRebuilder::RebuildPending();  // as the next frame would, so marks do not pile up
  };
  buildAll();
  for (auto _ : state) buildAll();
}
BENCHMARK(BM_InstantiateShippedTitleAndHubLayouts)->Unit(benchmark::kMicrosecond);

// Cutting the hub's atlas out of its bundle: the sheet read, its texture's
// bytes taken (pixels wait for first use), every sprite made.
void BM_LoadShippedHubAtlas(benchmark::State& state) {
  const std::string path = BuiltBundles() + "uiatlas/homemenuui.spriteatlas.pak3d";
  for (auto _ : state) {
    engine::AssetBundle* b = LoadBuilt(path);
    if (!b) {
      state.SkipWithError("the built atlas bundle is missing");
      return;
    }
    for (engine::Object* o : b->LoadAllAssets(engine::SpriteAtlas::kAssetType)) benchmark::DoNotOptimize(o);
    b->Unload(true);
  }
}
BENCHMARK(BM_LoadShippedHubAtlas)->Unit(benchmark::kMicrosecond);

}  // namespace
