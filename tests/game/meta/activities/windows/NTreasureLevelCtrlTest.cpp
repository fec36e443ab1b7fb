// The key and box: unlock, the daily cycle with a key per passed level, the
// boxes paid by keys and drawn by weight, the cycle time after a win or a
// loss, pauses, and a damaged box list.

#include <gtest/gtest.h>

#include "game/meta/activities/windows/WindowAnswers.h"
#include "tests/game/meta/activities/windows/WindowsTestSupport.h"

namespace windows_test {
namespace {

// Drives the key-and-box controller through unlock, cycle start, key earning, box opening and
// cycle end, over real saves. The fixture puts small fixed settings in place and restarts the
// process with this variant on; StartCycle and PassLevels then bring a case to the state it needs.
// Progress is read from the hub's level. Time has two sources: the ticks from Seconds lower the
// count-down, while nowMs decides the day and the length of a pause. Windows are seen as entries
// in the home queue, so cases clear it before expecting a window again.
class NTreasureLevelCtrlTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    auto& s = *ConfigMgr::Instance().settingConfig;
    s.NTreasureUnlockLv = 5;
    s.treasureInitT = 600;
    s.treasureLimiT = {300, 900};
    s.treasureSucSubT = 60;
    s.treasureFailAddT = 60;
    // Keys needed for boxes 0, 1 and 2: six in all for a won cycle.
    s.treasureRewardKey = {1, 2, 3};
    s.NTreasureRewardIDs = {7, 8, 9};
    // One row of weights per box, matched by position to the ids 7, 8, 9. Row 0 can yield only 8
    // and row 1 only 9, so the draws are predictable; row 2 is one weight short.
    s.treasureRewardRam = {{{0, 100, 0}}, {{0, 0, 5}}, {{1, 1}}};
    // Comes last because it restarts the process, so the controller starts again with the settings
    // above in place.
    KeyAndBox(true);
  }
  // Unlocked at the settle after level 5 and the first cycle accepted.
  void StartCycle() {
    Reach(6);
    Keys().CheckUnlock();
    ASSERT_TRUE(Keys().IsAlreadyUnlock());
    Keys().CheckStartActivityLevel();
    ASSERT_TRUE(Queued(HomePopUI::NTreasureFindBoxUI));
    Keys().SetIsAlreadyUnlock(true);
    Keys().StartActivity();
    ASSERT_TRUE(Keys().IsInActivity());
  }
  // Each round is one settle. The level must rise before the two checks, which judge the level
  // just reached. In a running cycle a round earns one key; outside one it may count towards the
  // next cycle.
  void PassLevels(int n) {
    for (int i = 0; i < n; ++i) {
      Reach(hub().CurLevelIndex() + 1);
      Keys().CheckUnlock();
      Keys().CheckEndActivityLevel();
    }
  }
};

// The comparison is strict: with the unlock level at 5, level 5 stays locked and level 6 unlocks.
// The 600 seconds are already set while it is still locked.
TEST_F(NTreasureLevelCtrlTest, AFreshSaveGetsTheFirstCycleTimeAndUnlocksAboveItsLevel) {
  Reach(5);
  Keys().CheckUnlock();
  EXPECT_FALSE(Keys().IsAlreadyUnlock());
  EXPECT_EQ(Keys().CurInitTimeCount(), 600);
  EXPECT_EQ(Keys().CurTimeCount(), 600);
  Reach(6);
  Keys().CheckUnlock();
  EXPECT_TRUE(Keys().IsAlreadyUnlock());
  EXPECT_TRUE(Keys().CheckTodayHaveOpenActivity());
}

