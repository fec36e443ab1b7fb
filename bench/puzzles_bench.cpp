// deps: game_meta
// Picture puzzles: laying out the 49 pieces of a 7 x 7 page (size, place and
// picture window of each), drawing a 7 x 7 page while its pieces arrive (one
// per two frames; goal: no frame over 2 ms) and at rest (goal: under 0.5 ms a
// frame), and reading and writing the saved chapter lines of a full
// collection (49-piece chapters) and of the diamond puzzle. Making the 16
// piece shapes (masks and outlines), which the online chapter screen does in
// its opening frame: goal 2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITypes.h"
#include "game/foundation/pictures/LoadSpriteCtrl.h"
#include "game/meta/puzzles/collection/SpuzzleLevelControl.h"
#include "game/meta/puzzles/views/BlockTexture.h"
#include "game/meta/puzzles/views/SPBlockItem.h"
#include "ui/install/UIFrameworkTypes.h"

#include "game/meta/puzzles/collection/SpuzzleCodecs.h"
#include "game/meta/puzzles/diamond/DiamondSpuzzleData.h"
#include "game/meta/puzzles/views/PieceGeometry.h"

namespace {

using namespace Tolvane;

// Shapes of the shape table by number: a plain cell or one with tabs.
void LayOutPage(benchmark::State& state) {
  const int side = 7;
  const auto types = PieceGeometry::BlockTypes(side);
  for (auto _ : state) {
    float sum = 0;
    for (int n = 0; n < side * side; ++n) {
      const int i = n / side, j = n % side, shape = types[static_cast<size_t>(n)];
      const int out = shape % 4;
      const float tw = out == 0 || out == 2 ? 155.f : 120.f, th = out == 1 || out == 2 ? 155.f : 120.f;
      const PieceRect r = PieceGeometry::SetBlockRect(side, i, j, out, tw, th);
      sum += PieceGeometry::BlockWindow(side, i, j, out, r).endU;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(LayOutPage);

// The piece shapes as the first chapter page asks for them.
void MakePieceShapes(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(BlockTexture::Make());
  state.counters["ratio_to_goal"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * 2e-3, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(MakePieceShapes)->Unit(benchmark::kMillisecond);

// A 7 x 7 page of real pieces on a canvas, its picture ready: pieces made
// from the shipped piece layout, laid, masked and drawn into a draw list.
struct PageStage {
  std::unique_ptr<engine::ObjectTemplate> tpl;
  std::unique_ptr<engine::Texture2D> picture = std::make_unique<engine::Texture2D>(756, 756, "picture");
  std::shared_ptr<ChapterData_S> chapter = std::make_shared<ChapterData_S>();
  engine::GameObject* root = nullptr;
  engine::Transform* page = nullptr;
  std::vector<std::unique_ptr<SPBlockItem>> pieces;
  engine::DrawList list;

  PageStage() {
    engine::RegisterUITypes();
    GameFramework::RegisterUIFrameworkTypes();
    std::ifstream in(std::string(TOLVANE_BENCH_SOURCE_DIR) + "/content/Tolvane/UI/MainMenu/items/SPBlockItem.prefab.json");
    tpl = engine::ObjectTemplate::FromJson("SPBlockItem", std::string(std::istreambuf_iterator<char>(in), {}));
    SpuzzleLevelControl::I()->Pictures().loadTexture = [this](const std::string&, auto done) { done(picture.get()); };
    BlockTexture::Shared();  // made while the game starts, before any page
    chapter->LevelNum = 49;
    chapter->showTexName = "picture";
    chapter->spuzzleLevelDataRecords.assign(49, {});
    for (size_t k = 0; k < 49; k += 2) chapter->spuzzleLevelDataRecords[k].isCom = true;
    engine::Screen::SetResolution(720, 1280);
    root = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    root->AddComponent<engine::Canvas>();
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("01", &root->transform());
    page = &go->transform();
  }
  ~PageStage() {
    pieces.clear();
    engine::Object::DestroyImmediate(root);
  }
  void AddPiece() {
    const int n = static_cast<int>(pieces.size());
    auto* go = tpl->Instantiate(page);
    pieces.push_back(std::make_unique<SPBlockItem>());
    pieces.back()->InstantiateNoNewItem(go);
    const int shape = PieceGeometry::BlockTypes(7)[static_cast<size_t>(n)];
    pieces.back()->SetData(n / 7, n % 7, 7, *BlockTexture::Shared().Shape(shape), chapter);
  }
  void Frame() {
    engine::UISystem::Instance().UpdateLayout();
    engine::UISystem::Instance().BuildDrawList(list);
  }
};

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Each page build's worst frame; the median of them is the figure to hold
// under 2 ms (a shared machine adds the odd spike, reported apart).
void SevenBySevenPageArriving(benchmark::State& state) {
  std::vector<double> worstOfPage;
  double total = 0;
  int frames = 0;
  for (auto _ : state) {
    PageStage stage;
    double worst = 0;
    for (int f = 0; f < 98; ++f) {
      const auto t0 = std::chrono::steady_clock::now();
      if (f % 2 == 1) stage.AddPiece();
      stage.Frame();
      const double ms = Ms(std::chrono::steady_clock::now() - t0);
      worst = std::max(worst, ms);
      total += ms;
      ++frames;
    }
    worstOfPage.push_back(worst);
  }
  std::sort(worstOfPage.begin(), worstOfPage.end());
  state.counters["worst_frame_ms_median"] = worstOfPage.empty() ? 0 : worstOfPage[worstOfPage.size() / 2];
  state.counters["worst_frame_ms_max"] = worstOfPage.empty() ? 0 : worstOfPage.back();
  state.counters["mean_frame_ms"] = frames ? total / frames : 0;
}
BENCHMARK(SevenBySevenPageArriving)->Unit(benchmark::kMillisecond);

void SevenBySevenPageAtRest(benchmark::State& state) {
  PageStage stage;
  for (int n = 0; n < 49; ++n) stage.AddPiece();
  stage.Frame();
  for (auto _ : state) stage.Frame();
}
BENCHMARK(SevenBySevenPageAtRest)->Unit(benchmark::kMicrosecond);

std::vector<std::string> CollectionLines(int chapters) {
  UnlockSpuzzleRecord out({});
  for (int c = 0; c < chapters; ++c) {
    ChapterData_S ch;
    ch.spuzzleIndex = c + 1;
    ch.acticityNameKey = "SpuzzleAct_1";
    ch.tolvaneNameKey = "SpuzzleChapter_" + std::to_string(c + 1);
    ch.showTexName = "spuzzle_0" + std::to_string(c + 1);
    for (int p = 0; p < 49; ++p) {
      ch.spuzzleLevelDataRecords.push_back({100 + p, p % 3, p % 2 == 0});
      ch.reportLevelIndex.push_back(c * 49 + p + 1);
    }
    out.Chapters().push_back(ch);
  }
  out.SaveDataInfos();
  return out.Strings();
}

void ReadAndWriteCollection(benchmark::State& state) {
  const auto lines = CollectionLines(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    UnlockSpuzzleRecord r(lines);
    r.ReadDataInfos();
    r.SaveDataInfos();
    benchmark::DoNotOptimize(r.Strings().size());
  }
}
BENCHMARK(ReadAndWriteCollection)->Arg(6)->Arg(60);

void ReadAndWriteDiamondChapters(benchmark::State& state) {
  std::vector<std::string> lines;
  for (int c = 0; c < state.range(0); ++c)
    lines.push_back("1+" + std::to_string(c) + "+WorldSp_1+WorldSpD_1+world_icon_1+world_1+49+15+1/5/9/20/33/48");
  for (auto _ : state) {
    DiamondSpuzzleParser p(lines);
    p.ReadDataInfos();
    p.SaveDataInfos();
    benchmark::DoNotOptimize(p.Strings().size());
  }
}
BENCHMARK(ReadAndWriteDiamondChapters)->Arg(3)->Arg(30);

}  // namespace

BENCHMARK_MAIN();
