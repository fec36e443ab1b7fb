/*
 * Checks how the modes count time while the game is running, paused or closed, using a test clock
 * that moves only when a test moves it. A pause records the time of leaving, and the resume takes
 * the time away off the run, the window or the countdown, never going below zero. The small test
 * modes supply fixed lengths, dates and counters to the shared base classes. They are single
 * instances, so tests that use them end with ResetInstance. The last tests cover the festival
 * calendar, its daily rewards and activities tied to level ranges.
 */
#include "game/level/modes/ActivityLevelCtrl.h"
#include "game/level/modes/LimTimeModeBase.h"
#include "game/level/modes/SpecialLevelModeBase.h"
#include "tests/game/level/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

// A limited-time activity of 100 s announcements over the in-memory properties.
class TestLimMode : public LimTimeALevelCtrlBase<TestLimMode> {
 public:
  // The three lengths differ, so the countdown alone shows which phase has begun: 100 for the
  // first announcement, 60 for later ones and 300 for the run.
  int FirstPreTime() override { return 100; }
  int PreTime() override { return 60; }
  int RunTime() override { return 300; }
  bool LevelIsCom() override { return complete; }
  bool complete = false;
  // The time of leaving is not open to tests in the base class, so these two pass it through.
  int64_t Stamp() { return ExitTimeSpan(); }
  void SetStamp(int64_t v) { SetExitTimeSpan(v); }

 private:
  // The constructor is private, and the shared base has to be able to create the one instance.
  friend class GameFramework::ControlBase<TestLimMode>;
  TestLimMode() = default;
};

class TestFestival : public SpcialLvFlyWeightCtrl<TestFestival> {
 public:
  bool ActivityIsOpen() override { return true; }
  // It counts the calls instead of setting a flag, so an end reported twice would be noticed.
  void OnActivityEnd() override { ++ended; }
  int ended = 0;

 private:
  friend class GameFramework::ControlBase<TestFestival>;
  TestFestival() = default;
};

// The modes hear about a pause through this message, so the tests send it instead of calling the
// controls.
void Pause(bool paused) { GameFramework::MsgDispatcher::SendMessage("GamePause", {paused}); }

// Times are in seconds except awayMs, which is in milliseconds and is negative when the clock was
// set back.
struct AwayCase {
  int left;
  int64_t awayMs;
  int expected;
};

class TimedRunAwayTest : public ModesTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(TimedRunAwayTest, TheRunClockCatchesUpWithAPause) {
  const auto& c = GetParam();
  auto* timed = EndLessTLevelControl::I();
  timed->SetIsAlreadyUnlock(true);
  EndlessLevelFactory::Instance().EnterModel();
  // Entering the mode comes first, and the case's own time is then put in before the clock starts.
  timed->curLevelTimeCount = c.left;
  timed->AddLevelTimeCount();
  Pause(true);
  EXPECT_FALSE(timed->LevelTimerRunning());
  clock = clock.AddMilliseconds(c.awayMs);
  Pause(false);
  // Whole seconds are taken off: 100 less 90 leaves 10, while 999 ms takes nothing. At zero the
  // settle takes over from the timer, so exactly one of the two is running.
  EXPECT_EQ(timed->curLevelTimeCount, c.expected);
  EXPECT_EQ(timed->SettleRoutineRunning(), c.expected == 0);
  EXPECT_EQ(timed->LevelTimerRunning(), c.expected > 0);
}

// Thirty days are 2,592,000,000 ms, above the 2,147,483,647 a 32-bit count can hold. The LL keeps
// the product itself from overflowing.
INSTANTIATE_TEST_SUITE_P(Away, TimedRunAwayTest,
                         ::testing::Values(AwayCase{100, 90000, 10}, AwayCase{100, 200000, 0}, AwayCase{100, 999, 100},
                                           AwayCase{100, -3600000, 100},
                                           // more than 24 days away does not wrap a 32-bit count
                                           AwayCase{100, 30LL * 86400 * 1000, 0}));

