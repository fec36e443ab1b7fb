/*
 * Checks how collection chapters and level repeat counts are turned into text lines and back, and
 * how levels are bound to a chapter's pieces. The codec tests fill a record, save it to strings
 * and let a second record read those strings, so nothing can pass by staying in memory. The
 * binding tests hand in their own candidate levels and share a repeat-count map and a running
 * report number between calls, as both must carry on from one chapter to the next.
 */
#include <gtest/gtest.h>

#include <map>

#include "framework/random/RandomHelper.h"
#include "game/meta/puzzles/collection/SpuzzleBinding.h"
#include "game/meta/puzzles/collection/SpuzzleCodecs.h"
#include "tests/game/level/LevelTestSupport.h"

namespace {

using namespace Tolvane;
using GameFramework::LocalDateTime;

// Leaves LevelNum, the pieces and the report numbers unset, so each test adds just what it is
// about.
ChapterData_S Chapter() {
  ChapterData_S c;
  c.spuzzleIndex = 3;
  c.acticityNameKey = "SpuzzleAct_1";
  c.showActivityTexName = "spuzzle_icon_1";
  c.showActivityNum = 2;
  c.tolvaneNameKey = "SpuzzleChapter_3";
  c.showTexName = "spuzzle_03";
  return c;
}

TEST(SpuzzleCodecs, UnlockedChapterLineRoundTripsWithItsPieces) {
  ChapterData_S c = Chapter();
  // Each piece is the level id, its repeat count and whether it is uncovered.
  c.spuzzleLevelDataRecords = {{12, 0, true}, {40, 2, false}};
  c.reportLevelIndex = {7, 8};
  UnlockSpuzzleRecord out({});
  out.Chapters().push_back(c);
  out.SaveDataInfos();
  // A piece is written as level id, report number, repeat count and uncovered flag, so {12, 0,
  // true} with report number 7 becomes 12:7:0:1. The report number comes from the parallel list,
  // which must therefore stay in step with the pieces.
  ASSERT_EQ(out.Strings(), (std::vector<std::string>{"3+SpuzzleAct_1+spuzzle_icon_1+2+SpuzzleChapter_3+spuzzle_03+12:7:0:1#40:8:2:0"}));
  UnlockSpuzzleRecord in(out.Strings());
  in.ReadDataInfos();
  ASSERT_EQ(in.Chapters().size(), 1u);
  const auto& r = in.Chapters()[0];
  EXPECT_EQ(r.tolvaneNameKey, "SpuzzleChapter_3");
  EXPECT_EQ(r.showActivityNum, 2);
  // The line stores no piece count; the 2 comes from counting the pieces read.
  EXPECT_EQ(r.LevelNum, 2);
  EXPECT_EQ(r.reportLevelIndex, (std::vector<int>{7, 8}));
  EXPECT_EQ(r.spuzzleLevelDataRecords[1].realIndex, 40);
  EXPECT_EQ(r.spuzzleLevelDataRecords[1].cirParam, 2);
  EXPECT_TRUE(r.spuzzleLevelDataRecords[0].isCom);
  EXPECT_FALSE(r.spuzzleLevelDataRecords[1].isCom);
  EXPECT_FALSE(r.isUnlock);
}

TEST(SpuzzleCodecs, CollectedChapterKeepsItsDateToTheMillisecond) {
  ChapterData_S c = Chapter();
  c.getTimeDateTime = LocalDateTime::FromCivil(2026, 3, 7, 15, 4, 5, 321);
  GetSpuzzleLevelRecord out({});
  out.Chapters().push_back(c);
  out.SaveDataInfos();
  GetSpuzzleLevelRecord in(out.Strings());
  in.ReadDataInfos();
  ASSERT_EQ(in.Chapters().size(), 1u);
  EXPECT_EQ(in.Chapters()[0].getTimeDateTime, c.getTimeDateTime);
  EXPECT_TRUE(in.Chapters()[0].AllPiecesCom()) << "a collected chapter carries no covered piece";
}

TEST(SpuzzleCodecs, CirculationLinesRoundTripAndDamagedLinesReadAsZero) {
  SpuzzleCirParamRecords in({"12_3", "", "40_x", "7"});
  in.ReadDataInfos();
  EXPECT_EQ(in.Counts(), (std::map<int, int>{{12, 3}, {40, 0}, {7, 0}}));
  in.SaveDataInfos();
  // The counts sit in a map ordered by level id, so the lines come back sorted and not in the
  // order they were read.
  EXPECT_EQ(in.Strings(), (std::vector<std::string>{"7_0", "12_3", "40_0"}));
  UnlockSpuzzleRecord damaged({"x+", "1+a+b+c+d+e+5:6#:::"});
  damaged.ReadDataInfos();
  ASSERT_EQ(damaged.Chapters().size(), 2u);
  EXPECT_EQ(damaged.Chapters()[0].LevelNum, 0);
  // The tail 5:6#::: still splits into two pieces at the #, however little each one holds.
  EXPECT_EQ(damaged.Chapters()[1].LevelNum, 2);
}

TEST(SpuzzleCodecs, TextsHoldingASeparatorAreRefused) {
  for (const char* bad : {"a+b", "a_b", "a:b", "a#b", "a/b"}) EXPECT_FALSE(SpuzzleTextIsSafe(bad, kSpuzzleSeparators, "row")) << bad;
  EXPECT_TRUE(SpuzzleTextIsSafe("SpuzzleChapter_3", "+", "row")) << "the diamond lines only split at +";
}

class SpuzzleBindingTest : public level_test::LevelTest {};

TEST_F(SpuzzleBindingTest, TheFirstChapterGetsReportNumbersOneToNineFromItsClass) {
  ChapterData_S c = Chapter();
  c.LevelNum = 9;
  ASSERT_TRUE(SpuzzleBinding::ParseLevelWeight("2/5", c.levelWeight));
  std::vector<SpuzzleCandidateLevel> levels;
  // The class is id % 3 + 1, so class 2 holds ids 1, 4, 7 up to 28, and the weight text 2/5 admits
  // that class alone.
  for (int id = 1; id <= 30; ++id) levels.push_back({id, id % 3 + 1});
  std::map<int, int> cir;
  int report = 1;
  ASSERT_TRUE(SpuzzleBinding::InitLevelWeightConfig(c, levels, cir, report));
  ASSERT_EQ(c.spuzzleLevelDataRecords.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(c.reportLevelIndex[static_cast<size_t>(i)], i + 1);
    EXPECT_EQ(c.spuzzleLevelDataRecords[static_cast<size_t>(i)].realIndex % 3 + 1, 2) << "drawn from class 2 only";
  }
  EXPECT_EQ(report, 10);
}

TEST_F(SpuzzleBindingTest, ALevelDrawnThreeTimesCirculatesZeroOneTwoAndRunsOnLater) {
  ChapterData_S c = Chapter();
  c.LevelNum = 3;
  c.levelWeight = {{1, 10}};
  std::map<int, int> cir;
  int report = 1;
  // Level 55 is the sole candidate, so three pieces must draw it three times, and each draw takes
  // the next count: 0, 1, 2.
  ASSERT_TRUE(SpuzzleBinding::InitLevelWeightConfig(c, {{55, 1}}, cir, report));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(c.spuzzleLevelDataRecords[static_cast<size_t>(i)].cirParam, i);
  ChapterData_S next = Chapter();
  next.LevelNum = 1;
  next.levelWeight = {{1, 10}};
  ASSERT_TRUE(SpuzzleBinding::InitLevelWeightConfig(next, {{55, 1}}, cir, report));
  // The same map is passed in again, so the fourth draw continues at 3 although it belongs to
  // another chapter.
  EXPECT_EQ(next.spuzzleLevelDataRecords[0].cirParam, 3);
}

TEST_F(SpuzzleBindingTest, WeightsMatchingNoLevelLeaveTheChapterUnbound) {
  ChapterData_S c = Chapter();
  c.LevelNum = 4;
  c.levelWeight = {{9, 10}};
  std::map<int, int> cir;
  int report = 5;
  EXPECT_FALSE(SpuzzleBinding::InitLevelWeightConfig(c, {{1, 1}}, cir, report));
  EXPECT_TRUE(c.spuzzleLevelDataRecords.empty());
  // A failed binding uses up no report numbers.
  EXPECT_EQ(report, 5);
  std::map<int, int> w;
  EXPECT_FALSE(SpuzzleBinding::ParseLevelWeight("1/5_x_1/6", w));
  // Parsing stops at the unreadable x but keeps the pair read before it, so a false result does
  // not mean an empty map.
  EXPECT_EQ(w, (std::map<int, int>{{1, 5}}));
}

}  // namespace
