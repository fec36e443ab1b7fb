// The rearrange re-deal on plain colour columns.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/board/core/ReDeal.h"

namespace Tolvane {
namespace {

// Tallies layers per colour over all tubes, so a deal may move layers about but not lose, add or
// recolour one.
std::map<int, int> Counts(const std::vector<ReDealTube>& tubes) {
  std::map<int, int> n;
  for (const auto& t : tubes)
    for (int c : t.colours) ++n[c];
  return n;
}

// The run starts at 1 and the loop at the second layer, so a pool of none or one is false. For 1,
// 1, 1, 1 the run reaches 4 at index 3.
bool HasRunOfFour(const std::vector<int>& pool) {
  int run = 1;
  for (std::size_t i = 1; i < pool.size(); ++i) {
    run = pool[i] == pool[i - 1] ? run + 1 : 1;
    if (run >= 4) return true;
  }
  return false;
}

TEST(ReDealTest, BreaksRunsOfFourAndKeepsTheColours) {
  struct Case {
    std::vector<int> pool;
  } cases[] = {
      {{1, 1, 1, 1, 2, 3}},
      {{2, 3, 1, 1, 1, 1, 1, 4, 5}},
      {{1, 2, 2, 2, 2, 3, 3, 3, 3, 4}},
  };
  for (auto& c : cases) {
    auto pool = c.pool;
    ReDeal::BreakColorRuns(pool);
    EXPECT_FALSE(HasRunOfFour(pool)) << ::testing::PrintToString(pool);
    // Sorted copies are equal just when both pools hold the same colours equally often, whatever
    // their order.
    auto a = pool, b = c.pool;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
  }
  std::vector<int> three{1, 1, 1, 2};
  ReDeal::BreakColorRuns(three);
  EXPECT_EQ(three, (std::vector<int>{1, 1, 1, 2})) << "three in a row stay";
}

TEST(ReDealTest, PureTubesKeepTheirWaterAndEveryTubeItsLayerCount) {
  std::vector<ReDealTube> tubes{{{3, 3, 3}, 4}, {{1, 2, 1, 2}, 4}, {{2, 1}, 4}, {{}, 4}, {{5}, 4}};
  const auto before = tubes;
  const auto counts = Counts(tubes);
  // Reversing stands in for a random shuffle, which makes the repeated colour and the spare
  // predictable below.
  auto r = ReDeal::Deal(tubes, [](std::vector<int>& pool) { std::reverse(pool.begin(), pool.end()); });
  EXPECT_EQ(tubes[0].colours, before[0].colours);
  for (std::size_t i = 0; i < tubes.size(); ++i) EXPECT_EQ(tubes[i].colours.size(), before[i].colours.size());
  EXPECT_EQ(Counts(tubes), counts);
  EXPECT_TRUE(r.hadEmpty);
  EXPECT_EQ(r.repeated, 2) << "the first tube with a repeat names it: 1,2,1,2 repeats 2 last";
  // Tube 0 has room too but is pure and so not dealt; tube 1 is full, which leaves tube 2 with two
  // of four layers.
  EXPECT_EQ(r.spare, 2) << "the first dealt tube that is not full";
}

TEST(ReDealTest, ChangeColTopBringsTheColourUp) {
  std::vector<int> t{1, 2, 3};
  ReDeal::ChangeColTop(t, 2);
  // The 2 from the middle ends on top and the old top 3 goes beneath it.
  EXPECT_EQ(t, (std::vector<int>{1, 3, 2}));
  std::vector<int> one{4};
  ReDeal::ChangeColTop(one, 4);
  EXPECT_EQ(one, std::vector<int>{4});
  // A second match right under the top trades with the lowest layer of another colour.
  std::vector<int> two{2, 5, 2, 5};
  ReDeal::ChangeColTop(two, 2);
  EXPECT_EQ(two.back(), 2);
  EXPECT_NE(two[2], 2);
}

TEST(ReDealTest, DeadEndFixTradesTopsWithTheSpare) {
  // Two full tubes got the repeated colour 1; the spare gives its top for it.
  std::vector<ReDealTube> tubes{{{1, 2, 3, 4}, 4}, {{2, 1, 4, 3}, 4}, {{3, 4, 2}, 4}};
  ReDealResult r;
  r.repeated = 1;
  r.firstR = 0;
  r.secondR = 1;
  r.spare = 2;
  // Colour 1 is raised in both full tubes, then tube 1 trades its top with the spare's 2. Now 1
  // tops tube 0 and the spare, which has one free place, so a pour is possible again.
  EXPECT_EQ(ReDeal::FixDeadDeal(tubes, r), -1);
  EXPECT_EQ(tubes[0].colours.back(), 1);
  EXPECT_EQ(tubes[1].colours.back(), 2) << "B takes the spare's top";
  EXPECT_EQ(tubes[2].colours.back(), 1) << "the spare takes R";
  // Without a spare the last tube with room stands in; with none, nothing more.
  std::vector<ReDealTube> full{{{1, 2}, 2}, {{2, 1}, 2}};
  r.spare = -1;
  EXPECT_EQ(ReDeal::FixDeadDeal(full, r), -1);
  EXPECT_EQ(full[0].colours, (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace Tolvane
