// deps: ui
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/host/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "framework/services/TestResets.h"
#include "engine/render/DrawList.h"
#include "ui/effects/TextVerticalGradient.h"
#include "ui/widgets/DynamicItemPool.h"
#include "ui/widgets/ImageText.h"
#include "ui/widgets/DynamicList.h"

namespace {

using namespace GameFramework;

// Measures a recycling list under steady scrolling and two kinds of decorated text under repeated
// drawing. Each benchmark resets the engine, builds a canvas of 720 x 1280 with Box, and resets
// everything again at the end, so none depends on what ran before it. The list is driven by whole
// engine steps, while the texts go straight to BuildDrawList, with a draw list that is cleared and
// used again.
struct Row {
  int value = 0;
};

class RowItem : public BaseItem, public IDynamicRender {
 public:
  // The any must hold exactly a shared_ptr<Row>, the type the data list is filled with; any other
  // type makes any_cast throw.
  void OnRenderer(const std::any& data) override { shown = std::any_cast<std::shared_ptr<Row>>(data)->value; }
  int shown = -1;
};

engine::RectTransform* Box(const char* name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 anchor) {
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
  auto* rt = static_cast<engine::RectTransform*>(&go->transform());
  // With both anchors on one point the size delta is the box's full size, whatever the parent
  // measures. {0, 1} pins the box by its top left corner, {0.5, 0.5} by its centre.
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(anchor);
  rt->SetSizeDelta(size);
  return rt;
}

// A list of 10,000 rows of 100 in a 720 x 1280 view, scrolled down by 40
// units a frame for 600 frames (one iteration).
void BM_RecyclingList10000Scrolled600Frames(benchmark::State& state) {
  engine::ResetForTests();
  engine::Debug::SetConsoleEnabled(false);
  engine::Engine::Init({});
  engine::Screen::SetResolution(720, 1280);
  auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* view = Box("View", &canvas->transform(), {720, 1280}, {0.5f, 0.5f});
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  auto* content = Box("Content", view, {720, 0}, {0, 1});
  scroll->SetContent(content);
  auto* prefab = &Box("Row", nullptr, {720, 100}, {0, 1})->gameObject();
  auto* list = content->gameObject().AddComponent<DynamicList>();
  list->mScrollRect = scroll;
  list->prefabItem = prefab;
  engine::UISystem::Instance().UpdateLayout();
  list->InitRendererList<RowItem>();
  auto data = std::make_shared<DynamicDataList<Row>>();
  for (int i = 0; i < 10000; ++i) data->items.push_back(std::make_shared<Row>(Row{i}));
  list->SetDataProvider(data);
  for (auto _ : state) {
    content->SetAnchoredPosition({0, 0});
    for (int f = 0; f < 600; ++f) {
      // The content hangs from its top edge, so a growing y moves it up and brings lower rows into
      // view. A new row is due every 2.5 frames, and the last frame stands at 599 * 40 = 23,960
      // units.
      content->SetAnchoredPosition({0, 40.0f * f});
      list->SetDirty();
      engine::Engine::Step(1.0 / 60.0);
    }
    // Integer division gives 239, the row at the top edge of the view after the last frame.
    benchmark::DoNotOptimize(list->GetItem(599 * 40 / 100));
  }
  // Rate and invert together give seconds per frame: one iteration of 1.2 s over 600 frames shows
  // as 2 ms.
  state.counters["frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * 600,
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // Read before the resets below take the scene down. A count far under 10,000 shows that rows are
  // being recycled.
  state.counters["objects_alive"] = static_cast<double>(content->childCount());
  state.counters["rows_spawned"] = static_cast<double>(list->spawnedCount());
  TestResets::RunAll();
  engine::ResetForTests();
}


engine::RectTransform* TextCanvas() {
  engine::ResetForTests();
  engine::Debug::SetConsoleEnabled(false);
  engine::Engine::Init({});
  engine::Screen::SetResolution(720, 1280);
  auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
  canvas->AddComponent<engine::Canvas>();
  return Box("Text", &canvas->transform(), {680, 1200}, {0.5f, 0.5f});
}

// A rich text with 20 inline images set afresh and drawn (one iteration).
void BM_RichText20ImagesRebuilt(benchmark::State& state) {
  auto* rt = TextCanvas();
  // Declared ahead of the sprites, which refer to it, so it is destroyed after them.
  engine::Texture2D tex(8, 8, "tex");
  std::vector<std::unique_ptr<engine::Sprite>> sprites;
  for (int i = 0; i < 20; ++i)
    sprites.push_back(std::make_unique<engine::Sprite>("s" + std::to_string(i), engine::Ref<engine::Texture2D>(&tex),
                                                       engine::Rect(0, 0, 8, 8)));
  // Drops the leading letter and reads the number, so "s7" gives sprite 7; the modulo keeps the
  // index within the 20 sprites. A name without digits after its first letter makes stoi throw.
  ImageText::funLoadSprite = [&](const std::string& n) { return sprites[std::stoi(n.substr(1)) % 20].get(); };
  auto* text = rt->gameObject().AddComponent<ImageText>();
  text->SetFontSize(32);
  std::string a, b;
  for (int i = 0; i < 20; ++i) {
    a += "coin " + ImageText::GetImageText("s" + std::to_string(i), 40) + " ";
    // Runs through the images backwards, s19 first, so the two texts differ in words and in image
    // order, and each SetText in the loop brings a real change.
    b += "gem " + ImageText::GetImageText("s" + std::to_string(19 - i), 40) + " ";
  }
  engine::DrawList list;
  bool flip = false;
  for (auto _ : state) {
    text->SetText((flip = !flip) ? a : b);
    list.Clear();
    engine::UISystem::Instance().BuildDrawList(list);
    benchmark::DoNotOptimize(list.Meshes().size());
  }
  // The loader is a static that captures the local sprites by reference, so it must be cleared
  // before this function returns.
  ImageText::funLoadSprite = nullptr;
  TestResets::RunAll();
  engine::ResetForTests();
}

// A 200-character text under the two-colour gradient, laid out and drawn.
void BM_GradientText200Chars(benchmark::State& state) {
  auto* rt = TextCanvas();
  auto* text = rt->gameObject().AddComponent<engine::Text>();
  text->SetFontSize(32);
  rt->gameObject().AddComponent<TextVerticalGradientTwoColor>();
  std::string s;
  for (int i = 0; i < 200; ++i) s += static_cast<char>('a' + i % 26);
  // Set once, before the timing, so the passes draw an unchanged text, unlike the rich text above.
  text->SetText(s);
  engine::DrawList list;
  for (auto _ : state) {
    list.Clear();
    engine::UISystem::Instance().BuildDrawList(list);
    benchmark::DoNotOptimize(list.Meshes().size());
  }
  TestResets::RunAll();
  engine::ResetForTests();
}

BENCHMARK(BM_RichText20ImagesRebuilt);
BENCHMARK(BM_GradientText200Chars);
}  // namespace

BENCHMARK(BM_RecyclingList10000Scrolled600Frames)->Unit(benchmark::kMillisecond);