// Four levels give 4 keys; box 0 takes 1 and leaves 3, box 1 takes 2 and leaves 1, which is too
// few for box 2. Two more levels make exactly the 3 it needs.
TEST_F(NTreasureLevelCtrlTest, KeysFromPassedLevelsOpenTheBoxesInTurnAndTheSurplusStays) {
  StartCycle();
  PassLevels(4);
  EXPECT_EQ(Keys().HaveKeyNum(), 4);
  EXPECT_TRUE(Keys().IsCanOpenBox());
  // Box 0 draws the only weighted id of its row.
  EXPECT_EQ(Keys().GetCurOpenBoxRewardId(), 8);
  Keys().OpenTreasureBox();
  EXPECT_EQ(Keys().HaveKeyNum(), 3);
  EXPECT_EQ(Keys().GetCurNeedKeyNum(), 2);
  EXPECT_EQ(Keys().GetCurOpenBoxRewardId(), 9);
  // The needed keys and the reward id have already moved on to box 1 by themselves, but the
  // selected index has not, so it is set before each further opening.
  Keys().curSelectBoxIndex = 1;
  Keys().OpenTreasureBox();
  EXPECT_EQ(Keys().HaveKeyNum(), 1);
  EXPECT_FALSE(Keys().IsCanOpenBox());
  // Box 2's row has two weights for three ids: the fixed reward.
  EXPECT_EQ(Keys().GetCurOpenBoxRewardId(), 1001);
  PassLevels(2);
  Keys().curSelectBoxIndex = 2;
  Keys().OpenTreasureBox();
  EXPECT_TRUE(Keys().ActivityIsSucOver());
  EXPECT_FALSE(Keys().IsCanOpenBox());
  // This check closes the finished cycle as a win, which is why no lost-key window may appear.
  Keys().CheckStartActivityLevel();
  EXPECT_FALSE(Keys().IsInActivity());
  EXPECT_TRUE(Keys().LastActivityIsSuc());
  EXPECT_FALSE(Queued(HomePopUI::LoseKeyUI));
}

// A win takes 60 off and a loss adds 60: 600 becomes 540 or 660. The limits then apply: 330 - 60 =
// 270 is raised to 300, and 880 + 60 = 940 is cut to 900.
TEST_F(NTreasureLevelCtrlTest, TheNextCycleIsShorterAfterAWinLongerAfterALossAndStaysInItsLimits) {
  struct Case {
    int before;
    bool won;
    int after;
  };
  for (const Case c : {Case{600, true, 540}, Case{600, false, 660}, Case{330, true, 300}, Case{880, false, 900}}) {
    SCOPED_TRACE(c.before);
    ClearQueue();
    Keys().SetCurInitTimeCount(c.before);
    Keys().SetCurTimeCount(0);
    Keys().SetLastActivityIsSuc(c.won);
    Keys().SetIsAlreadyUnlock(true);
    // With the hold off and no passed levels required, the new day is enough for the next tick to
    // start a cycle.
    Keys().isStopTimeCount = false;
    Keys().culOpenLevelCon = 0;
    nowMs += 24 * 3600 * 1000LL;  // a later day
    Seconds(1);
    EXPECT_EQ(Keys().CurInitTimeCount(), c.after);
    EXPECT_EQ(Keys().CurTimeCount(), c.after);
    EXPECT_TRUE(Queued(HomePopUI::NTreasureFindBoxUI));
  }
}

TEST_F(NTreasureLevelCtrlTest, ANewCycleWaitsForALaterDayPassedLevelsAndTheHome) {
  StartCycle();
  Keys().SetCurTimeCount(1);
  Seconds(1);
  EXPECT_FALSE(Keys().IsInActivity());
  EXPECT_TRUE(Queued(HomePopUI::LoseKeyUI));
  ClearQueue();
  // Today had its cycle; passed levels count only on a later day.
  PassLevels(3);
  EXPECT_EQ(Keys().CulComLevelNum(), 0);
  nowMs += 24 * 3600 * 1000LL;
  PassLevels(3);
  EXPECT_EQ(Keys().CulComLevelNum(), 3);
  Seconds(2);
  EXPECT_FALSE(Queued(HomePopUI::NTreasureFindBoxUI));  // held back until the home is created
  Keys().isStopTimeCount = false;
  // A gift waiting at the newest level asks for one more passed level.
  HomeMenuUICtrl::Instance().AddInPopUI(static_cast<int>(HomePopUI::GetGiftUI));
  // With the gift queued, this tick raises the required level count by one instead of offering the
  // cycle; the level passed below then meets it.
  Seconds(1);
  EXPECT_EQ(Keys().culOpenLevelCon, ConfigMgr::Instance().settingConfig->NTreasureShowCon + 1);
  ClearQueue();
  PassLevels(1);
  Seconds(1);
  EXPECT_TRUE(Queued(HomePopUI::NTreasureFindBoxUI));
  // The first cycle ran out unwon, so the new one lasts 600 + 60.
  EXPECT_EQ(Keys().CurTimeCount(), 660);
}

