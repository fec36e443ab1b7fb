#include <gtest/gtest.h>

#include "game/foundation/config/ConfigMgr.h"
#include "game/meta/activities/dated/FestivalLevels.h"
#include "tests/game/meta/activities/dated/DatedTestSupport.h"

namespace dated_test {
namespace {

class FestivalTest : public DatedTest {
 protected:
  void SetUp() override {
    DatedTest::SetUp();
    auto& s = *ConfigMgr::Instance().settingConfig;
    s.NewYearNoticeShowT = {2026, 3, 1};
    s.NewYearStartT = {2026, 3, 5};
    s.NewYearEndT = {2026, 3, 20};
    s.NewYearLoadRewards = {100, 2005, 3001};
    Start();
  }
  void Start() {
    NewYearLevelControl::ResetInstance();
    newYear().OnInit();
    newYear().CheckInAct();
  }
  NewYearLevelControl& newYear() { return *NewYearLevelControl::I(); }
  bool CanTake() {
    bool all = false;
    return newYear().CheckIsCanGetLoadReward(all);
  }
};

TEST_F(FestivalTest, ACardADayWhateverTheHourAndNoneAfterTheLast) {
  At(2026, 3, 10, 23, 59);
  ASSERT_TRUE(CanTake());
  newYear().GetCurLoadReward(false);
  EXPECT_FALSE(CanTake()) << "one card a day";
  At(2026, 3, 11, 0, 1);
  ASSERT_TRUE(CanTake()) << "the next calendar day";
  const int taps = props().Get(ItemType::AddTap)->curHaveNum();
  newYear().GetCurLoadReward(true);
  EXPECT_EQ(props().Get(ItemType::AddTap)->curHaveNum(), taps + 10) << "2 x 1000 + 5, doubled by the video";
  At(2026, 3, 12);
  newYear().GetCurLoadReward(false);
  At(2026, 3, 13);
  bool all = false;
  EXPECT_FALSE(newYear().CheckIsCanGetLoadReward(all));
  EXPECT_TRUE(all);
}

TEST_F(FestivalTest, AListOfFewerCardsEndsWithItsLastCard) {
  ConfigMgr::Instance().settingConfig->NewYearLoadRewards = {100, 200};
  Start();
  for (int day = 10; day <= 11; ++day) {
    At(2026, 3, day);
    newYear().GetCurLoadReward(false);
  }
  At(2026, 3, 12);
  bool all = false;
  EXPECT_FALSE(newYear().CheckIsCanGetLoadReward(all));
  EXPECT_TRUE(all);
  EXPECT_EQ(newYear().LoadGetRewardNum(), 2);
}

TEST_F(FestivalTest, AStoredCardCountOutsideItsRangeIsClampedAndTheRestKept) {
  struct Case {
    int stored, read;
  };
  for (Case c : {Case{7, 3}, {-2, 0}, {2, 2}}) {
    WriteSaved("NewYearLevelManager", R"({"isComCupLevel":true,"loadGetRewardDay":)" + std::to_string(c.stored) + "}");
    Restart();
    Start();
    EXPECT_EQ(newYear().LoadGetRewardNum(), c.read) << c.stored;
    EXPECT_TRUE(newYear().IsComCupLevel()) << c.stored;
  }
}

TEST_F(FestivalTest, SettingsDatesThatAreNoDaysKeepTheFestivalClosed) {
  ConfigMgr::Instance().settingConfig->NewYearEndT = {2026, 2, 30};
  Start();
  EXPECT_FALSE(newYear().ActivityIsOpen());
  EXPECT_FALSE(CanTake());
}

TEST_F(FestivalTest, TheFactoryKnowsOnlyTheTwoFestivals) {
  EXPECT_EQ(SpecialActivityFactory::GetActivityLevel(ActivityLevelType::NewYearActivity), NewYearLevelControl::I());
  EXPECT_EQ(SpecialActivityFactory::GetActivityLevel(ActivityLevelType::ValentineActivity), ValentineLevelControl::I());
  EXPECT_EQ(SpecialActivityFactory::GetActivityLevel(ActivityLevelType::RaceLevel), nullptr);
}

TEST_F(FestivalTest, TheChallengesPlayTheFestivalTablesRows) {
  newYear().SetIsCupLevel(true);
  ASSERT_NE(newYear().GetModelLevelConfig(), nullptr);
  EXPECT_EQ(newYear().GetModelLevelConfig()->id, 1);
  newYear().SetIsCupLevel(false);
  EXPECT_EQ(newYear().GetModelLevelConfig()->id, 2);
}

}  // namespace
}  // namespace dated_test
