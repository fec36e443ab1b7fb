// The stick move rule and the stick board's measures, without the engine.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "game/board/core/BoardLog.h"
#include "game/board/core/StickMeasures.h"
#include "game/board/core/StickPickRule.h"

namespace {

using namespace Tolvane;

// The three values of target are its free room, whether it is empty and its colour, so {1, false,
// 2} is a stick of colour 2 that can take one more piece.
struct PickCase {
  const char* name;
  bool hasTarget;
  StickPickTarget target;
  int sourceColour;
  bool allowed;
  StickPickTip tip;
};

TEST(StickPickRuleTest, CasesOfTheRule) {
  const PickCase cases[] = {
      {"no target", false, {3, false, 2}, 2, false, StickPickTip::None},
      {"empty target with room", true, {4, true, 0}, 2, true, StickPickTip::None},
      {"same colour with room", true, {1, false, 2}, 2, true, StickPickTip::None},
      {"other colour with room", true, {2, false, 3}, 2, false, StickPickTip::DiffTip},
      {"full target of the same colour", true, {0, false, 2}, 2, false, StickPickTip::FillTip},
      {"full of other colour: the room decides first", true, {0, false, 3}, 2, false, StickPickTip::FillTip},
      // Pieces flying to the target count as taken, so an empty stick being fed can be full.
      {"empty but fully booked", true, {0, true, 2}, 2, false, StickPickTip::FillTip},
      {"empty, receiving the source colour", true, {2, true, 2}, 2, true, StickPickTip::None},
  };
  for (const auto& c : cases) {
    // The rows pin the order of the rule: no target refuses without a tip, then missing room gives
    // FillTip, then an empty stick accepts, and colour is compared last.
    const StickPickVerdict v = StickPickRule::Check(c.hasTarget, c.target, c.sourceColour);
    EXPECT_EQ(v.allowed, c.allowed) << c.name;
    EXPECT_EQ(v.tip, c.tip) << c.name;
  }
}

TEST(StickPickRuleTest, ARunOfThreeOntoRoomTwoMovesTwo) {
  // The smaller of run and room moves, and a negative room counts as none, so a run of 3 with room
  // -1 moves 0.
  EXPECT_EQ(StickPickRule::MoveAmount(3, 2), 2);
  EXPECT_EQ(StickPickRule::MoveAmount(2, 4), 2);
  EXPECT_EQ(StickPickRule::MoveAmount(3, 0), 0);
  EXPECT_EQ(StickPickRule::MoveAmount(3, -1), 0);
}

class StickMeasuresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BoardLog::SetSink([this](BoardLog::Level level, std::string_view text) {
      if (level == BoardLog::Level::Error) errors.emplace_back(text);
    });
    settings.StickDownGap = 40;
    // Each pair is read as second over first: 0.6, 0.5 and 0.4.
    settings.curCupOffsetSp = {{10, 6}, {10, 5}, {10, 4}};
  }
  // The sink holds this fixture's address, so it has to go before the fixture does.
  void TearDown() override { BoardLog::SetSink(nullptr); }
  // Random numbers: scripted values first, then the lower end.
  void Use(int capacity, std::deque<int> randoms = {}) {
    script = std::move(randoms);
    // Tests edit settings first and then call Use, which hands them to m here.
    m.ApplySettings(settings);
    m.SetSources(
        [this](int a, int b) {
          // The bounds are recorded even when the script has run out, so a test can check the
          // range that was asked for.
          asked.emplace_back(a, b);
          if (script.empty()) return a;
          const int v = script.front();
          script.pop_front();
          return v;
        },
        [this](int id) -> const StickResLook* {
          auto it = rows.find(id);
          return it == rows.end() ? nullptr : &it->second;
        },
        [capacity] { return capacity; });
  }
  StickSettings settings;
  StickMeasures m;
  std::map<int, StickResLook> rows;
  std::deque<int> script;
  std::vector<std::pair<int, int>> asked;
  std::vector<std::string> errors;
};

