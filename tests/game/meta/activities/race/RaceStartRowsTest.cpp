// The start pop-up's rows: the roll list of an opponent's row and the roll
// counts checked against the number of opponents.

#include <gtest/gtest.h>

#include "game/meta/activities/race/RaceScreens.h"
#include "tests/game/meta/activities/race/RaceTestSupport.h"

namespace race_test {
namespace {

TEST_F(RaceTest, ARollShowsItsOwnNameAtItsPlaceAndStopsOnIt) {
  RaceJointData e;
  e.infoName = "flag_3;Lina";
  e.imgFramName = "frame_2";
  const std::string own = "flag_3;Lina;frame_2";
  for (const auto& [count, ownAt] : {std::pair{3, 0}, std::pair{5, 2}, std::pair{1, 0}}) {
    const auto list = RaceStartUICtrl::SetRandomInfo(e, count);
    ASSERT_EQ(list.size(), static_cast<std::size_t>(std::max(3, count))) << count;
    EXPECT_EQ(list[static_cast<std::size_t>(ownAt)], own) << count;
    EXPECT_EQ(list.back(), own) << count;
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
      if (static_cast<int>(i) != ownAt) EXPECT_NE(list[i], own) << count << " entry " << i;
  }
}

TEST_F(RaceTest, RollCountsFollowTheOpponentsWhateverTheTableHolds) {
  auto& s = *ConfigMgr::Instance().settingConfig;
  for (const auto& [table, counts] : {std::pair{std::vector<int>{3, 5, 8}, std::vector<int>{3, 5, 8}},
                                      std::pair{std::vector<int>{4}, std::vector<int>{4, 3, 3}},
                                      std::pair{std::vector<int>{6, 2, 7, 9}, std::vector<int>{6, 3, 7}}}) {
    s.AIRandomNums = table;
    EXPECT_EQ(RaceStartUICtrl::Instance().RollCounts(), counts);
  }
}

}  // namespace
}  // namespace race_test
