/*
 * Feeds presses, moves and releases to the EventSystem and checks which object receives which
 * event, and in what order. Most tests build a small canvas, run Layout() so that the rectangles
 * are in place, and then call ProcessPointer() directly with a pointer id, a position and a phase.
 * Recorder components write the events to a log that Log() returns. One test takes the longer way
 * through synthetic input and Engine::Step(). The handlers that destroy or disable things during a
 * release rely on up, click and exit arriving in that order.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using Phase = EventSystem::PointerPhase;

// One pointer sample. Coordinates are screen pixels counted from the bottom left, like those given
// to MakeImage.
struct Step {
  Vector2 at;
  Phase phase;
};

// A pointer path and the full log expected from it. The log is compared as a whole, so an extra,
// missing or swapped event fails the case.
struct GestureCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> events;
};

class GestureTest : public UiFixture, public testing::WithParamInterface<GestureCase> {};

// One object that can be clicked and dragged: the threshold decides which.
TEST_P(GestureTest, ThresholdSeparatesClickFromDrag) {
  const GestureCase& c = GetParam();
  auto* canvas = MakeCanvas("canvas");
  // The box covers 0 to 300 on both axes: (140, 100) is still inside it and (500, 500) is not.
  auto* img = MakeImage("box", canvas, 0, 0, 300, 300);
  img->gameObject().AddComponent<Recorder>();
  EventSystem* es = MakeEventSystem();
  Layout();
  // Every sample uses pointer 0, so the steps form one continuous gesture.
  for (const Step& s : c.steps) es->ProcessPointer(0, s.at, s.phase);
  EXPECT_EQ(Log(), c.events) << c.name;
}

// Distance counts from the press and not from the last sample: (106, 104) is 7.2 away and (109,
// 100) is 9, both still clicks. In the third case 105 to 112 is a step of 7 but 12 from the press,
// so it starts the drag and also sends its first drag step. A release after a drag sends up, drop
// and end in place of a click. In the last case no move is sampled, so no drag begins, and
// releasing off the box drops the click.
const GestureCase kGestures[] = {
    {"press and release in place is a click",
     {{{100, 100}, Phase::Began}, {{100, 100}, Phase::Ended}},
     {"box:enter", "box:down", "box:init", "box:up", "box:click", "box:exit"}},
    {"moving less than the threshold is still a click",
     {{{100, 100}, Phase::Began}, {{106, 104}, Phase::Moved}, {{109, 100}, Phase::Moved}, {{109, 100}, Phase::Ended}},
     {"box:enter", "box:down", "box:init", "box:up", "box:click", "box:exit"}},
    {"moving past the threshold drags and cancels the click",
     {{{100, 100}, Phase::Began}, {{105, 100}, Phase::Moved}, {{112, 100}, Phase::Moved}, {{140, 100}, Phase::Moved},
      {{140, 100}, Phase::Ended}},
     {"box:enter", "box:down", "box:init", "box:begin", "box:drag", "box:drag", "box:up", "box:drop", "box:end",
      "box:exit"}},
    {"a held pointer that stops moving sends no drag steps",
     {{{100, 100}, Phase::Began}, {{130, 100}, Phase::Moved}, {{130, 100}, Phase::Stationary},
      {{130, 100}, Phase::Ended}},
     {"box:enter", "box:down", "box:init", "box:begin", "box:drag", "box:up", "box:drop", "box:end", "box:exit"}},
    {"releasing outside the pressed object is no click",
     {{{100, 100}, Phase::Began}, {{500, 500}, Phase::Ended}},
     {"box:enter", "box:down", "box:init", "box:up", "box:exit"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, GestureTest, testing::ValuesIn(kGestures));

TEST_F(UiFixture, EventsGoToTheFirstHandlerUpTheTree) {
  auto* canvas = MakeCanvas("canvas");
  auto* parent = MakeImage("parent", canvas, 0, 0, 300, 300);
  parent->gameObject().AddComponent<Recorder>();
  // It lies over the parent at (50, 50), so the ray hits it first and the events have to climb
  // from there.
  MakeImage("plainChild", parent, 0, 0, 100, 100);  // no handlers of its own
  EventSystem* es = MakeEventSystem();
  Layout();
  es->ProcessPointer(0, {50, 50}, Phase::Began);
  es->ProcessPointer(0, {50, 50}, Phase::Ended);
  // Enter and exit reach every object the pointer is over; the rest goes to the parent.
  EXPECT_EQ(Log(), (std::vector<std::string>{"parent:enter", "parent:down", "parent:init", "parent:up", "parent:click",
                                             "parent:exit"}));
}

TEST_F(UiFixture, PointerDataCarriesPressDragAndClickCount) {
  auto* canvas = MakeCanvas("canvas");
  auto* img = MakeImage("box", canvas, 0, 0, 300, 300);
  auto* rec = img->gameObject().AddComponent<Recorder>();
  EventSystem* es = MakeEventSystem();
  Layout();
  es->ProcessPointer(0, {100, 100}, Phase::Began);
  es->ProcessPointer(0, {100, 100}, Phase::Ended);
  // Engine time does not move between the two presses, and one pixel apart is near enough to count
  // as the same spot.
  es->ProcessPointer(0, {101, 100}, Phase::Began);  // same time: a double click
  es->ProcessPointer(0, {101, 100}, Phase::Ended);
  EXPECT_EQ(rec->lastClickCount, 2);
  // A different pointer id, with a press position of its own that is independent of the clicks
  // made by pointer 0.
  es->ProcessPointer(3, {50, 60}, Phase::Began);
  es->ProcessPointer(3, {90, 60}, Phase::Moved);
  // The position at drag begin is that of the press, (50, 60), although the drag was recognised
  // only at (90, 60).
  EXPECT_EQ(rec->beginPress, Vector2(50, 60));
  es->ProcessPointer(3, {90, 60}, Phase::Ended);
}

// The press goes to the button, which does not take drags, while the drag climbs to the ScrollRect
// above it. Once that drag begins, the button has to give up its click and its pressed look.
TEST_F(UiFixture, ButtonInsideScrollViewLosesItsClickToTheDrag) {
  auto* canvas = MakeCanvas("canvas");
  auto* view = MakeImage("view", canvas, 0, 0, 300, 300);
  auto* scroll = view->gameObject().AddComponent<ScrollRect>();
  auto* content = MakeImage("content", view, 0, 0, 300, 900);
  scroll->SetContent(content->rectTransform());
  scroll->horizontal = false;
  auto* buttonImage = MakeImage("button", content, 50, 50, 100, 50);
  auto* button = buttonImage->gameObject().AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  EventSystem* es = MakeEventSystem();
  Layout();

  // (80, 70) lies on the button, which covers 50 to 150 across and 50 to 100 up. This plain click
  // shows that the button works before the drag is tried.
  es->ProcessPointer(0, {80, 70}, Phase::Began);
  es->ProcessPointer(0, {80, 70}, Phase::Ended);
  EXPECT_EQ(clicks, 1);

  es->ProcessPointer(0, {80, 70}, Phase::Began);
  // 80 units straight up: far past the threshold, and along the one axis the view still scrolls.
  es->ProcessPointer(0, {80, 150}, Phase::Moved);
  EXPECT_TRUE(scroll->isDragging());
  es->ProcessPointer(0, {80, 150}, Phase::Ended);
  // Still the one click from before: the release after the drag added none.
  EXPECT_EQ(clicks, 1);
  EXPECT_NE(button->currentSelectionState(), Selectable::SelectionState::Pressed);
}

TEST_F(UiFixture, SyntheticTapClicksAndTheSwitchTurnsInputOff) {
  Engine::Init(EngineSettings{});
  auto* canvas = MakeCanvas("canvas");
  auto* img = MakeImage("button", canvas, 100, 100, 200, 100);
  auto* button = img->gameObject().AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  EventSystem* es = MakeEventSystem();
  for (int i = 0; i < 2; ++i) Engine::Step();  // layout runs, the event system starts

  // The tap travels through the engine's frames and not through ProcessPointer(), so a few steps
  // must pass before the count is read.
  Input::Synthetic().Tap(150, 150);
  for (int i = 0; i < 3; ++i) Engine::Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(EventSystem::current(), es);

  es->gameObject().SetActive(false);
  // With its object inactive the event system stops being the current one, and none takes its
  // place, so the second tap has nobody to deliver it.
  EXPECT_EQ(EventSystem::current(), nullptr);
  Input::Synthetic().Tap(150, 150);
  for (int i = 0; i < 3; ++i) Engine::Step();
  EXPECT_EQ(clicks, 1);
}

// A handler that destroys its own object while the release is still being
// delivered: the rest of the release must not touch it.
class SelfDestroyer : public Behaviour, public IPointerClickHandler, public IPointerExitHandler {
 public:
  // Destroys the object that owns this very component, so nothing of the component is touched
  // after the call.
  void OnPointerClick(PointerEventData&) override { Object::DestroyImmediate(&gameObject()); }
  void OnPointerExit(PointerEventData&) override { ++exits; }
  // Static, because the instance is gone by the time the test reads the count.
  static inline int exits = 0;
};

TEST_F(UiFixture, HandlerDestroyingItsObjectMidEventIsSafe) {
  auto* canvas = MakeCanvas("canvas");
  auto* img = MakeImage("doomed", canvas, 0, 0, 100, 100);
  // A Ref turns false once its object is destroyed, which a plain pointer could not tell.
  Ref<GameObject> doomed = &img->gameObject();
  img->gameObject().AddComponent<SelfDestroyer>();
  EventSystem* es = MakeEventSystem();
  Layout();
  // The counter outlives each instance, so it is set back before use.
  SelfDestroyer::exits = 0;
  es->ProcessPointer(0, {50, 50}, Phase::Began);
  es->ProcessPointer(0, {50, 50}, Phase::Ended);
  EXPECT_FALSE(doomed);
  // Exit normally follows click in a release; here the object that would receive it no longer
  // exists.
  EXPECT_EQ(SelfDestroyer::exits, 0);
  // A second press on the same spot checks that the event system kept nothing of the destroyed
  // object from the first.
  es->ProcessPointer(0, {50, 50}, Phase::Began);
  es->ProcessPointer(0, {50, 50}, Phase::Ended);
  EXPECT_TRUE(HitNames({50, 50}).empty());
}

// Handlers that switch the event system off (an ad pausing the game) or
// destroy it in the middle of a release.
class InputKiller : public Behaviour, public IPointerUpHandler, public IPointerClickHandler {
 public:
  bool destroy = false;
  void OnPointerUp(PointerEventData&) override {
    // Up comes before click, so the event system disappears with the rest of its own release still
    // to run. current() is used unchecked here and needs an enabled event system.
    if (destroy) Object::DestroyImmediate(&EventSystem::current()->gameObject());
  }
  void OnPointerClick(PointerEventData&) override {
    // Checked for null, as there may be no current event system left by the time of the click.
    if (auto* es = EventSystem::current()) es->SetEnabled(false);
  }
};

TEST_F(UiFixture, HandlersMaySwitchOffOrDestroyTheEventSystemMidRelease) {
  auto* canvas = MakeCanvas("canvas");
  auto* img = MakeImage("killer", canvas, 0, 0, 100, 100);
  auto* killer = img->gameObject().AddComponent<InputKiller>();
  EventSystem* es = MakeEventSystem();
  Layout();
  es->ProcessPointer(0, {50, 50}, Phase::Began);
  es->ProcessPointer(0, {50, 50}, Phase::Ended);
  EXPECT_EQ(EventSystem::current(), nullptr);
  // Enabling it makes it current again, which OnPointerUp needs to find it in the second round.
  es->SetEnabled(true);
  killer->destroy = true;
  // The raw pointer es dangles after the next release, so the outcome is read through this Ref.
  Ref<EventSystem> ref = es;
  es->ProcessPointer(1, {50, 50}, Phase::Began);
  es->ProcessPointer(1, {50, 50}, Phase::Ended);
  EXPECT_FALSE(ref);
}

TEST_F(UiFixture, SelectionFollowsPressesAndClearsOnEmptySpace) {
  auto* canvas = MakeCanvas("canvas");
  auto* a = MakeImage("a", canvas, 0, 0, 100, 100)->gameObject().AddComponent<Button>();
  // The "empty" spot does hold an image, but one without a Button: hitting a graphic that cannot
  // be selected clears the selection as well.
  MakeImage("empty", canvas, 200, 200, 100, 100);
  EventSystem* es = MakeEventSystem();
  Layout();
  es->ProcessPointer(0, {50, 50}, Phase::Began);
  // Selection changes on the press already, before any release.
  EXPECT_EQ(es->currentSelectedGameObject(), &a->gameObject());
  es->ProcessPointer(0, {50, 50}, Phase::Ended);
  es->ProcessPointer(0, {250, 250}, Phase::Began);
  EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
  es->ProcessPointer(0, {250, 250}, Phase::Ended);
}

}  // namespace
}  // namespace uitest
