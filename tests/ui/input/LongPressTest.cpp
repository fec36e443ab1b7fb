// Long-press triggers in game time: the threshold is strict, each press fires
// at most once, exits and moving releases cancel, and the click variant
// swallows the release after a long press.

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "tests/ui/UiTestFixture.h"
#include "ui/input/LongPressEventTrigger.h"

namespace uitest {
namespace {

using Phase = engine::EventSystem::PointerPhase;

// Each step: a pointer phase at a position, then the given game seconds.
struct Step {
  Phase phase;
  float x;
  float seconds;
};
struct PressCase {
  const char* name;
  bool clickVariant;
  float timeScale;
  std::vector<Step> steps;
  int longPresses;
  int clicks;
};

class UiLongPressTest : public UifwTest, public testing::WithParamInterface<PressCase> {};

TEST_P(UiLongPressTest, FiresOnlyAfterTheThreshold) {
  const PressCase& c = GetParam();
  auto* canvas = MakeCanvas();
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>("hold", &canvas->transform());
  auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform());
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta({300, 300});
  go->AddComponent<engine::Image>();
  LongPressEventTrigger* trigger = c.clickVariant ? go->AddComponent<LongPressOrClickEventTrigger>()
                                                  : go->AddComponent<LongPressEventTrigger>();
  trigger->durationThreshold = 0.5f;  // whole frames of 0.25 s reach it exactly
  int longPresses = 0, clicks = 0;
  trigger->onLongPress.AddListener([&] { ++longPresses; });
  if (c.clickVariant) static_cast<LongPressOrClickEventTrigger*>(trigger)->onClick.AddListener([&] { ++clicks; });
  engine::Time::SetTimeScale(c.timeScale);
  engine::Engine::Step(0.25);
  engine::UISystem::Instance().UpdateLayout();
  for (const Step& s : c.steps) {
    eventSystem->ProcessPointer(0, {s.x, 100}, s.phase);
    for (float t = 0; t < s.seconds; t += 0.25f) engine::Engine::Step(0.25);
  }
  EXPECT_EQ(longPresses, c.longPresses) << c.name;
  EXPECT_EQ(clicks, c.clicks) << c.name;
}

const PressCase kCases[] = {
    {"held exactly the threshold does not fire", false, 1, {{Phase::Began, 100, 0.5f}}, 0, 0},
    {"held past the threshold fires once", false, 1, {{Phase::Began, 100, 2.0f}}, 1, 0},
    {"a touch tap ends with an exit and never fires", false, 1,
     {{Phase::Began, 100, 0.25f}, {Phase::Ended, 100, 1.0f}}, 0, 0},
    {"moving out of the object cancels", false, 1,
     {{Phase::Began, 100, 0.25f}, {Phase::Moved, 500, 1.0f}}, 0, 0},
    {"time standing still fires nothing", false, 0, {{Phase::Began, 100, 2.0f}}, 0, 0},
    {"a new press fires again", false, 1,
     {{Phase::Began, 100, 1.0f}, {Phase::Ended, 100, 0.25f}, {Phase::Began, 100, 1.0f}}, 2, 0},
    {"short tap clicks and never long-presses", true, 1,
     {{Phase::Began, 100, 0.25f}, {Phase::Ended, 100, 1.0f}}, 0, 1},
    {"the release after a long press does not click", true, 1,
     {{Phase::Began, 100, 1.0f}, {Phase::Ended, 100, 0.25f}}, 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, UiLongPressTest, testing::ValuesIn(kCases));

// Pointer up alone ends a press only when its last movement was above moveDisCancel.
TEST_F(UifwTest, ReleaseDeltaAboveTheLimitCancelsThePress) {
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>("hold");
  auto* trigger = go->AddComponent<LongPressEventTrigger>();
  for (float delta : {10.0f, 10.5f}) {
    engine::PointerEventData e;
    trigger->OnPointerDown(e);
    e.delta = {delta, 0};
    trigger->OnPointerUp(e);
    EXPECT_EQ(trigger->isPressing(), delta <= 10.0f) << delta;
  }
}

}  // namespace
}  // namespace uitest