// A queued box window keeps the cycle open at zero seconds, so the tick alone does not end it; the
// next start check does, as a loss.
TEST_F(NTreasureLevelCtrlTest, TimeRunningOutWhileTheBoxScreenIsQueuedEndsAtTheNextCheck) {
  StartCycle();
  Keys().SetCurTimeCount(1);
  HomeMenuUICtrl::Instance().AddInPopUI(static_cast<int>(HomePopUI::NTreasureOpenBoxUI));
  Seconds(1);
  EXPECT_TRUE(Keys().IsInActivity());
  EXPECT_EQ(Keys().CurTimeCount(), 0);
  Keys().CheckStartActivityLevel();
  EXPECT_FALSE(Keys().IsInActivity());
  EXPECT_TRUE(Queued(HomePopUI::LoseKeyUI));
  EXPECT_FALSE(Keys().LastActivityIsSuc());
}

// 600 less the 30 seconds away is 570, and the pause stamp goes back to 0. Were it kept, the
// restart would take the same 30 seconds off again.
TEST_F(NTreasureLevelCtrlTest, APauseIsTakenOffOnceNotAgainAtTheNextStart) {
  StartCycle();
  Pause(true);
  nowMs += 30000;
  Pause(false);
  EXPECT_EQ(Keys().CurTimeCount(), 570);
  EXPECT_EQ(Keys().LastTimeSpan(), 0);
  GameFramework::DataManagerPool::Instance().SaveData();
  RestartGame();
  EXPECT_EQ(Keys().CurTimeCount(), 570);
  // A pause the game never came back from is taken off at the next start.
  Pause(true);
  // The stamp of the open pause survives in the save, so the start takes off the 40 seconds away:
  // 570 - 40 = 530.
  RestartGame(40);
  EXPECT_EQ(Keys().CurTimeCount(), 530);
  EXPECT_TRUE(Keys().IsInActivity());
}

// Short lists are filled up with 0, extra entries dropped, and values other than 0 and 1 read as
// 0, each with a warning. The rest of the record, here the unlock flag, is kept.
TEST_F(NTreasureLevelCtrlTest, TheSavedBoxListIsReadAsExactlyThreeBoxes) {
  struct Case {
    const char* stored;
    std::vector<int> read;
    bool logged;
  };
  for (const Case& c : {Case{"[]", {0, 0, 0}, true}, Case{"[1]", {1, 0, 0}, true},
                        Case{"[1,1,0,1]", {1, 1, 0}, true}, Case{"[2,1,-1]", {0, 1, 0}, true},
                        Case{"[0,1,1]", {0, 1, 1}, false}}) {
    SCOPED_TRACE(c.stored);
    warnings_.clear();
    WriteSaved("NTreasureLevelManager", std::string(R"({"isAlreadyUnlock":true,"curBoxStates":)") + c.stored + "}");
    SingleClassExit::AllSingleClassToNull();
    // Restart is called directly because RestartGame saves the live data first, which could
    // replace the record just written.
    Restart();
    EXPECT_EQ(Keys().CurBoxStates(), c.read);
    EXPECT_TRUE(Keys().IsAlreadyUnlock());
    const bool logged = std::any_of(warnings_.begin(), warnings_.end(),
                                    [](const std::string& w) { return w.find("curBoxStates") != std::string::npos; });
    EXPECT_EQ(logged, c.logged);
  }
}

// Held levels are the gift's 15, the one just before the race window (29) and its last one (32).
// Levels 30 and 31 inside the window are not held, nor are 28 and 33 outside it.
TEST_F(NTreasureLevelCtrlTest, ANewCycleIsHeldBackOnTheGiftLevelAndAroundTheRace) {
  auto& race = *F().raceLevelCtrl;
  ASSERT_TRUE(race.isOpenAcitivityFunc);
  race.SetStartLevelIndex(30);
  race.SetEndLevelIndex(32);
  Gift().SetStartLevelIndex(15);
  struct Case {
    int level;
    bool held;
  } cases[] = {{15, true}, {29, true}, {32, true}, {30, false}, {31, false}, {28, false}, {33, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    WindowAnswers::HomeCheckWindows();
    ASSERT_FALSE(Keys().isStopTimeCount) << "the home clears the hold when it is built";
    WindowAnswers::HoldKeyAndBoxFor(c.level);
    EXPECT_EQ(Keys().isStopTimeCount, c.held);
  }
}

}  // namespace
}  // namespace windows_test
