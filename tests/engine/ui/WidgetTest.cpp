/*
 * Drives buttons, toggles, sliders, input fields and tweens the way a user would and checks their
 * values, events and looks. Pointer input takes two routes: most widget tests call ProcessPointer
 * on the event system after an explicit Layout(), while the input field test queues synthetic
 * input and lets Engine::Step deliver it. Tests that step frames call Engine::Init first, because
 * fades, typed text and tweens advance with the frames.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/InputField.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using Phase = EventSystem::PointerPhase;

// Press and release at one point with the same pointer id make a click. The scene must already be
// laid out, since nothing here does it.
void Tap(EventSystem* es, Vector2 p) {
  es->ProcessPointer(0, p, Phase::Began);
  es->ProcessPointer(0, p, Phase::Ended);
}

TEST_F(UiFixture, ButtonClicksOnlyWhileInteractable) {
  Engine::Init(EngineSettings{});
  auto* canvas = MakeCanvas("canvas");
  auto* img = MakeImage("button", canvas, 0, 0, 100, 100);
  auto* button = img->gameObject().AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  EventSystem* es = MakeEventSystem();
  Layout();
  Tap(es, {50, 50});
  button->SetInteractable(false);
  Tap(es, {50, 50});
  // The button's own flag goes back on before the group is added, so the third tap is blocked by
  // the CanvasGroup alone. Of three taps, just the first counts.
  button->SetInteractable(true);
  auto* group = img->gameObject().AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  Tap(es, {50, 50});
  EXPECT_EQ(clicks, 1);
  for (int i = 0; i < 10; ++i) Engine::Step();  // the tint fades to the disabled colour
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
  // The colours are compared for exact equality, so the fade has to be finished by now, not merely
  // under way.
  EXPECT_EQ(img->tint(), button->colors.disabledColor);
}

TEST_F(UiFixture, ToggleGroupKeepsExactlyOneOn) {
  auto* canvas = MakeCanvas("canvas");
  auto* group = canvas->gameObject().AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  // The images are 100 wide and sit side by side at x = 0, 100 and 200, so a tap at x = 150 lands
  // on index 1.
  for (int i = 0; i < 3; ++i) {
    auto* img = MakeImage("t", canvas, 100.0f * i, 0, 100, 100);
    auto* t = img->gameObject().AddComponent<Toggle>();
    // The starting state is set silently and before the listener exists, so the list of changes
    // holds nothing but what the taps cause.
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    // The index is captured by value because the listener outlives the loop variable.
    t->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  EventSystem* es = MakeEventSystem();
  Layout();
  Tap(es, {150, 50});  // the second goes on, the first off
  // The toggle that goes off reports before the one that goes on.
  EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
  Tap(es, {150, 50});  // tapping the one that is on changes nothing
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_EQ(group->ActiveToggles().size(), 1u);
  // With this flag set, the same tap that did nothing before switches the last toggle off and
  // leaves the group empty.
  group->allowSwitchOff = true;
  Tap(es, {150, 50});
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiFixture, SliderFollowsThePointerAndClampsItsValue) {
  // The same on an overlay and on a canvas drawn through a camera far from the screen's pixels.
  for (bool throughCamera : {false, true}) {
    // SetUp ran once for both passes, so the second has to clear the first scene and set the
    // screen size again itself.
    ResetForTests();
    Screen::SetResolution(800, 600);
    auto* canvas = MakeCanvas("canvas");
    if (throughCamera) {
      auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
      // Away from the origin and with a small view, world units no longer match pixels. A slider
      // that took pixel positions for world positions would go wrong here.
      cam->transform().SetPosition({-3, 7, -10});
      cam->orthographicSize = 2;
      canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
      canvas->SetWorldCamera(cam);
    }
    auto* track = MakeImage("track", canvas, 100, 100, 200, 20);
    auto* slider = track->gameObject().AddComponent<Slider>();
    auto* fillArea = MakeImage("fill", track, 0, 0, 200, 20);
    // The fill is stretched over the track so that the slider can show its value through
    // anchorMax.x, from 0 for the minimum to 1 for the maximum.
    fillArea->rectTransform()->SetAnchors({0, 0}, {1, 1});
    fillArea->rectTransform()->SetSizeDelta({0, 0});
    slider->SetFillRect(fillArea->rectTransform());
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    EventSystem* es = MakeEventSystem();
    Layout();
    // The track runs from x = 100 to 300, so 150 gives 50 / 200 * 10 = 2.5 and 251 gives 7.55. At
    // 900 the fraction is 4 and is held at 1. Four pointer calls leave three values, as the
    // release changes nothing.
    es->ProcessPointer(0, {150, 110}, Phase::Began);  // a quarter along
    es->ProcessPointer(0, {251, 110}, Phase::Moved);
    es->ProcessPointer(0, {900, 110}, Phase::Moved);  // past the end
    es->ProcessPointer(0, {900, 110}, Phase::Ended);
    EXPECT_EQ(seen, (std::vector<float>{3, 8, 10})) << throughCamera;  // whole numbers: 2.5 rounds up, 7.55 to 8
    EXPECT_FLOAT_EQ(fillArea->rectTransform()->anchorMax().x, 1);
    slider->SetValue(-5);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_FLOAT_EQ(fillArea->rectTransform()->anchorMax().x, 0);
  }
}

TEST_F(UiFixture, InputFieldTakesTypedTextWhileFocusedWithinItsRules) {
  Engine::Init(EngineSettings{});
  auto* canvas = MakeCanvas("canvas");
  auto* box = MakeImage("field", canvas, 0, 0, 200, 40);
  auto* field = box->gameObject().AddComponent<InputField>();
  GameObject* label = GameObject::CreateWith<RectTransform>("label", &box->transform());
  field->SetTextComponent(label->AddComponent<Text>());
  // The two rules work together on "1a2345" below: the letter is dropped without using up the
  // limit, and the fifth digit is cut, leaving "1234". Cutting to four characters first would have
  // left "123".
  field->characterLimit = 4;
  field->contentType = InputField::ContentType::IntegerNumber;
  std::string ended;
  field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
  MakeEventSystem();
  Engine::Step();

  InputField::QueueText("12");  // not focused: dropped
  // This frame must run before the field gains focus, so that the early text is discarded and not
  // still waiting in the queue.
  Engine::Step();
  EXPECT_EQ(field->text(), "");

  // The point lies inside the 200x40 field.
  Input::Synthetic().Tap(50, 20);
  Engine::Step();
  Engine::Step();
  ASSERT_TRUE(field->isFocused());
  InputField::QueueText("1a2345");
  Engine::Step();
  EXPECT_EQ(field->text(), "1234");
  EXPECT_EQ(field->textComponent()->text(), "1234");
  Input::Synthetic().KeyPress(KeyCode::Backspace);
  Engine::Step();
  EXPECT_EQ(field->text(), "123");
  // Return gives up focus and hands the final text to onEndEdit.
  Input::Synthetic().KeyPress(KeyCode::Return);
  Engine::Step();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, "123");
}

TEST_F(UiFixture, FadeTweenRunsAndDiesWithItsGraphic) {
  Engine::Init(EngineSettings{});
  auto* canvas = MakeCanvas("canvas");
  auto* img = MakeImage("img", canvas, 0, 0, 10, 10);
  auto* other = MakeImage("other", canvas, 0, 0, 10, 10);
  TweenFade(img, 0, 0.5f);
  TweenFillAmount(other, 0.25f, 1.0f);
  // At 60 frames a second this is about 0.67 seconds: past the end of the 0.5 second fade but
  // within the 1 second fill, whose target is then destroyed in mid-run.
  for (int i = 0; i < 40; ++i) Engine::Step();
  EXPECT_FLOAT_EQ(img->color().a, 0);
  // The fade must leave the other colour channels alone.
  EXPECT_FLOAT_EQ(img->color().r, 1);
  Object::DestroyImmediate(&other->gameObject());
  for (int i = 0; i < 40; ++i) Engine::Step();  // the fill tween's target is gone: no crash
  // A null graphic yields an inactive tween instead of an error.
  EXPECT_EQ(TweenFade(static_cast<Graphic*>(nullptr), 1, 1).IsActive(), false);
}

}  // namespace
}  // namespace uitest