TEST_F(StickMeasuresTest, PieceHeightFollowsTheStickAndTheCapacity) {
  Use(4);
  m.CalBallH(536.0f);
  // (536 - 40) * 0.94 / 4 = 116.56, capped at 112.
  EXPECT_FLOAT_EQ(m.foodH(), 112.0f);
  EXPECT_FLOAT_EQ(m.foodW(), 128.0f);
  // (400 - 40) * 0.94 / 4 = 84.6, below the cap. GetCupHByBallH goes the other way: 84.6 * 4 /
  // 0.94 + 40 = 400.
  m.CalBallH(400.0f);
  EXPECT_FLOAT_EQ(m.foodH(), (400.0f - 40.0f) * 0.94f / 4.0f);
  EXPECT_FLOAT_EQ(m.foodGapH, 0.0f) << "ratio 0: the pieces touch";
  EXPECT_NEAR(m.GetCupHByBallH(), 400.0f, 0.01f);
  // The stick never grows beyond the height at which pieces reach 112.
  EXPECT_NEAR(m.SetCurCupSizeH(2000.0f), 40.0f + 4 * 112.0f / 0.94f, 0.01f);
  EXPECT_FLOAT_EQ(m.SetCurCupSizeH(300.0f), 300.0f);
}

TEST_F(StickMeasuresTest, GapRatioAndCapacityOne) {
  settings.ballGapRatio = 1;
  Use(3);
  m.CalBallH(400.0f);
  // Three pieces have two gaps between them, each a piece high at ratio 1: 338.4 / 5 = 67.68.
  // foodRealH counts piece and gap together, 135.36.
  const float h = (400.0f - 40.0f) * 0.94f / (1.0f * 2.0f + 3.0f);
  EXPECT_FLOAT_EQ(m.foodH(), h);
  EXPECT_FLOAT_EQ(m.foodGapH, h) << "ratio 1: the gap is a piece high";
  EXPECT_FLOAT_EQ(m.foodRealH(), 2.0f * h);
  StickMeasures one;
  one.ApplySettings(settings);
  one.SetSources(nullptr, nullptr, [] { return 1; });
  // One piece has no gap, so the ratio drops out: 110 * 0.94 = 103.4.
  one.CalBallH(150.0f);
  EXPECT_FLOAT_EQ(one.foodH(), (150.0f - 40.0f) * 0.94f);
  // Without a capacity nothing changes.
  StickMeasures none;
  none.SetSources(nullptr, nullptr, [] { return 0; });
  none.CalBallH(150.0f);
  EXPECT_FLOAT_EQ(none.foodH(), 112.0f);
}

TEST_F(StickMeasuresTest, RowGapByStickCount) {
  Use(4);
  // The list starts at two sticks, so a count of 3 reads the second pair; 1 is raised to the first
  // pair and 9 is held at the last.
  EXPECT_FLOAT_EQ(m.GetCupRankGap(1), 0.6f);
  EXPECT_FLOAT_EQ(m.GetCupRankGap(2), 0.6f);
  EXPECT_FLOAT_EQ(m.GetCupRankGap(3), 0.5f);
  EXPECT_FLOAT_EQ(m.GetCupRankGap(9), 0.4f);
  EXPECT_TRUE(errors.empty());
}

