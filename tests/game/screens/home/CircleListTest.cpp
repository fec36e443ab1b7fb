// The ball list's track: where a point ends after a move, the wraps at the
// tops, the pull to the bowl's middle and the go-to.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/services/Seam.h"
#include "framework/services/TestResets.h"
#include "game/screens/home/CircleListMono.h"

namespace Tolvane {
namespace {

struct RecordingOwner final : ICircleListOwner {
  std::vector<float> moves;
  int snaps = 0, gotoChecks = 0;
  bool atEnd = false;
  bool SetItemPos(float d, bool, bool) override {
    moves.push_back(d);
    return atEnd;
  }
  void NormalItemPos() override { ++snaps; }
  void CheckBtnGotoShow() override { ++gotoChecks; }
};

class CircleList : public ::testing::Test {
 protected:
  void SetUp() override {
    GameFramework::SeamRegistry::SetStrict(true);
    GameFramework::TestResets::RunAll();
    go = engine::GameObject::Create("list");
    list = go->AddComponent<CircleListMono>();
    list->InitData(300, 300, -300, 900, 0.25f);
    list->owner = &owner;
  }
  void TearDown() override {
    engine::Object::DestroyImmediate(go);
    GameFramework::TestResets::RunAll();
  }
  engine::GameObject* go = nullptr;
  CircleListMono* list = nullptr;
  RecordingOwner owner;
};

TEST_F(CircleList, APointMovesAlongTheLinesAndTheBowlAndWrapsAtTheTops) {
  struct Case {
    engine::Vector2 from;
    float d;
    engine::Vector2 to;
    int forwardWraps, backWraps;
  } cases[] = {
      {{300, 900}, 0.25f, {300, 750}, 0, 0},    // a quarter down the right line
      {{300, 900}, 1.0f, {300, 300}, 0, 0},     // to the bowl's right end
      {{300, 900}, 1.25f, {0, 0}, 0, 0},        // half the bowl: its middle
      {{0, 0}, 0.25f, {-300, 300}, 0, 0},       // the bowl's left end
      {{0, 0}, 0.5f, {-300, 451}, 0, 0},        // on up the left line, re-entering one unit above the bowl
      {{-300, 900}, 0.1f, {300, 840}, 1, 0},    // past the left top: the right top
      {{300, 900}, -0.1f, {-300, 840}, 0, 1},   // backward past the right top: the left top
      {{300, 900}, 2.6f, {300, 839}, 1, 0},     // more than a lap: one wrap
      {{300, 900}, 5.1f, {300, 838}, 2, 0},     // two laps: two wraps
      {{150, 75}, -0.125f, {300, 300}, 0, 0},   // back along the bowl to its right end
  };
  for (const auto& c : cases) {
    int fw = 0, bw = 0;
    const engine::Vector2 p = list->GetPointPos(c.from, c.d, [&](bool forward) { ++(forward ? fw : bw); });
    EXPECT_NEAR(p.x, c.to.x, 1.5f) << c.from.x << "," << c.from.y << " by " << c.d;
    EXPECT_NEAR(p.y, c.to.y, 1.5f) << c.from.x << "," << c.from.y << " by " << c.d;
    EXPECT_EQ(fw, c.forwardWraps) << c.d;
    EXPECT_EQ(bw, c.backWraps) << c.d;
  }
}

TEST_F(CircleList, ThePullToTheMiddleAnswersOnlyOnItsOwnSideOfTheBowl) {
  EXPECT_FLOAT_EQ(list->GetCurNormalAddMovePro({150, 75}, 1, 3), 0.125f);
  EXPECT_EQ(list->GetCurNormalSubMovePro({150, 75}, 1, 3), CircleListMono::kNone);
  EXPECT_FLOAT_EQ(list->GetCurNormalSubMovePro({-150, 75}, 1, 3), -0.125f);
  EXPECT_EQ(list->GetCurNormalAddMovePro({150, 75}, 1, 0), CircleListMono::kNone);
  EXPECT_EQ(list->GetCurNormalAddMovePro({300, 600}, 1, 3), CircleListMono::kNone);
}

TEST_F(CircleList, AGotoCoversAtMostOneGapPerFrameThenSnapsAndReportsOnce) {
  int ends = 0;
  list->StartGoto(0, [&] { ++ends; });
  EXPECT_FALSE(list->isGoto);
  list->StartGoto(0.6f, [&] { ++ends; });
  for (int i = 0; i < 10 && list->isGoto; ++i) list->StepGoto(0.1f);  // 0.5 gaps a frame is capped at one gap
  EXPECT_EQ(owner.moves, (std::vector<float>{0.25f, 0.25f, 0.25f}));
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(owner.snaps, 1);
  EXPECT_EQ(owner.gotoChecks, 1);
}

}  // namespace
}  // namespace Tolvane
