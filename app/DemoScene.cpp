/*
 * Registers a small cup-pouring scene that is built wholly in code. The controller on the board
 * gathers the cups when it starts, then turns presses into lifting, putting down or pouring by
 * changing the cups' level and lifted fields. Each cup reads its own two fields in LateUpdate to
 * size and place its image, so the tap handling never touches the pictures. The cups hang under
 * the board and their images under the canvas, joined only by a reference.
 */
#include "app/DemoScene.h"

#include <cstdio>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"

namespace tolvane_app {

namespace {
using engine::Debug;
using engine::Input;
using engine::KeyCode;

std::string Fmt(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// One cup: a column of the screen; lifts on the first tap, pours on a second
// tap elsewhere.
struct DemoCup : engine::Behaviour {
  int index = 0;
  int level = 0;
  bool lifted = false;
  engine::Ref<engine::Image> water;
  void Start() override {
    level = engine::Random::Range(1, 5);
    Debug::Log("cup " + std::to_string(index) + " starts with " + std::to_string(level));
  }
  // The cup's water column: taller with more water, raised while lifted.
  void LateUpdate() override {
    // The image belongs to another object than the cup, so the reference is checked on each frame
    // before use.
    auto* img = water.Get();
    if (!img) return;
    auto* rt = dynamic_cast<engine::RectTransform*>(&img->transform());
    if (!rt) return;
    const float column = engine::Screen::width() / 4.0f;
    // On a screen 720 wide a column is 180: the water is 108 wide, at level 3 it is 120 high, and
    // cup 1 starts at x 216. That leaves a fifth of a column free on either side.
    rt->SetSizeDelta({column * 0.6f, 40.0f * level});
    rt->SetAnchoredPosition({column * (index + 0.2f), engine::Screen::height() * 0.3f + (lifted ? 60.0f : 0.0f)});
  }
};

struct DemoController : engine::Behaviour {
  std::vector<engine::Ref<DemoCup>> cups;
  // Position in cups of the lifted cup, or -1 while none is lifted.
  int lifted = -1;
  void Start() override {
    for (auto* c : engine::GameObject::FindObjectsOfType<DemoCup>()) cups.emplace_back(c);
    Debug::Log("demo scene ready with " + std::to_string(cups.size()) + " cups");
  }
  void Update() override {
    if (Input::GetMouseButtonDown(0)) {
      auto p = Input::mousePosition();
      // With no cups the divisor is 1 instead of 0, and the range check below then drops the tap.
      // On a width of 720 with four cups, x 400 gives 400 / 180, so cup 2.
      const float width = static_cast<float>(engine::Screen::width()) / static_cast<float>(cups.empty() ? 1 : cups.size());
      int hit = static_cast<int>(p.x / width);
      Debug::Log("tap at " + Fmt(p.x) + ", " + Fmt(p.y) + " on frame " + std::to_string(engine::Time::FrameCount()));
      if (hit < 0 || hit >= static_cast<int>(cups.size())) return;
      if (lifted < 0) {
        lifted = hit;
        if (auto* c = cups[hit].Get()) c->lifted = true;
        Debug::Log("cup " + std::to_string(hit) + " lifted");
      } else if (lifted == hit) {
        lifted = -1;
        if (auto* c = cups[hit].Get()) c->lifted = false;
        Debug::Log("cup " + std::to_string(hit) + " put down");
      } else {
        DemoCup* from = cups[lifted].Get();
        DemoCup* to = cups[hit].Get();
        // Water moves only while both cups still exist, and what one loses the other gains, so the
        // total stays the same. The lift ends in either case.
        if (from && to) {
          int amount = engine::Random::Range(1, from->level + 1);
          from->level -= amount;
          to->level += amount;
          Debug::Log("poured " + std::to_string(amount) + " from cup " + std::to_string(lifted) + " to cup " +
                     std::to_string(hit));
        }
        if (from) from->lifted = false;
        lifted = -1;
      }
    }
    if (Input::GetKeyDown(KeyCode::Space)) Debug::Log("space pressed");
    if (Input::GetKeyDown(KeyCode::Escape)) {
      Debug::Log("escape pressed: quitting");
      engine::Application::Quit();
    }
  }
  void OnApplicationQuit() override { Debug::Log("demo scene says goodbye"); }
};
}  // namespace

void RegisterDemoScene() {
  engine::SceneManager::RegisterScene(kDemoScene, [](engine::Scene&) {
    auto* board = engine::GameObject::Create("Board");
    board->AddComponent<DemoController>();
    auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* back = engine::GameObject::CreateWith<engine::RectTransform>("Background", &canvas->transform());
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&back->transform())) {
      rt->SetAnchors({0, 0}, {1, 1});
      rt->SetSizeDelta({0, 0});
    }
    back->AddComponent<engine::Image>()->SetColor({0.12f, 0.14f, 0.2f, 1});
    const engine::Color colours[] = {{0.9f, 0.3f, 0.3f}, {0.3f, 0.7f, 0.95f}, {0.95f, 0.8f, 0.25f}, {0.4f, 0.85f, 0.45f}};
    // The count of four must match the colours above and the division by 4 in DemoCup's
    // LateUpdate; the controller divides by the number of cups it found.
    for (int i = 0; i < 4; ++i) {
      auto* cup = engine::GameObject::Create("Cup" + std::to_string(i), &board->transform());
      auto* logic = cup->AddComponent<DemoCup>();
      logic->index = i;
      auto* view = engine::GameObject::CreateWith<engine::RectTransform>("Water" + std::to_string(i), &canvas->transform());
      if (auto* rt = dynamic_cast<engine::RectTransform*>(&view->transform())) {
        // Anchor and pivot both sit at corner (0, 0), because LateUpdate works out the position of
        // the column's corner and not of its middle.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
      }
      auto* img = view->AddComponent<engine::Image>();
      img->SetColor(colours[i]);
      // Without this link the cup would still take part in the game, but its LateUpdate would
      // return early and draw no change.
      logic->water = img;
    }
  });
}

}  // namespace tolvane_app
