// The start pop-up's rows: the roll list of an opponent's row and the roll
// counts checked against the number of opponents.

#include <gtest/gtest.h>

#include "game/meta/activities/race/RaceScreens.h"
#include "framework/GameFrameEntry.h"
#include "tests/game/board/BoardStage.h"
#include "ui/install/UIFrameworkTypes.h"
#include "ui/lang/LangModule.h"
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

// The roll slides both pictures down through the names and stops on the row's own.
TEST_F(RaceTest, AnOpponentsRollSlidesThroughItsNamesAndStopsOnItsOwn) {
  GameFramework::RegisterUIFrameworkTypes();  // the layout's parts
  GameFramework::GameFrameEntry::RegisterModuleType<GameFramework::LangModule>();  // the rows' font
  boardtest::LayoutPool pool;
  for (const auto& [count, ownAt] : {std::pair{3, 0}, std::pair{5, 2}}) {
    auto* go = pool.Spawn("ui/MainMenu/items/PlayerRaceBigItem");
    ASSERT_NE(go, nullptr);
    PlayerRaceBigItem row;
    row.InstantiateNoNewItem(go);
    row.SetData({"flag_3;Lina", 2, 3, "frame_2", false}, false, false, count);
    EXPECT_TRUE(row.isStartMove) << count;
    std::vector<std::string> shown{row.shownName};
    for (int step = 0; step < 600 && row.isStartMove; ++step) {
      row.RollStep(1.0f / 60);
      if (row.shownName != shown.back()) shown.push_back(row.shownName);
    }
    EXPECT_FALSE(row.isStartMove) << count << ": the roll ends";
    EXPECT_TRUE(row.rollNames.empty()) << count;
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(count)) << count << ": one name per entry";
    EXPECT_EQ(shown[static_cast<std::size_t>(ownAt)], "Lina") << count;
    EXPECT_EQ(shown.back(), "Lina") << count << ": it stops on its own name";
    EXPECT_TRUE(row.picY[0] == 0 || row.picY[1] == 0) << count << ": the last picture stands at rest";
    pool.UnSpawn(go);
  }
}

}  // namespace
}  // namespace race_test
