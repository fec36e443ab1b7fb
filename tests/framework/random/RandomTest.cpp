/*
 * Checks the random helpers for ranges, weighted picks, distinct draws and shuffling. Each test
 * seeds the shared generator first, so its draws can repeat from run to run, and then asserts what
 * should hold whatever the draw, such as bounds, distinct results or an item that zero weights
 * leave as the only candidate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "framework/random/RandomHelper.h"

using namespace GameFramework;

namespace {
struct Item : RandomObject {
  explicit Item(int w, int id_ = 0) : id(id_) { weight_ = w; }
  int id;
};
}  // namespace

TEST(RandomHelper, RangesAndPercent) {
  RandomHelper::Seed(7);
  EXPECT_EQ(RandomHelper::Random(5, 5), 5);
  EXPECT_EQ(RandomHelper::Random(std::vector<int>{7}), 7);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    int v = RandomHelper::Random(1, 3);
    ASSERT_TRUE(v >= 1 && v <= 3);
    seen.insert(v);
    EXPECT_FALSE(RandomHelper::RandomPercent(0));
    EXPECT_TRUE(RandomHelper::RandomPercent(100));
  }
  EXPECT_EQ(seen.size(), 3u);  // max is inclusive
}

TEST(RandomHelper, WeightedPicks) {
  RandomHelper::Seed(11);
  std::vector<Item> items = {Item(0, 1), Item(0, 2), Item(5, 3)};
  for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomHelper::GetRandomWeight(items)->id, 3);
  std::vector<Item> zeros = {Item(0, 1), Item(0, 2)};
  EXPECT_EQ(RandomHelper::GetRandomWeight(zeros)->id, 1);
  EXPECT_EQ(RandomHelper::GetRandomWeight(std::vector<Item>{}), nullptr);
  std::vector<std::shared_ptr<Item>> ptrs = {std::make_shared<Item>(0, 1), std::make_shared<Item>(9, 2)};
  EXPECT_EQ(RandomHelper::GetRandomWeight(ptrs)->get()->id, 2);
  // Asking for as many as there are returns the list with its first item still in front, weights
  // notwithstanding; asking for more, or for 0, returns nothing.
  EXPECT_EQ(RandomHelper::GetRandomWeight(ptrs, 2)->at(0), ptrs[0]);
  EXPECT_FALSE(RandomHelper::GetRandomWeight(ptrs, 3));
  EXPECT_FALSE(RandomHelper::GetRandomWeight(ptrs, 0));
  std::vector<Item> many;
  // Item 4 has the sole weight, yet the three picks must be distinct, so zero-weight items fill
  // the other two places.
  for (int i = 0; i < 10; ++i) many.emplace_back(i == 4 ? 100000 : 0, i);
  auto picked = RandomHelper::GetRandomWeight(many, 3);
  ASSERT_TRUE(picked);
  std::set<int> ids;
  for (auto& p : *picked) ids.insert(p.id);
  EXPECT_EQ(ids.size(), 3u);
  EXPECT_EQ(ids.count(4), 1u);
}

TEST(RandomHelper, DistinctDraws) {
  RandomHelper::Seed(3);
  // The upper bound is excluded here, unlike in Random(1, 3): 0 to 2 offers just 0 and 1, too few
  // for three draws.
  EXPECT_FALSE(RandomHelper::Randoms(3, 0, 2));
  auto two = RandomHelper::Randoms(2, 0, 2);
  ASSERT_TRUE(two);
  EXPECT_EQ(std::set<int>(two->begin(), two->end()), (std::set<int>{0, 1}));
  std::vector<int> list = {1, 2, 3, 4, 5};
  auto taken = RandomHelper::RandomGetNum(list, 3, true);
  EXPECT_EQ(std::set<int>(taken.begin(), taken.end()).size(), 3u);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5}));
  // A request beyond the size is cut to it: 10 from five items gives each of them once.
  auto all = RandomHelper::RandomGetNum(list, 10, false);
  EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(list.size(), 5u);
}

TEST(RandomHelper, ShuffleNeverTouchesShortListsOrSwapsFirstTwoAlone) {
  RandomHelper::Seed(5);
  for (int i = 0; i < 50; ++i) {
    std::vector<int> one = {1}, two = {1, 2};
    RandomHelper::Shuffle(one);
    RandomHelper::Shuffle(two);
    // A pair keeps its order in each round, so Shuffle cannot be used to pick between two items.
    EXPECT_EQ(two, (std::vector<int>{1, 2}));
    std::vector<int> five = {0, 1, 2, 3, 4};
    RandomHelper::Shuffle(five);
    for (int k = 2; k < 5; ++k) EXPECT_NE(five[static_cast<size_t>(k)], k);  // items from 2 on always move
  }
}
