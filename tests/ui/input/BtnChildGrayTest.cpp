// Press feedback through real pointer events: tint, shrink and spring back
// on real time, colours restored from the first press.

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/input/BtnChildGray.h"

namespace uitest {
namespace {

using namespace GameFramework;

// Presses and releases a button with a text child and checks the colours and scale that
// BtnChildGray gives them. The component is added last, after the button's pressed colour and the
// label are set up. Time scale is zero throughout, so scale changes seen after Frames must come
// from real time.
class BtnChildGrayTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    auto* rt = Box("Button", &canvas->transform(), {300, 120});
    image = Touchable(rt);
    image->SetColor({1, 1, 1, 1});
    button = rt->gameObject().AddComponent<engine::Button>();
    button->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    label = Box("Label", rt, {200, 60})->gameObject().AddComponent<engine::Text>();
    label->SetColor({1, 0.8f, 0.4f, 0.5f});
    // Keeps the label out of hit testing, so the press reaches the button's own image.
    label->SetRaycastTarget(false);
    feedback = rt->gameObject().AddComponent<BtnChildGray>();
    engine::Time::SetTimeScale(0);  // the feedback runs on real time
  }
  void TearDown() override {
    // Time scale is global; left at zero it would freeze later tests.
    engine::Time::SetTimeScale(1);
    WidgetTest::TearDown();
  }
  void Down() {
    engine::UISystem::Instance().UpdateLayout();
    eventSystem->ProcessPointer(0, {360, 640}, Phase::Began);
  }
  void Up() { eventSystem->ProcessPointer(0, {360, 640}, Phase::Ended); }
  float Scale() const { return button->transform().localScale().x; }

  engine::Image* image = nullptr;
  engine::Button* button = nullptr;
  engine::Text* label = nullptr;
  BtnChildGray* feedback = nullptr;
};

TEST_F(BtnChildGrayTest, APressTintsAndShrinksAndTheReleaseRestoresBoth) {
  // Adding the feedback component turns off the button's own transition, so the two do not both
  // tint the image.
  EXPECT_EQ(button->transition, engine::Selectable::Transition::None);
  Down();
  EXPECT_EQ(image->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(label->color(), (engine::Color{0.5f, 0.4f, 0.2f, 0.5f}));  // alpha kept
  Frames(10);
  EXPECT_FLOAT_EQ(Scale(), 0.9f);
  Up();
  EXPECT_EQ(image->color(), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(label->color(), (engine::Color{1, 0.8f, 0.4f, 0.5f}));
  Frames(10);
  EXPECT_EQ(button->transform().localScale(), (engine::Vector3{1, 1, 1}));
}

// Colour comes back from the first press but alpha stays current: {0, 1, 0, 0.25} ends as {1, 0.8,
// 0.4, 0.25}.
TEST_F(BtnChildGrayTest, ColoursChangedBetweenPressesGiveWayToTheFirstRecording) {
  Down();
  Up();
  label->SetColor({0, 1, 0, 0.25f});
  Down();
  Up();
  EXPECT_EQ(label->color(), (engine::Color{1, 0.8f, 0.4f, 0.25f}));
}

TEST_F(BtnChildGrayTest, APressDuringTheGrowStopsItWithoutShrinking) {
  Down();
  Frames(10);
  Up();
  Frames(3);
  // The bounds below prove the grow is really under way; a finished one would make the unchanged
  // scale meaningless.
  float mid = Scale();
  ASSERT_GT(mid, 0.9f);
  ASSERT_LT(mid, 1.0f);
  Down();
  Frames(5);
  EXPECT_FLOAT_EQ(Scale(), mid);
  Up();
  Frames(10);
  EXPECT_EQ(Scale(), 1);
}

TEST_F(BtnChildGrayTest, ANonInteractableButtonIgnoresThePointer) {
  button->SetInteractable(false);
  Down();
  Frames(10);
  EXPECT_EQ(image->color(), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(Scale(), 1);
  Up();
}

}  // namespace
}  // namespace uitest
