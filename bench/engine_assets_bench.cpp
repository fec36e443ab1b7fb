// deps: engine
// Bundle open and asset lookup cost for a bundle of many small assets, and the
// cost of building a screen-sized template.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "engine/core/GameObject.h"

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

}  // namespace
