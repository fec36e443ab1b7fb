/*
 * Covers effect handles, the random completion effect, and objects that move along a path built
 * from weighted sections. Effects go to a recording player installed in place of the real one, so
 * the tests compare which ids were shown and which uids were closed. The path tests lay out
 * sections over the range 0 to 1, sample points from it, and run frames to watch movers advance.
 */
#include <algorithm>
#include <vector>

#include "framework/services/TestResets.h"
#include "engine/core/GameObject.h"
#include "game/foundation/effects/EffectCtrl.h"
#include "game/foundation/effects/EffectPlayer.h"
#include "game/foundation/path/PathSections.h"
#include "tests/game/foundation/RoomFixture.h"

using namespace Tolvane;

namespace {

struct Recorded {
  std::vector<int> shown, closed;
};
// Hands out uids by counting the shows from 1, so the second effect shown gets uid 2 whatever its
// id is.
struct FakeEffects : IEffectPlayer {
  explicit FakeEffects(Recorded& r) : rec(r) {}
  int ShowEffect(int id, const std::any&, engine::GameObject*, int, int) override {
    rec.shown.push_back(id);
    return static_cast<int>(rec.shown.size());
  }
  void CloseEffect(int uid) override { rec.closed.push_back(uid); }
  Recorded& rec;
};

class Effects : public roomtest::RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    // EffectCtrl is a single shared instance and one test empties its id list; the reset keeps
    // that from reaching the next test.
    GameFramework::TestResets::Run("EffectCtrl");
    EffectPlayer().Install(std::make_unique<FakeEffects>(rec_));
  }
  Recorded rec_;
};

// A handle without an id plays nothing. While its effect is open a second play is ignored, as is a
// second close, and after closing the same handle can play another id.
TEST_F(Effects, AHandlePlaysOneEffectOfItsKindUntilClosed) {
  NormalEffect none;
  none.PlayEffect(nullptr);
  EXPECT_TRUE(rec_.shown.empty());

  NormalEffect cap(1104);
  cap.PlayEffect(nullptr);
  cap.PlayEffect(nullptr);
  EXPECT_EQ(rec_.shown, std::vector<int>{1104});
  cap.CloseEffect();
  cap.CloseEffect();
  EXPECT_EQ(rec_.closed, std::vector<int>{1});
  cap.PlayEffect(1200, nullptr);
  EXPECT_EQ(rec_.shown, (std::vector<int>{1104, 1200}));
  EXPECT_EQ(cap.uid(), 2);
}

TEST_F(Effects, TheCompletionEffectIsOneOfFour) {
  // Repeated draws check the bounds only; they do not require all four ids to turn up.
  for (int i = 0; i < 40; ++i) {
    int id = EffectCtrl::Instance().GetRandomComEffectId();
    EXPECT_GE(id, 1015);
    EXPECT_LE(id, 1018);
  }
  // With no ids to draw from, the result falls back to 1015.
  EffectCtrl::Instance().comEffectIds.clear();
  EXPECT_EQ(EffectCtrl::Instance().GetRandomComEffectId(), 1015);
}

// Weights 1 and 3 add up to 4, so the line takes 0 to 0.25 and the curve the rest. At 0.625 the
// curve is at (0.625 - 0.25) / 0.75 = 0.5, and a quadratic Bezier there gives x = 1 + 2 + 2 = 5
// and y = 0 + 2 + 1 = 3. Values outside 0 to 1 stop at the path's ends.
TEST_F(Effects, SectionsShareTheRangeByWeightAndMoversLoopInFiveSeconds) {
  auto* root = engine::GameObject::Create("path");
  auto* line = engine::GameObject::Create("line")->AddComponent<LineScript>();
  line->weight = 1;
  line->startPoint = {0, 0, 0};
  line->endPoint = {4, 0, 0};
  auto* curve = engine::GameObject::Create("curve")->AddComponent<CircleScript>();
  curve->weight = 3;
  curve->startPoint = {4, 0, 0};
  curve->controlPoint = {4, 4, 0};
  curve->endPoint = {8, 4, 0};
  auto* handle = root->AddComponent<HandleSection>();
  handle->baseScripts = {engine::Ref<BaseScript>(line), engine::Ref<BaseScript>(curve)};
  handle->Layout();
  EXPECT_FLOAT_EQ(line->end, 0.25f);
  EXPECT_FLOAT_EQ(curve->start, 0.25f);
  EXPECT_FLOAT_EQ(curve->end, 1.0f);
  struct Case {
    float t;
    engine::Vector3 want;
  } cases[] = {{-1, {0, 0, 0}}, {0.125f, {2, 0, 0}}, {0.25f, {4, 0, 0}}, {0.625f, {5, 3, 0}}, {2, {8, 4, 0}}};
  for (auto& c : cases) {
    auto p = handle->GetPoint(c.t);
    EXPECT_NEAR(p.x, c.want.x, 1e-4) << c.t;
    EXPECT_NEAR(p.y, c.want.y, 1e-4) << c.t;
  }

  auto* mover = engine::GameObject::Create("mover")->AddComponent<TestItem>();
  mover->section = engine::Ref<HandleSection>(handle);
  Frames(150, 1.0 / 60.0);  // 2.5 s: half the path
  EXPECT_NEAR(mover->process, 0.5f, 0.01f);
  // 310 frames in all are about 5.17 s, so the second lap has only just begun, at about 0.03.
  Frames(160, 1.0 / 60.0);  // past the end: back to the start
  EXPECT_LT(mover->process, 0.1f);
}

TEST_F(Effects, ASectionHandleSendsSixCopiesAroundThePath) {
  auto* original = engine::GameObject::Create("dot");
  auto* line = engine::GameObject::Create("line")->AddComponent<LineScript>();
  line->endPoint = {6, 0, 0};
  auto* holder = engine::GameObject::Create("handle");
  {
    engine::ConstructionScope scope;  // fields first, then Awake
    auto* handle = holder->AddComponent<HandleSection>();
    handle->baseScripts = {engine::Ref<BaseScript>(line)};
    handle->go = engine::Ref<engine::GameObject>(original);
  }
  // Searched after the scope has closed, since the copies are made in Awake and need both the path
  // and the original set.
  auto items = engine::GameObject::FindObjectsOfType<TestItem>();
  ASSERT_EQ(items.size(), 6u);
  std::vector<float> starts;
  for (auto* i : items) starts.push_back(i->process);
  // The search promises no order, so the starts are sorted before they are compared with 0, 1/6
  // and so on up to 5/6.
  std::sort(starts.begin(), starts.end());
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(starts[static_cast<size_t>(i)], i / 6.0f);
}

}  // namespace
