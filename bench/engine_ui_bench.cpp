// deps: engine
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace engine;

// A screen like a level list: rows of a sliced panel with an icon, a filled
// progress bar and a label, inside a masked view; 500 widgets in all.
struct Screen500 {
  // Declared before the sprites because they refer to it: members are built in this order and
  // destroyed in reverse, so the texture outlives both sprites.
  std::unique_ptr<Texture2D> tex = std::make_unique<Texture2D>(64, 64, "atlas");
  std::unique_ptr<Sprite> panel =
      std::make_unique<Sprite>("panel", Ref<Texture2D>(tex.get()), Rect(0, 0, 32, 32), Vector2{0.5f, 0.5f}, 100,
                               Vector4{8, 8, 8, 8});
  std::unique_ptr<Sprite> icon = std::make_unique<Sprite>("icon", Ref<Texture2D>(tex.get()), Rect(32, 0, 32, 32));

  // Anchors and pivot sit at the parent's top-left corner, so callers give x and y as distances
  // right and down from it. The y is negated because positions grow upwards: row 2, at 10 + 40 =
  // 50, is stored as -50.
  template <class T>
  static T* Add(const char* name, Transform* parent, float x, float y, float w, float h) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = dynamic_cast<RectTransform*>(&go->transform());
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, -y});
    return go->AddComponent<T>();
  }

  explicit Screen500(bool withText) {
    GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
    root->AddComponent<Canvas>();
    auto* view = Add<Image>("view", &root->transform(), 0, 0, 720, 1280);
    view->gameObject().AddComponent<RectMask2D>();
    // Starts at 1 for the view itself. Each row adds four widgets, so the loop ends after 125
    // rows. Rows 64 and up start at y = 1290 or lower, outside the 1280-high mask, so clipped
    // widgets are part of the load.
    int widgets = 1;
    for (int row = 0; widgets < 500; ++row) {
      auto* p = Add<Image>("row", &view->transform(), 10, 10 + row * 20.0f, 700, 18);
      p->SetSprite(panel.get());
      p->SetType(Image::Type::Sliced);
      auto* i = Add<Image>("icon", &p->transform(), 4, 2, 14, 14);
      i->SetSprite(icon.get());
      auto* f = Add<Image>("bar", &p->transform(), 30, 4, 300, 10);
      f->SetType(Image::Type::Filled);
      f->SetFillMethod(Image::FillMethod::Horizontal);
      // Gives the bars varied lengths that stay below full: row 37 is 0.37, and row 100 starts
      // again at 0.
      f->SetFillAmount(0.01f * (row % 100));
      if (withText) {
        auto* t = Add<Text>("label", &p->transform(), 340, 0, 350, 18);
        t->SetText("Level " + std::to_string(row + 1));
        t->SetFontSize(14);
      } else {
        // Stands in for the label, so both variants have four widgets in a row.
        Add<Image>("badge", &p->transform(), 340, 2, 14, 14)->SetSprite(icon.get());
      }
      widgets += 4;
    }
  }
};

void Run(benchmark::State& state, bool withText) {
  ResetForTests();
  Debug::SetConsoleEnabled(false);
  Screen::SetResolution(720, 1280);
  Screen500 screen(withText);
  // Layout is done once before timing, so the loop measures only the building of the draw list.
  UISystem::Instance().UpdateLayout();
  DrawList list;
  for (auto _ : state) {
    UISystem::Instance().BuildDrawList(list);
    benchmark::DoNotOptimize(list.Commands().data());
  }
  state.counters["commands"] = static_cast<double>(list.Commands().size());
  // Comes before screen goes out of scope, while the sprites its images point to still exist.
  ResetForTests();
}

void BM_DrawList500Images(benchmark::State& state) { Run(state, false); }
void BM_DrawList500WidgetsWithText(benchmark::State& state) { Run(state, true); }

void BM_Raycast500(benchmark::State& state) {
  ResetForTests();
  Debug::SetConsoleEnabled(false);
  Screen::SetResolution(720, 1280);
  Screen500 screen(false);
  for (GameObject* g : {GameObject::Find("Canvas")})
    if (g) g->AddComponent<GraphicRaycaster>();
  UISystem::Instance().UpdateLayout();
  // The centre of the screen. Going by the layout numbers it falls on the view, on row 31 (y from
  // 630 to 648) and on that row's badge (x from 350 to 364).
  for (auto _ : state) benchmark::DoNotOptimize(UISystem::Instance().RaycastAll({360, 640}).size());
  ResetForTests();
}

}  // namespace

BENCHMARK(BM_DrawList500Images);
BENCHMARK(BM_DrawList500WidgetsWithText);
BENCHMARK(BM_Raycast500);