TEST_F(StickMeasuresTest, ABrokenOffsetListIsAConfigurationErrorAndGivesNoGap) {
  settings.curCupOffsetSp = {};
  Use(4);
  EXPECT_FLOAT_EQ(m.GetCupRankGap(3), 0.0f);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("curCupOffsetSp"), std::string::npos);
  errors.clear();
  // The second pair would divide by zero and the third lacks a number. Each costs one error and
  // gives 0, without spoiling the first.
  settings.curCupOffsetSp = {{10, 6}, {0, 5}, {7}};
  Use(4);
  EXPECT_FLOAT_EQ(m.GetCupRankGap(2), 0.6f) << "a valid pair keeps its number";
  EXPECT_FLOAT_EQ(m.GetCupRankGap(3), 0.0f);
  EXPECT_FLOAT_EQ(m.GetCupRankGap(4), 0.0f);
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(StickMeasuresTest, CapPiecesAndTheLiveLook) {
  rows[1].isLiveChangeCom = {128, 56};
  rows[2].isLiveChangeCom = {128, -1};
  rows[3].isLiveChangeCom = {128};
  rows[4].isLiveChangeCom = {128, 0};
  rows[5].isLiveChangeCom = {128, 600};
  Use(4);
  // 0.94 * 456 / 56 = 7.65, cut to 7 caps.
  EXPECT_EQ(m.GetImgCapNum(1, 536.0f), static_cast<int>(0.94f * (536.0f - 80.0f) / 56.0f));
  EXPECT_FALSE(m.CheckIsChangeLiveRes(1));
  // A second value of -1 marks the live look; the positive 56 of row 1 is a cap height instead.
  EXPECT_TRUE(m.CheckIsChangeLiveRes(2));
  // A short or zero pair means "not live" with one cap piece.
  for (int id : {3, 4, 99}) {
    EXPECT_FALSE(m.CheckIsChangeLiveRes(id)) << id;
    EXPECT_EQ(m.GetImgCapNum(id, 536.0f), 1) << id;
  }
  // 428.64 / 600 is below 1 and is cut to 0, so a caller has to raise it itself.
  EXPECT_EQ(m.GetImgCapNum(5, 536.0f), 0) << "the view shows at least one";
}

TEST_F(StickMeasuresTest, RandomLooksOfAColour) {
  rows[1].rAngleRange = {8};
  rows[1].rSizeRange = {90, 110};
  rows[1].rStickInsertRange = {1, 3};
  rows[1].rStickInsertValue = {30, 40};
  rows[2].rAngleRange = {4, 9};
  rows[2].rSizeRange = {90, 100, 110};
  rows[2].rStickInsertRange = {0};
  rows[2].rStickInsertValue = {50};
  rows[3].rStickInsertRange = {2};
  rows[3].rStickInsertValue = {25};
  // Draws in call order: -5 is the angle, 104 the size in percent, the first 1 picks position 1 in
  // both insert lists (type 3 and value 40), the next 1 picks angle 9 and -1 is its sign. A call
  // that draws once more or once less shifts the results after it.
  Use(4, {-5, 104, 1, 1, -1});
  EXPECT_FLOAT_EQ(m.GetPickItemRangeAngle(1), -5.0f);
  // A single angle of 8 spans both ways.
  EXPECT_EQ(asked.back(), std::make_pair(-8, 8));
  EXPECT_FLOAT_EQ(m.GetPickItemRangeSize(1), 1.04f);
  float v = 0.0f;
  EXPECT_EQ(m.GetPickItemStickInsertType(1, v), StickInsertType::Down);
  EXPECT_FLOAT_EQ(v, 0.4f);
  // Several angles: an entry times -1, 0 or +1.
  EXPECT_FLOAT_EQ(m.GetPickItemRangeAngle(2), -9.0f);
  EXPECT_FLOAT_EQ(m.GetPickItemRangeSize(2), 1.0f) << "three values give 1";
  // Type None gives 0 even though the row lists 50.
  EXPECT_EQ(m.GetPickItemStickInsertType(2, v), StickInsertType::None);
  EXPECT_FLOAT_EQ(v, 0.0f);
  EXPECT_EQ(m.GetPickItemStickInsertType(3, v), StickInsertType::topDown);
  EXPECT_FLOAT_EQ(v, 0.25f);
  EXPECT_FLOAT_EQ(m.GetPickItemRangeAngle(42), 0.0f) << "no row, no tilt";
  EXPECT_FLOAT_EQ(m.GetPickItemRangeSize(42), 1.0f);
}

}  // namespace