TEST_F(ModesTest, AResumeWithNoPauseBeforeItTakesNothingOffTheRun) {
  auto* timed = EndLessTLevelControl::I();
  timed->SetIsAlreadyUnlock(true);
  EndlessLevelFactory::Instance().EnterModel();
  timed->AddLevelTimeCount();
  Pause(true);
  Advance(30);
  Pause(false);
  EXPECT_EQ(timed->curLevelTimeCount, timed->endLessLevelTime - 30);
  Advance(30);
  // The first resume has used up the recorded time of leaving. If it were still there, these 30
  // seconds would be taken off as well.
  Pause(false);  // back from a video: no pause was recorded
  EXPECT_EQ(timed->curLevelTimeCount, timed->endLessLevelTime - 30);
  EXPECT_FALSE(timed->SettleRoutineRunning());
}

TEST_F(ModesTest, AnEndlessWindowCatchesUpWithAClosedGame) {
  auto* timed = EndLessTLevelControl::I();
  timed->SetIsAlreadyUnlock(true);
  timed->SetCurShowTimeCount(100);
  // The pause comes before the save so that the time of leaving is in the file. The next start
  // then takes 90 from 100 and shows 10.
  Pause(true);
  GameFramework::DataManagerPool::Instance().SaveData();
  Advance(90);
  StartModes();
  EXPECT_EQ(EndlessLevelFactory::Instance().CurShowTimeCount(), 10);
  Advance(200);
  Pause(true);
  // Ten seconds are left and 20 pass, so the window stops at 0 and the end screen is queued.
  Advance(20);
  Pause(false);
  EXPECT_EQ(EndlessLevelFactory::Instance().CurShowTimeCount(), 0);
  EXPECT_TRUE(home->IsQueued(PopUIType::EndlessEndUI));
}

TEST_F(ModesTest, AClosedWindowReopensOnlyAfterTheGap) {
  auto* timed = EndLessTLevelControl::I();
  timed->SetIsAlreadyUnlock(true);
  timed->SetCurShowTimeCount(1);
  timed->SetCulComCupNum(7);
  timed->Updata(1.0f, 1.0f);
  EXPECT_EQ(timed->CurShowTimeCount(), 0);
  home->queue.clear();  // the end screen was shown
  // Exactly the gap is not enough; the window opens one second later. The total of 7 from the old
  // window is then cleared.
  Advance(timed->endLessShowGapTime);
  timed->Updata(0.1f, 0.1f);
  EXPECT_EQ(timed->CurShowTimeCount(), 0);
  Advance(1);
  timed->Updata(0.1f, 0.1f);
  EXPECT_EQ(timed->CurShowTimeCount(), timed->endLessShowTime);
  EXPECT_EQ(timed->CulComCupNum(), 0);
}

struct CountDownCase {
  const char* name;
  LocalDateTime pausedAt;
  int64_t awaySeconds;
  int expected;
};

class LimTimeCountDownTest : public ModesTest, public ::testing::WithParamInterface<CountDownCase> {};

TEST_P(LimTimeCountDownTest, TheCountDownSurvivesClosingTheGame) {
  const auto& c = GetParam();
  // The clock is set before OnInit, so the mode never sees another date.
  clock = c.pausedAt;
  auto* mode = TestLimMode::I();
  mode->OnInit();
  mode->UnlockDairlyModel();
  // A frame of zero length moves the mode into the announcement without using any of its 100
  // seconds.
  mode->Updata(0.0f, 0.0f);
  ASSERT_EQ(mode->curDairlyState(), DairlyState::Pre);
  ASSERT_EQ(mode->CurTimeDown(), 100);
  Pause(true);
  EXPECT_EQ(mode->Stamp(), ModeTime::Now());
  Advance(c.awaySeconds);
  Pause(false);
  EXPECT_EQ(mode->CurTimeDown(), c.expected);
  // The time of leaving is cleared on return, so the same absence cannot be taken off twice.
  EXPECT_EQ(mode->Stamp(), 0);
  TestLimMode::ResetInstance();
}

