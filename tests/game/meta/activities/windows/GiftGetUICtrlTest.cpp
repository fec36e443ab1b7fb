// The gift and treasure prize: the three-card draw from the tables, one
// grant per box however often the open button is tapped, and the second
// gift for a video only after a gift level.

#include <gtest/gtest.h>

#include "game/meta/activities/windows/GiftGetUICtrl.h"
#include "game/meta/rewards/TaskControl.h"
#include "game/meta/rewards/TaskManager.h"
#include "tests/game/meta/activities/windows/WindowsTestSupport.h"

namespace windows_test {
namespace {

class GiftGetUICtrlTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    RegisterTaskDataManager();  // the opened boxes and the videos count for the tasks
    afterRestart = [] {
      TaskControl::ResetInstance();
      TaskControl::I()->OnInit();
    };
    RestartGame();
  }
  GiftGetUICtrl& Ctrl() { return GiftGetUICtrl::Instance(); }
  int Coins() { return hub().CurCoinNum(); }
};

TEST_F(GiftGetUICtrlTest, TheDrawGivesThreeRewardsFromTheTablesOrThreeDefaults) {
  GiftGetRDsystem draw;
  EXPECT_EQ(draw.RefreshRewardDatas({0, false}).size(), 1u);      // too few arguments
  EXPECT_EQ(draw.RefreshRewardDatas({0, false, 0}).size(), 1u);   // count 0
  for (int type : {0, 1}) {
    SCOPED_TRACE(type);
    const auto rewards = draw.RefreshRewardDatas({type, false, 3});
    ASSERT_EQ(rewards.size(), 3u);
    for (const auto& r : rewards) EXPECT_GT(r.RewardNum, 0);
  }
  // No gift table: three defaults of 10 coins.
  ConfigMgr::Instance().settingConfig->giftRewardIDs = {999};
  for (const auto& r : draw.RefreshRewardDatas({0, false, 3})) {
    EXPECT_EQ(r.RewardType, 0);
    EXPECT_EQ(r.RewardNum, 10);
    EXPECT_EQ(r.RewardId, -1);
  }
}

TEST_F(GiftGetUICtrlTest, ASecondTapOnOpenGrantsNothingAndTakesNoFurtherKeys) {
  KeyAndBox(true);
  NTreasureLevelCtrl& keys = Keys();
  keys.SetIsAlreadyUnlock(true);
  keys.SetCurTimeCount(100);
  keys.StartActivity();
  keys.SetHaveKeyNum(3);
  Ctrl().Begin(GiftGetType::TreaseBoxLevel);
  Ctrl().DrawRewards(false);
  const int before = Coins();
  EXPECT_TRUE(Ctrl().OpenBox());
  const int after = Coins();
  EXPECT_FALSE(Ctrl().OpenBox());  // a tap during the key flight
  EXPECT_EQ(Coins(), after);
  EXPECT_EQ(keys.HaveKeyNum(), 2);  // the first box took its one key, the second tap none
  EXPECT_EQ(keys.CurBoxStates(), (std::vector<int>{1, 0, 0}));
  EXPECT_GE(after, before);
  EXPECT_EQ(TaskControl::I()->GetKeyNum(), 1);
}

TEST_F(GiftGetUICtrlTest, OnlyAGiftLevelOffersTheSecondGiftAndOnlyOnce) {
  Ctrl().Begin(GiftGetType::TreaseBoxLevel);
  EXPECT_FALSE(Ctrl().OffersVideoGift());
  Reach(Gift().startLevelIndex());
  Gift().CheckStartActivityLevel();
  Ctrl().Begin(GiftGetType::GiftLevel);
  Ctrl().DrawRewards(false);
  EXPECT_TRUE(Ctrl().OffersVideoGift());
  EXPECT_TRUE(Ctrl().OpenBox());
  EXPECT_FALSE(Gift().IsInActivity());  // collected
  const int videos = TaskControl::I()->VideoPlayTimes();
  Ctrl().OpenVideoGift();
  EXPECT_EQ(TaskControl::I()->VideoPlayTimes(), videos + 1);
  EXPECT_EQ(Ctrl().curRewards.size(), 3u);
  EXPECT_FALSE(Ctrl().OffersVideoGift());
}

}  // namespace
}  // namespace windows_test
