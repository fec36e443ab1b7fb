/*
 * Drives the daily level mode through its controller and checks what it draws, counts and stores.
 * The fixture writes small settings into the shared config, then drops the singleton and
 * initialises a new one, so each test begins with known numbers. Tests then swap in a small level
 * table, move the position or step the phases by hand, and read the controller back. Those about
 * stored data save, restart and call Start again, in that order, so that the new controller works
 * from the saved record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/meta/puzzles/online/DairlyLevelControl.h"
#include "tests/game/meta/puzzles/online/OnlineTestSupport.h"

namespace online_test {
namespace {

class DairlyLevelControlTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    auto& s = *ConfigMgr::Instance().settingConfig;
    s.DailyLevelNum = 3;
    s.DailyLevelFirstReTime = 3;
    s.DailyLevelReTime = 1;
    s.DailyLevelTimeCount = 100;
    s.DailyLevelGiftLevels = {2, 3};
    s.DairlyGiftPoolStaL = {1002, 1003};
    s.DailyLevelMaskLvIndex = {2};
    Start();
  }
  void Start() {
    DairlyLevelControl::ResetInstance();
    daily().OnInit();
  }
  // Group 5 holds one level, group 7 four, group 1 one.
  void SmallTable() {
    daily().dicLevel.Clear();
    daily().dicLevel.Add(Level(1, 1));
    daily().dicLevel.Add(Level(2, 5));
    for (int id = 3; id <= 6; ++id) daily().dicLevel.Add(Level(id, 7));
  }
  DairlyLevelControl& daily() { return *DairlyLevelControl::I(); }
};

TEST_F(DairlyLevelControlTest, LevelIdsAreDrawnByTheGroupOfEachPosition) {
  SmallTable();
  daily().DarilyLevelConfig = std::vector<int>{5, 5, 7};
  // The draw is random, so one pass could meet these ranges by luck; twenty make a wrong group
  // likely to show.
  for (int round = 0; round < 20; ++round) {
    daily().UpdateLevelIDs();
    const auto ids = daily().curLevelIds();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], 2) << "group 5's only level";
    EXPECT_TRUE(ids[1] >= 1 && ids[1] <= 6) << "group 5 is used up: any level of the table";
    EXPECT_TRUE(ids[2] >= 3 && ids[2] <= 6) << "one of group 7's levels";
  }
}

TEST_F(DairlyLevelControlTest, WithoutAGroupPerPositionTheIdsAreDistinct) {
  SmallTable();
  // The first case has no group list, the second has two groups for three positions. Both must
  // fall back to a draw without repeats.
  for (auto config : {std::optional<std::vector<int>>{}, std::optional<std::vector<int>>{{5, 7}}}) {
    daily().DarilyLevelConfig = config;
    daily().UpdateLevelIDs();
    const auto ids = daily().curLevelIds();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 3u);
    for (int id : ids) EXPECT_TRUE(id >= 1 && id <= 6) << id;
  }
}

TEST_F(DairlyLevelControlTest, ATableSmallerThanTheLevelCountDrawsWithRepeats) {
  daily().dicLevel.Clear();
  daily().dicLevel.Add(Level(1, 1));
  daily().UpdateLevelIDs();
  EXPECT_EQ(daily().curLevelIds(), (IntList{1, 1, 1}));
  daily().SetCurLevelIndex(3);
  ASSERT_NE(daily().GetModelLevelConfig(), nullptr);
}

TEST_F(DairlyLevelControlTest, AMissingIdIsRedrawnAndAnOlderShortListIsNeverReadPastItsEnd) {
  SmallTable();
  daily().dicLevel.Add(Level(7, 1));
  daily().dicLevel.Add(Level(8, 1));
  daily().UpdateLevelIDs();
  const int before = daily().curCirTemp();
  // An older save's list is shorter than the position.
  daily().SetCurLevelIndex(3);
  auto* manager = daily().dairlyLevelManager;
  ASSERT_NE(manager, nullptr);
  // Position 3 reads index 2, but this list has one entry. The lookup has to notice that and draw
  // a full list first.
  manager->data->curLevelIds = {2};
  const auto* level = daily().GetModelLevelConfig();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(daily().curCirTemp(), before + 1) << "redrawn once";
  EXPECT_EQ(daily().curLevelIds().size(), 3u);
  EXPECT_EQ(level->id, daily().curLevelIds()[2]);
}

TEST_F(DairlyLevelControlTest, CirculationGiftsAndMasksFollowTheSettings) {
  struct Case {
    int temp, mix;
  };
  // Counts 0 and 1 both give a mix of 0, while 3 gives 2: one less than the count, and not below
  // zero.
  for (auto c : {Case{0, 0}, Case{1, 0}, Case{3, 2}}) {
    daily().dairlyLevelManager->data->curCirTemp = c.temp;
    daily().RefreshCirMixParam();
    EXPECT_EQ(daily().curCirMixParam, c.mix) << c.temp;
  }
  // Gift levels {2, 3} pair by index with pools {1002, 1003}, so level 3 finds 1003. Level 9 is
  // not listed and gets 1001.
  EXPECT_EQ(daily().GetCurGiftPoolID(3), 1003);
  EXPECT_EQ(daily().GetCurGiftPoolID(9), 1001);
  daily().SetCurLevelIndex(2);
  EXPECT_TRUE(daily().IsMaskLevel());
  // With three levels per round, position 4 is one past the last and means the round is complete.
  daily().SetCurLevelIndex(4);
  EXPECT_TRUE(daily().LevelIsCom());
}

TEST_F(DairlyLevelControlTest, TheGiftPopUpIsQueuedOnceWhenTheBoxLagsBehind) {
  daily().ResetAcitivity();
  daily().CheckCurBoxIsGet();
  EXPECT_FALSE(home->IsQueued(static_cast<PopUIType>(18)));
  daily().SetCurLevelIndex(3);
  daily().CheckCurBoxIsGet();
  // The second check runs with the box still behind; the count of 1 below shows that it adds no
  // second entry.
  daily().CheckCurBoxIsGet();
  EXPECT_EQ(std::count(home->queue.begin(), home->queue.end(), static_cast<PopUIType>(18)), 1);
}

TEST_F(DairlyLevelControlTest, TheUnlockedModeAnnouncesThenRunsItsCountDowns) {
  daily().UnlockDairlyModel();
  EXPECT_EQ(daily().curDairlyState(), DairlyState::WaitPre);
  daily().StepPhases(0.1f);
  EXPECT_EQ(daily().curDairlyState(), DairlyState::Pre);
  EXPECT_EQ(daily().CurTimeDown(), 3) << "the first announcement";
  EXPECT_EQ(daily().CurLevelIndex(), 1);
  // Three one-second steps use up the announcement's 3 seconds, and the short step after them lets
  // the change to Run happen.
  for (int s = 0; s < 3; ++s) daily().StepPhases(1.0f);
  daily().StepPhases(0.1f);
  EXPECT_EQ(daily().curDairlyState(), DairlyState::Run);
  EXPECT_EQ(daily().CurTimeDown(), 100);
  EXPECT_TRUE(home->IsQueued(static_cast<PopUIType>(19)));
  // Moving past the third level ends the round, so the next step leaves Run although most of the
  // 100 seconds remain.
  daily().SetCurLevelIndex(4);
  daily().StepPhases(0.1f);
  EXPECT_EQ(daily().curDairlyState(), DairlyState::WaitPre);
}

TEST_F(DairlyLevelControlTest, AStoredRecordWithoutAGiftLevelTakesItsPosition) {
  daily().dairlyLevelManager->data->curLevelIndex = 4;
  daily().dairlyLevelManager->data->curGiftLevelIndex = 0;
  SaveAndRestart();
  Start();
  EXPECT_EQ(daily().CurGiftLevelIndex(), 4);
}

TEST_F(DairlyLevelControlTest, WhileSwitchedOffNothingIsDrawnOrSaved) {
  ProcessControl::I()->curProcessData.isOpenDairlyModel = false;
  // Changed directly in memory after the mode is off, so the restart shows whether the save
  // skipped it: position 1 comes back, not 2.
  daily().dairlyLevelManager->data->curLevelIndex = 2;
  SaveAndRestart();
  Start();
  daily().UpdateLevelIDs();
  EXPECT_EQ(daily().curCirTemp(), 0);
  EXPECT_EQ(daily().CurLevelIndex(), 1) << "the change was not written";
  EXPECT_FALSE(daily().IsAlreadyUnlock());
}

}  // namespace
}  // namespace online_test
