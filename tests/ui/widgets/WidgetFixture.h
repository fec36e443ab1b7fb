#pragma once
// A UI canvas at 720x1280 with helpers to build rectangles and to drive the
// event system with real pointer samples.

#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "framework/services/Seam.h"
#include "framework/services/TestResets.h"
#include "tests/ui/UiTestFixture.h"

namespace uitest {

class WidgetTest : public UifwTest {
 protected:
  using Phase = engine::EventSystem::PointerPhase;
  void SetUp() override {
    UifwTest::SetUp();
    GameFramework::SeamRegistry::SetStrict(true);
    GameFramework::TestResets::RunAll();
    testsupport::InstallQuietCore();  // the resets took the fixture's fakes down
    canvas = MakeCanvas();
    engine::UISystem::Instance().UpdateLayout();
  }
  void TearDown() override {
    GameFramework::TestResets::RunAll();
    UifwTest::TearDown();
  }

  // A rectangle of a size, anchored and pivoted at `anchor`, at `pos` from it.
  static engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                    engine::Vector2 anchor = {0.5f, 0.5f}, engine::Vector2 pos = {}) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rt = static_cast<engine::RectTransform*>(&go->transform());
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
  }
  // An image that takes ray-casts, so the pointer finds its object.
  static engine::Image* Touchable(engine::RectTransform* rt) { return rt->gameObject().AddComponent<engine::Image>(); }

  // Presses at `from`, moves in `steps` samples to `to` (one frame each) and releases.
  void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 6, bool release = true) {
    engine::UISystem::Instance().UpdateLayout();
    eventSystem->ProcessPointer(0, from, Phase::Began);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      eventSystem->ProcessPointer(0, from + (to - from) * (static_cast<float>(i) / steps), Phase::Moved);
      Frames(1);
    }
    if (release) eventSystem->ProcessPointer(0, to, Phase::Ended);
  }
  // The canvas laid out and drawn into a list, as a frame draws it.
  static engine::DrawList Draw() {
    engine::UISystem::Instance().UpdateLayout();
    engine::DrawList list;
    engine::UISystem::Instance().BuildDrawList(list);
    return list;
  }
  void Tap(engine::Vector2 at) {
    engine::UISystem::Instance().UpdateLayout();
    eventSystem->ProcessPointer(0, at, Phase::Began);
    Frames(1);
    eventSystem->ProcessPointer(0, at, Phase::Ended);
  }

  engine::GameObject* canvas = nullptr;
};

}  // namespace uitest