// The first case runs from 23:59:30 to 00:00:20 the next day and still loses just 50 seconds. A
// clock set back by an hour takes nothing off and adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Away, LimTimeCountDownTest,
    ::testing::Values(CountDownCase{"AcrossMidnight", LocalDateTime::FromCivil(2026, 3, 10, 23, 59, 30), 50, 50},
                      CountDownCase{"LongerThanThePhase", LocalDateTime::FromCivil(2026, 3, 10, 12, 0, 0), 200, 0},
                      CountDownCase{"ClockSetBack", LocalDateTime::FromCivil(2026, 3, 10, 12, 0, 0), -3600, 100},
                      CountDownCase{"UnderASecond", LocalDateTime::FromCivil(2026, 3, 10, 12, 0, 0), 0, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModesTest, TheAnnouncementRunsThenThePhaseStartsAndACompleteCycleWaitsAgain) {
  auto* mode = TestLimMode::I();
  mode->OnInit();
  mode->UnlockDairlyModel();
  mode->Updata(0.0f, 0.0f);
  EXPECT_EQ(mode->CurTimeDown(), 100);
  // The first announcement is marked as used when it begins, not when it ends, which is why the
  // next one lasts 60.
  EXPECT_FALSE(mode->IsFirstPre());
  for (int i = 0; i < 100; ++i) mode->Updata(1.0f, 1.0f);
  EXPECT_EQ(mode->curDairlyState(), DairlyState::Run);
  EXPECT_EQ(mode->CurTimeDown(), 300);
  // Completing the goal ends the phase at once, with all 300 seconds still on the clock.
  mode->complete = true;
  mode->Updata(0.0f, 0.0f);
  EXPECT_EQ(mode->curDairlyState(), DairlyState::WaitPre);
  // The goal is reset, or the new cycle would count as complete too.
  mode->complete = false;
  mode->Updata(0.0f, 0.0f);
  EXPECT_EQ(mode->CurTimeDown(), 60);  // later announcements are shorter
  TestLimMode::ResetInstance();
}

struct FestivalCase {
  const char* name;
  LocalDateTime now;
  bool notice, inAct, ended;
};

class FestivalPeriodTest : public ModesTest, public ::testing::WithParamInterface<FestivalCase> {};

TEST_P(FestivalPeriodTest, ThePeriodsFollowTheCalendar) {
  const auto& c = GetParam();
  clock = c.now;
  auto* f = TestFestival::I();
  // The dates have to be in place before OnInit, which works out the three flags from them and the
  // clock.
  f->noticeDate = {2024, 2, 1};
  f->startDate = {2024, 2, 10};
  f->endDate = {2024, 2, 17};
  f->OnInit();
  EXPECT_EQ(f->IsInNoticeAct, c.notice);
  EXPECT_EQ(f->IsInAct, c.inAct);
  EXPECT_EQ(f->ActivityEnd, c.ended);
  EXPECT_EQ(f->ended, c.ended ? 1 : 0);
  TestFestival::ResetInstance();
}

// Both sides of each border are tried. The start day ends the notice, and the end day belongs to
// the festival up to its last second.
INSTANTIATE_TEST_SUITE_P(
    Calendar, FestivalPeriodTest,
    ::testing::Values(FestivalCase{"BeforeTheNotice", LocalDateTime::FromCivil(2024, 1, 31, 23, 59, 59), false, false, false},
                      FestivalCase{"NoticeStarts", LocalDateTime::FromCivil(2024, 2, 1), true, false, false},
                      FestivalCase{"LastNoticeSecond", LocalDateTime::FromCivil(2024, 2, 9, 23, 59, 59), true, false, false},
                      FestivalCase{"StartDay", LocalDateTime::FromCivil(2024, 2, 10), false, true, false},
                      FestivalCase{"LastSecond", LocalDateTime::FromCivil(2024, 2, 17, 23, 59, 59), false, true, false},
                      FestivalCase{"FirstSecondAfter", LocalDateTime::FromCivil(2024, 2, 18), false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModesTest, DailyFestivalRewardsAreTakenOncePerDayAndNeverPastTheList) {
  clock = LocalDateTime::FromCivil(2024, 2, 11, 10, 0, 0);
  auto* f = TestFestival::I();
  f->startDate = {2024, 2, 10};
  f->endDate = {2024, 2, 17};
  f->noticeDate = {2024, 2, 1};
  f->loadRewardList = {3002, 1};
  f->OnInit();
  // The test compares with the amount held before, so the starting stock does not matter.
  const int hints = props().tip->curHaveNum();
  f->GetCurLoadReward(true);
  EXPECT_EQ(props().tip->curHaveNum(), hints + 4);
  f->GetCurLoadReward(false);  // the same day: nothing
  EXPECT_EQ(f->LoadGetRewardNum(), 1);
  // One day later the second entry is due. It pays one coin, and the count of taken rewards goes
  // to 2.
  clock = clock.AddDays(1);
  const int coins = hub().CurCoinNum();
  f->GetCurLoadReward(false);
  EXPECT_EQ(hub().CurCoinNum(), coins + 1);
  clock = clock.AddDays(1);
  f->GetCurLoadReward(false);  // the list holds two rewards
  EXPECT_EQ(f->LoadGetRewardNum(), 2);
  bool allGot = false;
  // A saved count can be larger than the list, here 3 for two entries. It must read as all taken
  // and not be used as a position.
  f->SetLoadGetRewardNum(3);
  EXPECT_FALSE(f->CheckIsCanGetLoadReward(allGot));
  EXPECT_TRUE(allGot);
  TestFestival::ResetInstance();
}

struct TestActivityData : ActivityLevelDataBase {};
class TestActivity : public ActivityLevelCtrl<TestActivityData> {
 public:
  // The hooks only note that they were called. The flags in ends are kept in order, so the test
  // sees how often the activity ended and whether it was completed.
  void PreStartActivity() override { ++preStarts; }
  void EndActivity(bool completed) override { ends.push_back(completed); }
  int preStarts = 0;
  std::vector<bool> ends;
};

TEST_F(ModesTest, AnActivityWindowStartsAndEndsWithTheHighestLevel) {
  TestActivity a;
  a.isOpenAcitivityFunc = true;
  a.SetStartLevelIndex(10);
  a.SetEndLevelIndex(14);
  hub().SetCurLevelIndex(9);
  hub().SetCurMaxLevelIndex(9);
  a.CheckStartActivityLevel();
  EXPECT_EQ(a.preStarts, 0);
  // Only the highest level moves to 10 while the current one stays at 9, so it is the highest
  // level that opens the window.
  hub().SetCurMaxLevelIndex(10);
  a.CheckStartActivityLevel();
  EXPECT_EQ(a.preStarts, 1);
  a.StartActivity();
  hub().SetCurLevelModelType(LevelModelType::NormalModel);
  // Level 15 lies past the end level of 14, so the activity ends as completed.
  hub().SetCurLevelIndex(15);
  a.CheckEndActivityLevel();
  EXPECT_EQ(a.ends, std::vector<bool>{true});
  // With the highest level at 20 the window has been missed, so the start check ends the activity
  // as not completed and preStarts does not grow.
  hub().SetCurMaxLevelIndex(20);
  a.CheckStartActivityLevel();
  EXPECT_EQ(a.ends, (std::vector<bool>{true, false}));
  a.isOpenAcitivityFunc = false;
  EXPECT_FALSE(a.IsInActivity());
  int level = 12;
  a.AddOccupyLevel(12);
  a.AddOccupyLevel(13);
  // Levels 12 and 13 are both occupied, so 12 moves on to 13 and then to 14.
  a.SkipOccupyLevels(level);
  EXPECT_EQ(level, 14);
  level = 12;
  // The order of the list counts. Here 13 is passed over while the level is still 12, then 12
  // matches and moves it to 13, where it stays.
  a.tempList = {13, 12};
  a.SkipOccupyLevels(level);
  EXPECT_EQ(level, 13);
}

}  // namespace
}  // namespace modes_test
