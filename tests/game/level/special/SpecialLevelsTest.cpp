/*
 * Checks when the level hub marks a level as special: diamond levels, levels with hidden colours,
 * and passes at the first try. The tests set the hub's current and newest level index and its gap
 * counters by hand, call the hub's check, then read back the flag or list it left. SetUp puts the
 * hub in the normal line, which the mystery check needs.
 */
#include "tests/game/level/LevelTestSupport.h"

namespace level_test {
namespace {

class SpecialLevelsTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    hub().SetCurLevelModelType(LevelModelType::NormalModel);
    Board({"1/2", "2/1", "#"});
  }
  // Plays level index i as the newest level and passes it with a level-up.
  bool PlayNewLevel(int i) {
    hub().SetCurLevelIndex(i);
    hub().SetCurMaxLevelIndex(i);
    hub().CheckIsDiamondLevel();
    // The flag is copied before the gap moves on, so the result is what the check decided when the
    // level was loaded.
    const bool diamond = hub().curIsDiamondLevel;
    hub().AddDiamondLevelGap();
    return diamond;
  }
};

TEST_F(SpecialLevelsTest, EveryThirdNewLevelCarriesADiamondUntilItIsCollected) {
  puzzles->diamondUnlocked = true;
  hub().showDiamondGap = 3;
  // The gap starts at the full 3, so level 10 is already due; 11 and 12 are not, and 13 is again.
  hub().SetCurDiamondLevelGap(3);
  std::vector<int> diamonds;
  for (int i = 10; i < 17; ++i)
    if (PlayNewLevel(i)) diamonds.push_back(i);
  EXPECT_EQ(diamonds, (std::vector<int>{10, 13, 16}));
  // A replay of an older diamond level shows it, until it is collected.
  hub().SetCurLevelIndex(13);
  hub().CheckIsDiamondLevel();
  EXPECT_TRUE(hub().curIsDiamondLevel);
  EXPECT_TRUE(board_->WaitGetCupReward());
  hub().RecordAlGetDiamond();
  EXPECT_TRUE(ui->IsOpen("CollectDiamondUI"));
  hub().CheckIsDiamondLevel();
  EXPECT_FALSE(hub().curIsDiamondLevel);
  // A collected index never becomes a diamond level again.
  hub().SetCurMaxLevelIndex(13);
  // A gap of 9 is far past the 3 needed and 13 is again the newest level, so only the record of
  // its collection can keep the diamond away.
  hub().SetCurDiamondLevelGap(9);
  hub().CheckIsDiamondLevel();
  EXPECT_FALSE(hub().curIsDiamondLevel);
}

TEST_F(SpecialLevelsTest, WhileTheDiamondEntryIsLockedEveryLoadResetsTheGap) {
  hub().showDiamondGap = 4;
  // Starts at 1 rather than 4, so reading 4 afterwards proves the reset.
  hub().SetCurDiamondLevelGap(1);
  hub().CheckIsDiamondLevel();
  EXPECT_FALSE(hub().curIsDiamondLevel);
  EXPECT_EQ(hub().CurDiamondLevelGap(), 4);
}

TEST_F(SpecialLevelsTest, MysteryColoursHideAShareOfTheDistinctColoursCappedAtTheirNumber) {
  hub().SetCurLevelIndex(30);
  hub().SetCurMaxLevelIndex(30);
  hub().CheckShinmingIsUnlock();
  ASSERT_TRUE(hub().IsAlreadyShinming());
  LevelConfig row;
  row.id = 30;
  row.cupWaterNum = 5;  // capacity 5 makes the kind 5 whatever the grade
  row.diffType = 99;
  hub().curLevelConfig = &row;
  hub().shinmingShowL = {5};
  struct Case {
    int percent;
    size_t hidden;
  };
  // The boards below hold four distinct colours: 30% is 1.2 and hides 1, 10% is 0.4 but still
  // hides 1, 50% hides 2, and 250% would be 10 but stops at 4.
  for (const Case c : {Case{30, 1}, Case{10, 1}, Case{50, 2}, Case{250, 4}}) {
    hub().shinmingShowRatio = static_cast<float>(c.percent) / 100.0f;
    // Refilled before each call, so a case does not depend on the gap the previous one left.
    hub().SetCurShinmingLevelGap(hub().shinmingGapNeed);
    EXPECT_TRUE(hub().IsShinmingLevel({"1/2/3/4/1", "4/3/2/1/2", "#"})) << c.percent;
    EXPECT_EQ(hub().curShinmingColorIds.size(), c.hidden) << c.percent;
  }
  // A resumed board of colour_mask parts names no colour: not a mystery level.
  hub().SetCurShinmingLevelGap(hub().shinmingGapNeed);
  EXPECT_FALSE(hub().IsShinmingLevel({"1_0/2_0/3_0/4_0/1_0", "#"}));
  EXPECT_TRUE(hub().curShinmingColorIds.empty());
  // The hub holds a bare pointer to the local row, so it must be cleared before the row goes out
  // of scope.
  hub().curLevelConfig = nullptr;
}

TEST_F(SpecialLevelsTest, MysteryLevelsAreOnlyMarkedInTheNormalLine) {
  // The leftover id shows that outside the normal line the check returns without touching the
  // list.
  hub().curShinmingColorIds = {3};
  hub().SetCurLevelModelType(LevelModelType::StickLevel);
  EXPECT_FALSE(hub().IsShinmingLevel({"1/2/3/4", "#"}));
  EXPECT_EQ(hub().curShinmingColorIds, (std::vector<int>{3}));
}

TEST_F(SpecialLevelsTest, FirstTryPassesAreRecordedOnceAndFlagTheNewestLevel) {
  // The newest level sits exactly on the configured threshold, so the flag must already show
  // there.
  hub().SetCurMaxLevelIndex(ConfigMgr::Instance().settingConfig->oncePassFlagShow);
  hub().SetIsOncePassLv(true);
  EXPECT_TRUE(hub().shouldShowOnceFlag());
  hub().AddInOnceComLv(hub().CurMaxLevelIndex());
  hub().AddInOnceComLv(hub().CurMaxLevelIndex());
  EXPECT_EQ(hub().oncePassLv().size(), 1u);
  EXPECT_TRUE(hub().isNeedOnceFlagAnim());
}

}  // namespace
}  // namespace level_test
