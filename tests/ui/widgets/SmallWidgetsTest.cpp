// The small editor components: an animation on real time, scrolling water,
// the mask and build switches, the lucky wheel's tuning holder.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/SmallWidgets.h"

namespace uitest {
namespace {

using namespace GameFramework;

class SmallWidgetsTest : public WidgetTest {
 protected:
  // A one-second clip moving the object from x 0 to x 100.
  engine::AnimationClip clip{"slide"};
  // The clip is a member because the animation is given a pointer to it. The empty path in the
  // curve means the object itself. Automatic play is off, so nothing moves before the component
  // under test calls for it.
  engine::Animation* Animated(engine::RectTransform* rt) {
    clip.length = 1;
    clip.curves = {{"", "localPosition.x", {{0, 0}, {1, 100}}}};
    auto* anim = rt->gameObject().AddComponent<engine::Animation>();
    anim->playAutomatically = false;
    anim->SetClip(&clip);
    return anim;
  }
};

TEST_F(SmallWidgetsTest, RealTimeAnimationPlaysWhileTheGameIsPausedAndStopsAtTheEnd) {
  struct Case {
    float speed;
    int framesToEnd;  // at 60 a second
  } cases[] = {{1, 60}, {2, 30}};
  for (auto c : cases) {
    auto* rt = Box("Anim", &canvas->transform(), {10, 10});
    auto* anim = Animated(rt);
    (*anim)["slide"]->speed = c.speed;
    auto* rta = rt->gameObject().AddComponent<RealTimeAnimation>();
    // At time scale 0 ordinary game time stands still, so any movement below comes from real time.
    engine::Time::SetTimeScale(0);
    rta->Play();
    // Half the frames give half the clip at either speed: 30 frames are 0.5 s at speed 1, and 15
    // frames are 0.25 s, doubled by speed 2. Both put x near 50.
    Frames(c.framesToEnd / 2);
    EXPECT_NEAR(rt->localPosition().x, 50, 4) << "speed " << c.speed;
    EXPECT_TRUE(rta->IsPlaying);
    // Two frames beyond the exact end make sure the last step has been taken despite rounding.
    Frames(c.framesToEnd / 2 + 2);
    EXPECT_FALSE(rta->IsPlaying) << "speed " << c.speed;
    EXPECT_NEAR(rt->localPosition().x, 100, 0.01f);
    // The time scale is global, so it is put back before the next case.
    engine::Time::SetTimeScale(1);
    engine::GameObject::DestroyImmediate(&rt->gameObject());
  }
}

TEST_F(SmallWidgetsTest, WaterWaveScrollsHalfAWidthASecondAndResetsWhenDisabled) {
  auto* rt = Box("Water", &canvas->transform(), {100, 100});
  auto* raw = rt->gameObject().AddComponent<engine::RawImage>();
  auto* wave = rt->gameObject().AddComponent<WaterWave>();
  Frames(60);
  // Sixty frames are one second, at half a texture width a second. The y offset is fixed and does
  // not scroll.
  EXPECT_NEAR(raw->uvRect().x, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(raw->uvRect().y, -0.05f);
  wave->SetEnabled(false);
  EXPECT_FLOAT_EQ(raw->uvRect().x, 0);
  // Without a raw image it does nothing, enabled or not.
  auto* bare = Box("Bare", &canvas->transform(), {10, 10})->gameObject().AddComponent<WaterWave>();
  Frames(2);
  bare->SetEnabled(false);
}

// Both switches are static and are read when the component wakes, so each pass sets the switch
// first and then builds a new screen.
TEST_F(SmallWidgetsTest, MaskAndBuildSwitchesChooseWhatACreatedScreenShows) {
  for (bool effect : {true, false}) {
    BgMaskDeal::isUseEffectMask = effect;
    auto* root = Box("Bg", &canvas->transform(), {10, 10});
    auto* eff = Box("Eff", root, {10, 10})->gameObject().AddComponent<engine::Image>();
    auto* normal = Box("Normal", root, {10, 10})->gameObject().AddComponent<engine::Image>();
    // Kept inactive while the component is added and its fields are filled, since it decides as
    // soon as it wakes on an active object.
    root->gameObject().SetActive(false);
    auto* deal = root->gameObject().AddComponent<BgMaskDeal>();
    deal->effMask = eff;
    deal->normalMask = normal;
    root->gameObject().SetActive(true);  // created: it decides now
    // The two masks are switched differently: the effect mask by enabling its image, the normal
    // one by activating its whole object.
    EXPECT_EQ(eff->enabled(), effect);
    EXPECT_EQ(normal->gameObject().activeSelf(), !effect);
  }
  for (bool video : {false, true}) {
    VideoVersionHide::isVideoStickModel = video;
    auto* root = Box("Hide", &canvas->transform(), {10, 10});
    auto* obj = Box("Obj", root, {10, 10});
    root->gameObject().SetActive(false);
    root->gameObject().AddComponent<VideoVersionHide>()->objs = {engine::Ref<engine::GameObject>(&obj->gameObject())};
    root->gameObject().SetActive(true);
    EXPECT_EQ(obj->gameObject().activeSelf(), !video);
  }
}

TEST_F(SmallWidgetsTest, TheWheelToolLastCreatedAnswers) {
  auto* a = Box("A", &canvas->transform(), {1, 1})->gameObject().AddComponent<WheelConfigTool>();
  EXPECT_EQ(WheelConfigTool::I, a);
  auto* b = Box("B", &canvas->transform(), {1, 1})->gameObject().AddComponent<WheelConfigTool>();
  EXPECT_EQ(WheelConfigTool::I, b);
  engine::GameObject::DestroyImmediate(&b->gameObject());
  EXPECT_EQ(WheelConfigTool::I, nullptr);
}

}  // namespace
}  // namespace uitest
