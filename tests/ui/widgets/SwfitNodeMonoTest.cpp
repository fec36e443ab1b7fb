/*
 * Puts a two-state switch on a 200 by 80 canvas box and checks its knob position, and in two tests
 * the off image's alpha, after a jump, a slide and a slide cut short.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/SwfitNodeMono.h"

using namespace uitest;
using GameFramework::SwfitNodeMono;

namespace {

class SwfitNodeMonoTest : public WidgetTest {
 protected:
  SwfitNodeMono* sw = nullptr;
  engine::RectTransform* knob = nullptr;
  engine::Image* off = nullptr;
  void SetUp() override {
    WidgetTest::SetUp();
    auto* rt = Box("Switch", &canvas->transform(), {200, 80});
    off = Touchable(Box("Off", rt, {200, 80}));
    knob = Box("Knob", rt, {60, 60});
    sw = rt->gameObject().AddComponent<SwfitNodeMono>();
    sw->imgOff = off;
    sw->imgOffNodeRect = knob;
  }
};

TEST_F(SwfitNodeMonoTest, WithoutTweenTheKnobJumpsAndTheOffImageHides) {
  sw->RefreshSwift(true, false);
  EXPECT_EQ(knob->anchoredPosition(), engine::Vector2(56, 0));
  EXPECT_EQ(off->color().a, 0.0f);
}

TEST_F(SwfitNodeMonoTest, WithTweenTheKnobSlidesOnRealTime) {
  sw->RefreshSwift(false, true);
  EXPECT_EQ(knob->anchoredPosition(), engine::Vector2(56, 0)) << "starts at the other end";
  EXPECT_EQ(off->color().a, 1.0f);
  // At time scale 0 a slide on scaled time would stand still, so movement in the next frames
  // proves it runs on real time.
  engine::Time::SetTimeScale(0);
  Frames(2);
  float mid = knob->anchoredPosition().x;
  EXPECT_LT(mid, 56.0f);
  EXPECT_GT(mid, -56.0f);
  Frames(6);
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(knob->anchoredPosition(), engine::Vector2(-56, 0));
}

TEST_F(SwfitNodeMonoTest, ANewStateStopsTheRunningSlide) {
  sw->RefreshSwift(false, true);
  Frames(2);
  sw->RefreshSwift(true, false);
  // The slide above was done after eight frames, so ten would show a leftover one pulling the knob
  // towards -56.
  Frames(10);
  EXPECT_EQ(knob->anchoredPosition(), engine::Vector2(56, 0));
}

}  // namespace
