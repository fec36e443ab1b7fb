#include <gtest/gtest.h>

#include "game/foundation/config/ConfigMgr.h"
#include "game/meta/activities/dated/DatedDays.h"
#include "game/meta/activities/dated/TrophyLevelCtrl.h"
#include "tests/game/meta/activities/dated/DatedTestSupport.h"

namespace dated_test {
namespace {

class TrophyTest : public DatedTest {
 protected:
  void SetUp() override {
    DatedTest::SetUp();
    auto& s = *ConfigMgr::Instance().settingConfig;
    s.TrophyChalMinTime = {2026, 1};
    s.TrophySpeLvTime = {};
    Start();
    trophy().SetIsAreadyUnlock(true);
    hub().SetCurMaxLevelIndex(40);
  }
  void Start() {
    TrophyLevelCtrl::ResetInstance();
    trophy().OnInit();
  }
  TrophyLevelCtrl& trophy() { return *TrophyLevelCtrl::I(); }
  void Win(const DataInfo& d) {
    trophy().Select(d);
    ASSERT_NE(trophy().GetModelLevelConfig(), nullptr);
    trophy().ComOneLevel();
  }
};

TEST_F(TrophyTest, UnlocksWithASwitchOnOnceTheUnlockLevelIsPassed) {
  ConfigMgr::Instance().settingConfig->TrophyLevelUnlockLv = 18;
  auto& p = ProcessControl::I()->curProcessData;
  struct Case {
    bool inserted, fullScreen;
    int level;
    bool unlocked;
  } cases[] = {{true, false, 18, false}, {true, false, 19, true}, {false, true, 19, true}, {false, false, 40, false}};
  for (const auto& c : cases) {
    p.isOpenTrophyChall = c.inserted;
    p.isOpenTrophyChall_N = c.fullScreen;
    trophy().SetIsAreadyUnlock(false);
    hub().SetCurLevelIndex(c.level);
    trophy().CheckUnlock();
    EXPECT_EQ(trophy().IsAreadyUnlock(), c.unlocked) << c.level;
  }
}

// With no settings table the unlock level is unknown: the calendar stays locked at any level.
TEST_F(TrophyTest, StaysLockedWithoutASettingsTable) {
  ProcessControl::I()->curProcessData.isOpenTrophyChall = true;
  auto settings = std::move(ConfigMgr::Instance().settingConfig);
  trophy().SetIsAreadyUnlock(false);
  hub().SetCurLevelIndex(500);
  trophy().CheckUnlock();
  trophy().CheckUnlock();
  EXPECT_FALSE(trophy().IsAreadyUnlock());
  ConfigMgr::Instance().settingConfig = std::move(settings);
  trophy().CheckUnlock();
  EXPECT_TRUE(trophy().IsAreadyUnlock()) << "a table read later unlocks it";
}

TEST_F(TrophyTest, TheDefaultDayIsTodayOrTheLatestOpenDayBeforeIt) {
  trophy().UpdateCurSelectData();
  EXPECT_EQ(trophy().curSelectData, (DataInfo{2026, 3, 10}));
  Win({2026, 3, 10});
  trophy().UpdateCurSelectData();
  EXPECT_EQ(trophy().curSelectData, (DataInfo{2026, 3, 9})) << "today done, yesterday open";
}

TEST_F(TrophyTest, EveryDayBackToTheFirstCalendarDayWonKeepsTheSelectionOnToday) {
  for (DataInfo d{2026, 1, 1}; !(d == DataInfo{2026, 3, 11}); d = DatedDays::Next(d)) Win(d);
  trophy().UpdateCurSelectData();
  EXPECT_EQ(trophy().curSelectData, (DataInfo{2026, 3, 10}));
  EXPECT_TRUE(trophy().IsComData(2026, 1));
  EXPECT_TRUE(trophy().IsComData(2026, 2));
  EXPECT_FALSE(trophy().IsComData(2026, 3));
}

// A won calendar day survives a kill right after the win.
TEST_F(TrophyTest, AWonDayIsSavedAtOnce) {
  Win({2026, 3, 10});
  Win({2026, 3, 9});
  Restart();  // killed: no focus loss, no exit
  Start();
  trophy().UpdateCurSelectData();
  EXPECT_EQ(trophy().curSelectData, (DataInfo{2026, 3, 8}));
}

TEST_F(TrophyTest, AMonthIsCompleteWithEachOfItsDays) {
  At(2024, 3, 10);
  for (int day = 1; day <= 28; ++day) Win({2024, 2, day});
  EXPECT_FALSE(trophy().IsComData(2024, 2)) << "a leap February has 29 days";
  Win({2024, 2, 29});
  EXPECT_TRUE(trophy().IsComData(2024, 2));
}

TEST_F(TrophyTest, AMonthsDefaultDayIsItsFirstOpenDay) {
  Win({2026, 2, 1});
  trophy().UpdateSelectData(2026, 2);
  EXPECT_EQ(trophy().curSelectData, (DataInfo{2026, 2, 2}));
  for (int day = 2; day <= 13; ++day) Win({2026, 2, day});
  trophy().UpdateSelectData(2026, 2);
  EXPECT_EQ(trophy().curSelectData, (DataInfo{2026, 2, 1})) << "the search looks 12 days on";
}

TEST_F(TrophyTest, ADrawnDayKeepsItsLevelAndColoursUntilTheDateChanges) {
  trophy().CurCirMixParam_Noraml() = 2;
  trophy().Select({2026, 3, 10});
  const LevelConfig* first = trophy().GetModelLevelConfig();
  ASSERT_NE(first, nullptr);
  const int id = first->id;
  EXPECT_EQ(trophy().curCirMixParam, 2);
  SaveAndRestart();
  Start();
  trophy().curCirMixParam = 0;
  trophy().Select({2026, 3, 10});
  EXPECT_EQ(trophy().GetModelLevelConfig()->id, id);
  EXPECT_EQ(trophy().curCirMixParam, 2) << "a retry shows the colours of the first attempt";
  NextDay();
  SaveAndRestart();
  Start();
  EXPECT_FALSE(trophy().CheckeDayUnlock({2026, 3, 10})) << "a new date draws anew";
}

TEST_F(TrophyTest, SavedDayStringsThatAreNoDaysOrRepeatOrNameMissingLevelsAreDropped) {
  WriteSaved("TrophyLevelManager",
             R"({"isAreadyUnlock":true,"curLevelDate":[2026,3,10],)"
             R"("alreadyUnlockDataInfos":["2026/3/9_12_0","2026/2/30_5_0","2026/3/8_99999_0","x"],)"
             R"("alreadyComDataInfos":["2026/3/1","2026/13/1","2026/3/1","2026/3"]})");
  Restart();
  Start();
  EXPECT_TRUE(trophy().CheckeDayUnlock({2026, 3, 9}));
  EXPECT_FALSE(trophy().CheckeDayUnlock({2026, 3, 8}));
  EXPECT_EQ(trophy().alreadyUnlock->Strings(), (std::vector<std::string>{"2026/3/9_12_0"}));
  EXPECT_EQ(trophy().alreadyCom->Strings(), (std::vector<std::string>{"2026/3/1"}));
}

TEST_F(TrophyTest, SpecialDaysRotateThroughTheirTypes) {
  auto& s = *ConfigMgr::Instance().settingConfig;
  s.TrophySpeLvTime = {1, 1};  // Sundays and Mondays
  s.TrophySpeLvTypeRank = {4, 5, 3};
  trophy().SetLastSpecialLevelT(2);
  trophy().Select({2026, 3, 8});  // a Sunday
  ASSERT_NE(trophy().GetModelLevelConfig(), nullptr);
  EXPECT_EQ(trophy().diffType, DiffType::MutliCups);
  EXPECT_EQ(trophy().LastSpecialLevelT(), 0);
  trophy().Select({2026, 3, 10});  // a Tuesday
  ASSERT_NE(trophy().GetModelLevelConfig(), nullptr);
  EXPECT_EQ(trophy().diffType, DiffType::Normal);
}

TEST_F(TrophyTest, WithNoDifficultyRowYetTheDrawFallsBackToLevelOneWithANewShift) {
  hub().SetCurMaxLevelIndex(0);
  trophy().Select({2026, 3, 10});
  const LevelConfig* row = trophy().GetModelLevelConfig();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->id, 1);
  EXPECT_EQ(trophy().CurCirMixParam_Noraml(), 1);
}

}  // namespace
}  // namespace dated_test
