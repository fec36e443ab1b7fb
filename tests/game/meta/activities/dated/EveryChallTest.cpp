/*
 * Runs the every-day challenge over simulated days: drawing a level, winning it, collecting stage
 * boxes and starting a new cycle. A day goes through PlayToday, which draws, wins and settles, and
 * then NewDay, which moves the clock and lets the control notice the date. Progress lives in the
 * saved record, so tests that restart must call Start again to get a control built on what was
 * saved.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/foundation/config/ConfigMgr.h"
#include "game/meta/activities/dated/EveryChallLevelCrtl.h"
#include "tests/game/meta/activities/dated/DatedTestSupport.h"

namespace dated_test {
namespace {

class EveryChallTest : public DatedTest {
 protected:
  void SetUp() override {
    DatedTest::SetUp();
    auto& s = *ConfigMgr::Instance().settingConfig;
    // Small tables replace the shipped ones before Start builds the control. The last stage makes
    // the cycle 7 days long, and the amounts differ between the two reward tables, so a test can
    // tell which one was used.
    s.evChallStage = {3, 7};
    s.evChallRewards_First = {"0_-1_100", "0_-1_700"};
    s.evChallRewards_After = {"0_-1_50", "0_-1_70"};
    s.evChalllevelDiffRule = {"0_1/2/3"};
    s.maskLvShowGap = 3;
    s.uniqueLevelD = 5;
    Start();
    every().SetIsAreadyUnlock(true);
  }
  void Start() {
    EveryChallLevelCrtl::ResetInstance();
    every().OnInit();
  }
  EveryChallLevelCrtl& every() { return *EveryChallLevelCrtl::I(); }
  // Today's level is drawn, won, and its settle screen shown.
  void PlayToday() {
    // The draw comes first, as the win applies to the drawn level. A failed ASSERT leaves only
    // this helper, not the calling test.
    ASSERT_NE(every().GetModelLevelConfig(), nullptr);
    every().LevelCom();
    every().CheckCurBoxIsGet_GameSettle();
  }
  void NewDay(int days = 1) {
    NextDay(days);
    // The control does not follow the clock by itself; the date check has to run for the day to
    // advance.
    every().CheckUpdateCurLevel();
  }
  int StageReward(int point) {
    auto r = every().everyChallRDsystem->RefreshRewardDatas({std::any(point)});
    // -1 stands for no reward at all, which no configured amount can be mistaken for.
    return r.empty() ? -1 : r[0].RewardNum;
  }
};

TEST_F(EveryChallTest, AFreshRecordStandsOnDayOneWithNothingDone) {
  EXPECT_EQ(every().CurLevelIndex(), 1);
  EXPECT_EQ(every().GetCurShowLevelPro(), 0);
  EXPECT_FALSE(every().CurLevelIsCom());
  EXPECT_EQ(every().CurLevelDate(), (std::vector<int>{2026, 3, 10}));
}

TEST_F(EveryChallTest, ACycleMakesItsBoxesClaimableAndANewCycleDropsTheUnclaimedOnes) {
  for (int day = 1; day <= 7; ++day) {
    if (day > 1) NewDay();
    PlayToday();
    EXPECT_EQ(every().GetCurShowLevelPro(), day);
    EXPECT_EQ(StageReward(3), 100) << "the first cycle's table through day 7";
  }
  EXPECT_EQ(every().WaitGetRewardLevels(), (std::vector<int>{3, 7}));
  // Box 3 is taken and 7 left on purpose, so the next day shows that an unclaimed box is dropped.
  EXPECT_TRUE(every().TakeStageBox(3));
  EXPECT_FALSE(every().TakeStageBox(3)) << "a box is taken once";
  NewDay();
  EXPECT_EQ(every().CurLevelIndex(), 8);
  EXPECT_TRUE(every().WaitGetRewardLevels().empty()) << "box 7 was not taken before the new cycle";
  EXPECT_EQ(StageReward(3), 50) << "the later cycles' table from day 8";
  PlayToday();
  EXPECT_EQ(every().GetCurShowLevelPro(), 1);
}

// A won day and its box survive a kill right after the win.
TEST_F(EveryChallTest, AWonDayIsSavedAtOnce) {
  for (int day = 1; day <= 3; ++day) {
    if (day > 1) NewDay();
    PlayToday();
  }
  // Unlike SaveAndRestart, this does not save the pool first, so only what the win itself wrote
  // can come back.
  Restart();  // killed: no focus loss, no exit
  Start();
  EXPECT_TRUE(every().CurLevelIsCom());
  EXPECT_EQ(every().GetCurShowLevelPro(), 3);
  EXPECT_EQ(every().WaitGetRewardLevels(), (std::vector<int>{3}));
}

TEST_F(EveryChallTest, TheDateCheckAdvancesOneDayHoweverLongThePlayerWasAway) {
  PlayToday();
  every().CheckUpdateCurLevel();
  EXPECT_EQ(every().CurLevelIndex(), 1) << "the same calendar day changes nothing";
  // Five calendar days pass but the index goes from 1 to 2, so missed days are not skipped over.
  NewDay(5);
  EXPECT_EQ(every().CurLevelIndex(), 2);
}

TEST_F(EveryChallTest, StageProgressWrapsAtTheCycleLength) {
  struct Case {
    int n, expected;
  };
  // The last day of a cycle counts as 7, not 0: with length 7 the result is (n - 1) % 7 + 1, so 14
  // gives 7 and 15 gives 1.
  for (Case c : {Case{1, 1}, {7, 7}, {8, 1}, {14, 7}, {15, 1}})
    EXPECT_EQ(every().GetStageProgress(c.n), c.expected) << c.n;
  every().rewardStage.clear();
  EXPECT_EQ(every().GetStageProgress(9), 9) << "no stages: the day itself";
}

TEST_F(EveryChallTest, DifficultyRulesPickTheListBelowTheFirstThresholdAbove) {
  struct Case {
    std::vector<std::string> rules;
    int top;
    std::vector<int> expected;
  };
  // A rule is a threshold and its list. At level 60 with thresholds 0, 50 and 200, the first one
  // above is 200, so the rule before it applies and gives 2 and 3. At 250 none is above, and the
  // first rule is used.
  const std::vector<Case> cases = {
      {{"0_1/2", "50_2/3"}, 10, {1, 2}},
      {{"0_1/2", "50_2/3"}, 60, {1, 2}},  // at or beyond every threshold: the first rule, as written
      {{"0_1/2", "50_2/3", "200_4"}, 60, {2, 3}},
      {{"0_1/2", "50_2/3", "200_4"}, 250, {1, 2}},
      {{"0_1/x/1/2"}, 5, {1, 2}},  // non-numbers and repeats are skipped
      {{"bad"}, 5, {}},
      {{}, 5, {}},
  };
  for (const auto& c : cases) {
    every().ParseDiffRules(c.rules);
    hub().SetCurMaxLevelIndex(c.top);
    EXPECT_EQ(every().GetCurDiffList(), c.expected) << c.top << " with " << c.rules.size() << " rules";
  }
}

TEST_F(EveryChallTest, EveryThirdPickAndAnyPickAfterThreeDaysAwayIsAMaskLevel) {
  std::vector<bool> masks;
  for (int day = 1; day <= 6; ++day) {
    if (day > 1) NewDay();
    PlayToday();
    masks.push_back(every().IsMaskLevel());
  }
  EXPECT_EQ(masks, (std::vector<bool>{false, false, true, false, false, true}));
  NewDay();
  PlayToday();
  EXPECT_FALSE(every().IsMaskLevel());
  // This is only the second pick since the mask level on day 6, so the count alone would not make
  // it one; the three days away do.
  NewDay(3);
  PlayToday();
  EXPECT_TRUE(every().IsMaskLevel());
}

TEST_F(EveryChallTest, ColoursShiftOnceTheCycleHasRunThrough) {
  for (int day = 1; day <= 8; ++day) {
    if (day > 1) NewDay();
    // Refreshed before the day is played: on day 7 the shift is already 1 with only six days won.
    every().RefreshCirMixParam();
    EXPECT_EQ(every().curCirMixParam, day >= 7 ? 1 : 0) << day;
    PlayToday();
  }
}

TEST_F(EveryChallTest, ARetryOnTheSameDayPlaysTheSameLevel) {
  const LevelConfig* first = every().GetModelLevelConfig();
  ASSERT_NE(first, nullptr);
  // The id is copied because Start replaces the control that handed out the row.
  const int id = first->id;
  SaveAndRestart();
  Start();
  EXPECT_EQ(every().GetModelLevelConfig()->id, id);
}

TEST_F(EveryChallTest, TheFallbackDrawsAnExistingLevelAndAnEmptyTableStaysOutOfTheMode) {
  every().ParseDiffRules({"0_99"});  // no level has this group
  every().dicLevel.Clear();
  // Of the two rows, 5 is listed below as already shown, so 9 is the only possible draw and the
  // result does not depend on chance.
  for (int id : {5, 9}) {
    LevelConfig row;
    row.id = id;
    every().dicLevel.Add(row);
  }
  every().AlreadyShowLevels() = {5};
  const LevelConfig* row = every().GetModelLevelConfig();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->id, 9) << "an id the table has, not shown lately";
  EXPECT_EQ(every().AlreadyShowLevels(), (std::vector<int>{5, 9}));

  every().dicLevel.Clear();
  // A new day is needed, as the level picked today would otherwise be kept for a retry.
  NewDay();
  EXPECT_EQ(every().GetModelLevelConfig(), nullptr);
  every().EnterModel();
  EXPECT_NE(hub().CurLevelModelType(), LevelModelType::EveryChallLevel);
}

TEST_F(EveryChallTest, ASavedDateThatIsNoDayCountsAsMissing) {
  // 30 February does not exist, so today's date takes its place. The index therefore stays at 4
  // instead of moving on as it would after a real earlier date.
  WriteSaved("EveryChallManager",
             R"({"isAreadyUnlock":true,"curLevelDate":[2026,2,30],"curLevelIndex":4,"curComLevelIndex":3})");
  Restart();
  Start();
  EXPECT_EQ(every().CurLevelDate(), (std::vector<int>{2026, 3, 10}));
  EXPECT_EQ(every().CurLevelIndex(), 4) << "the rest of the record is kept";
}

TEST_F(EveryChallTest, UnlocksOncePastItsLevelAndQueuesItsPopUp) {
  // Undoes the unlock made in SetUp, so the check has something to decide.
  every().SetIsAreadyUnlock(false);
  every().unlockLevel = 16;
  // Exactly at the unlock level nothing is queued yet; the newest level must be past it, so 17 is
  // the first to unlock.
  hub().SetCurMaxLevelIndex(16);
  every().CheckModelUnlock();
  EXPECT_TRUE(home->queue.empty());
  hub().SetCurMaxLevelIndex(17);
  every().CheckModelUnlock();
  EXPECT_EQ(home->queue, (std::vector<PopUIType>{static_cast<PopUIType>(31)}));
}

}  // namespace
}  // namespace dated_test
