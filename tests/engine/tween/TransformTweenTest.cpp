/*
 * Checks tweens and routines bound to real game objects, stepping the whole engine by a quarter of
 * a second at a time. Tweens started through the Transform shortcuts must write to their own
 * property only and end with the object, as must a routine hosted on it.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Engine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TransformTweens.h"

namespace {

using namespace engine;

class TransformTweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetForTests();
    Debug::SetConsoleEnabled(false);
  }
  void TearDown() override { ResetForTests(); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Step(0.25);
  }
};

TEST_F(TransformTweenTest, ShortcutsDriveTheirPropertyAndDieWithTheObject) {
  GameObject* go = GameObject::Create("mover");
  Transform* t = &go->transform();
  t->SetLocalPosition({1, 2, 3});
  TweenLocalMoveY(t, 6, 1).SetEase(Ease::Linear);
  TweenScale(t, 2.0f, 1).SetEase(Ease::Linear);
  Frames(2);
  // Two steps are half of each 1 s tween: y goes from 2 towards 6 and stands at 4, x and z keep
  // their values, and the scale is midway between 1 and 2.
  EXPECT_EQ(t->localPosition(), (Vector3{1, 4, 3}));
  EXPECT_EQ(t->localScale(), (Vector3{1.5f, 1.5f, 1.5f}));
  EXPECT_TRUE(Tweens::IsTweening(Ref<Object>(t)));

  Object::DestroyImmediate(go);
  Frames(1);  // the tweens see a dead target and go quietly
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TransformTweenTest, KillTweensCompletesOnRequestAndPunchReturnsHome) {
  GameObject* go = GameObject::Create("key");
  Transform* t = &go->transform();
  int completes = 0;
  TweenLocalMove(t, {10, 0, 0}, 1).OnComplete([&] { ++completes; });
  Frames(1);
  // Passing true jumps to the end value and fires OnComplete before the kill; the result is the
  // number of tweens killed.
  EXPECT_EQ(KillTweens(t, true), 1);
  EXPECT_EQ(t->localPosition(), (Vector3{10, 0, 0}));
  EXPECT_EQ(completes, 1);

  TweenPunchRotation(t, {0, 0, 20}, 1, 6, 1);
  Frames(2);
  // Five steps make 1.25 s, past the end of the 1 s punch.
  Frames(3);
  EXPECT_NEAR(t->localEulerAngles().z, 0, 1e-3f);
  EXPECT_EQ(KillTweens(nullptr), 0);
  EXPECT_FALSE(TweenMove(nullptr, {}, 1).IsActive());
}

TEST_F(TransformTweenTest, ARoutineOnAGameObjectDiesWhenTheObjectIsDestroyed) {
  GameObject* go = GameObject::Create("host");
  int ticks = 0;
  auto tick = [](int* ticks) -> Routine {
    for (;;) {
      ++*ticks;
      co_await NextFrame();
    }
  };
  RoutineScheduler::Start(Ref<Object>(go), tick(&ticks));
  Frames(2);
  EXPECT_EQ(ticks, 3);
  Object::Destroy(go);  // takes effect at the end of this frame
  Frames(1);
  EXPECT_EQ(ticks, 4);
  Frames(2);
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(RoutineScheduler::Count(), 0);
}

}  // namespace
