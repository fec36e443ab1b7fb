/*
 * Exercises the count-downs, tickers, loop timers, engine timers and clock queries of TimeModule.
 * They follow different times: the local clock, the arguments of Update, or scaled and unscaled
 * engine time, so the helpers move these together or just the clock. Loop and engine timers join
 * the running set during an Update and leave it in a later one, which is why some tests first run
 * an Update with no time in it. Callbacks collect what they were given in local variables, and the
 * tests compare those after each pass.
 */
#include "framework/GlobalEventType.h"
#include "tests/framework/core/CoreFixture.h"

using namespace GameFramework;

namespace {

class TimeModuleTest : public fwtest::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // Lifts the limit on a single frame well above the longest one used here, so that Frame(2.0)
    // is not shortened.
    engine::Time::SetMaximumDeltaTime(100.0f);
    tm = GameFrameEntry::GetModule<TimeModule>();
    GameFrameEntry::Initialize(tm, nullptr);
    tm->Start();
  }
  // One frame of `seconds` on every clock: local clock, engine time and the module's arguments.
  void Frame(double seconds) {
    AdvanceClock(static_cast<std::int64_t>(seconds * 1000.0));
    engine::Time::Advance(seconds);
    // Reads the deltas that Advance has just set, so it has to come after it.
    tm->Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
  }
  // Moves the wall-clock timers alone; with both arguments at 0 the loop timers gain nothing.
  void ClockOnlyUpdate(std::int64_t ms) {
    AdvanceClock(ms);
    tm->Update(0, 0);
  }
  TimeModule* tm = nullptr;
};

TEST_F(TimeModuleTest, CountDownTicksWholeSecondsLeftAndEndsOnce) {
  tm->Update(0, 0);  // the second boundaries fall 700 ms before each whole second of the count-down
  AdvanceClock(700);
  std::vector<int> ticks;
  std::vector<int> done;
  int id = tm->SetCountDown(5, [&](int i) { done.push_back(i); }, [&](int, int left) { ticks.push_back(left); });
  EXPECT_EQ(id, 1);
  // Counting from the first Update, the count-down starts at 700 ms and is due at 5700. The steps
  // land on 1000, 2000 and so on up to 5000, with 4.7 s to 0.7 s left, which are cut to 4, 3, 2,
  // 1, 0.
  for (std::int64_t step : {300, 1000, 1000, 1000, 1000}) ClockOnlyUpdate(step);
  EXPECT_EQ(ticks, (std::vector<int>{4, 3, 2, 1, 0}));
  EXPECT_TRUE(done.empty());
  ClockOnlyUpdate(1000);  // past the deadline: it ends, and its ticker is gone before the second pass
  EXPECT_EQ(done, (std::vector<int>{id}));
  EXPECT_EQ(ticks.size(), 5u);
  ClockOnlyUpdate(5000);
  EXPECT_EQ(done.size(), 1u);
  EXPECT_FALSE(tm->HasCountDown(id));
}

TEST_F(TimeModuleTest, WallClockEdgeCases) {
  int ended = 0;
  // A zero or negative length is accepted and takes an id; both of these have ended once the next
  // Update is over.
  EXPECT_EQ(tm->SetCountDown(0, [&](int) { ++ended; }), 1);
  EXPECT_EQ(tm->SetCountDown(-3, [&](int) { ++ended; }), 2);
  EXPECT_EQ(tm->SetCountDown(5, nullptr), -1);
  EXPECT_EQ(tm->SetEverySecond(nullptr, 1), -1);
  EXPECT_EQ(tm->SetEverySecond([](int, int) {}, 1), 3);  // no id was taken by the refusals
  // 3,000,000 s * 1000 does not fit 32 bits: the deadline must not wrap into the past.
  int longId = tm->SetCountDown(3000000, [&](int) { ++ended; });
  tm->Update(0, 0);
  EXPECT_EQ(ended, 2);
  ClockOnlyUpdate(24LL * 3600 * 1000);
  EXPECT_EQ(ended, 2);
  EXPECT_TRUE(tm->HasCountDown(longId));
  // The text has to be a number of seconds; anything else throws instead of returning -1.
  EXPECT_THROW(tm->SetDeadLineStr("soon", [](int) {}), std::invalid_argument);
  int absolute = tm->SetDeadLineStr("1.5", [&](int) { ++ended; });  // 1.5 s after the time base: long past
  tm->Update(0, 0);
  EXPECT_EQ(ended, 3);
  EXPECT_FALSE(tm->HasCountDown(absolute));
  tm->RemoveTime(longId);
  // An unknown id is ignored.
  tm->RemoveTime(12345);
  EXPECT_FALSE(tm->HasCountDown(longId));
}

TEST_F(TimeModuleTest, FreeTickersKeepTheirIntervals) {
  tm->Update(0, 0);
  std::vector<std::int64_t> seconds, minutes;
  std::int64_t t0 = clockMs_;
  tm->SetEverySecond([&](int, int time) {
    // A ticker that belongs to no count-down has no time left to report and gets 0.
    EXPECT_EQ(time, 0);
    seconds.push_back((clockMs_ - t0) / 1000);
  }, 3);
  tm->SetEveryMinute([&](int, int) { minutes.push_back((clockMs_ - t0) / 1000); }, 1);
  // 130 one-second steps at an interval of 3 give 43 calls, the last at 129 s, and the minute
  // ticker fires at 60 and 120.
  for (int i = 0; i < 130; ++i) ClockOnlyUpdate(1000);
  EXPECT_EQ(seconds.size(), 43u);
  EXPECT_EQ(seconds[0], 3);
  EXPECT_EQ(seconds[1], 6);
  EXPECT_EQ(minutes, (std::vector<std::int64_t>{60, 120}));

  int ms = 0;
  tm->SetEveryMilliSecond([&](int, int) { ++ms; }, 10);
  // Steps of 4 ms reach 4, 8 and then 12, so the interval of 10 is first passed on the third.
  ClockOnlyUpdate(4);
  ClockOnlyUpdate(4);
  EXPECT_EQ(ms, 0);
  ClockOnlyUpdate(4);
  EXPECT_EQ(ms, 1);
  tm->Update(0, 0);  // same clock: the millisecond pass needs time to have moved
  EXPECT_EQ(ms, 1);
}

TEST_F(TimeModuleTest, CallbacksMayChangeTimersDuringAPass) {
  tm->Update(0, 0);
  std::vector<std::string> calls;
  // Captured by reference, since the id it will hold is not known until after the first timer has
  // been created. Both timers are due in the same pass: the one removed there must not run any
  // more, and the one added must wait for the next pass.
  int second = 0;
  int first = tm->SetCountDown(0, [&](int) {
    calls.push_back("first");
    tm->RemoveTime(second);
    tm->SetCountDown(0, [&](int) { calls.push_back("added"); });
  });
  second = tm->SetCountDown(0, [&](int) { calls.push_back("second"); });
  (void)first;
  tm->Update(0, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  tm->Update(0, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(TimeModuleTest, LoopTimerPauseExcessAndStalls) {
  std::vector<int> steps;
  int id = tm->AddLoopTimer(30, true, [&](int s) { steps.push_back(s); }, true, false);
  EXPECT_EQ(CountContaining("当前循环计时器个数：0"), 1);
  tm->PauseLoopTimer(id);  // still pending: unknown
  EXPECT_EQ(CountContaining("PauseLoopTimer，未找到对应ID[1]的数据类"), 1);
  // The first of these updates takes the waiting timer in and already counts its second, so 17
  // updates make 17.
  for (int i = 0; i < 17; ++i) tm->Update(0.0f, 1.0f);
  tm->Update(0.0f, 1.5f);  // a stall adds nothing
  MsgDispatcher::SendMessage(GlobalEventType::NewGamePause, {true, PauseSource::AppFocus});
  // The interval of 30 was not reached; this is the part gathered before the pause, handed over
  // early.
  EXPECT_EQ(steps, (std::vector<int>{17}));
  EXPECT_EQ(tm->GetLoopTimerValue(id), 17);
  MsgDispatcher::SendMessage(GlobalEventType::NewGamePause, {false, PauseSource::AppFocus});
  // The pause is lifted but focus is now missing, and either one alone is enough to stop the
  // timer.
  MsgDispatcher::SendMessage(GlobalEventType::GameFocus, {false});
  for (int i = 0; i < 40; ++i) tm->Update(1.0f, 1.0f);
  EXPECT_EQ(tm->GetLoopTimerValue(id), 17);  // no focus: nothing accumulates
  MsgDispatcher::SendMessage(GlobalEventType::GameFocus, {true});
  // 13 of these updates bring 17 up to 30 and fire the callback; the remaining 17 do not fill
  // another interval.
  for (int i = 0; i < 30; ++i) tm->Update(0.0f, 1.0f);
  EXPECT_EQ(steps, (std::vector<int>{17, 30}));

  std::vector<float> fsteps;
  // Counts the first argument of Update, where the timer above counts the second.
  int f = tm->AddLoopTimer(2.0f, false, true, true, [&](float s) { fsteps.push_back(s); });
  tm->Update(0.0f, 0.0f);  // joins
  // Fires at 2.0 and throws the other 0.5 away. Had it been carried, the 1.5 that follows would
  // have fired again; instead it takes another 0.5.
  tm->Update(2.5f, 0.0f);
  tm->Update(1.5f, 0.0f);  // the 0.5 s excess was dropped
  EXPECT_EQ(fsteps, (std::vector<float>{2.0f}));
  tm->Update(0.5f, 0.0f);
  EXPECT_EQ(fsteps, (std::vector<float>{2.0f, 2.0f}));
  tm->ResetLoopTimer(f, true);
  EXPECT_EQ(tm->GetLoopTimerValue(f), 0);
}

TEST_F(TimeModuleTest, LoopTimerRemovalRules) {
  int runs = 0;
  int id = tm->AddLoopTimer(1, [&](int) { ++runs; }, true, false);
  tm->RemoveLoopTimer(id);  // removed in the frame it was added: it never joins
  for (int i = 0; i < 5; ++i) tm->Update(0.0f, 1.0f);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(tm->LoopTimerCount(), 0);
  EXPECT_EQ(CountContaining("RemoveLoopTimer，未找到对应ID"), 0);

  int kept = tm->AddLoopTimer(10, [&](int) { ++runs; }, true, false);
  tm->Update(0.0f, 0.0f);
  tm->Update(0.0f, 0.75f);
  int reported = -1;
  tm->RemoveLoopTimer(kept, [&](int current) { reported = current; });
  EXPECT_EQ(reported, 0);  // 0.75 s truncated
  // Removal only marks the timer: it is still counted until the next Update takes it out.
  EXPECT_EQ(tm->LoopTimerCount(), 1);
  tm->Update(0.0f, 0.0f);
  EXPECT_EQ(tm->LoopTimerCount(), 0);
  tm->RemoveLoopTimer(999);
  tm->Update(0.0f, 0.0f);
  EXPECT_EQ(CountContaining("RemoveLoopTimer，未找到对应ID[999]的数据类"), 1);
  EXPECT_EQ(tm->GetLoopTimerValue(999), 0);
  tm->PlayLoopTimer(999);
  tm->ResetLoopTimer(999, false);
  // One line each from remove, get, play and reset; the shorter search text matches them all.
  EXPECT_EQ(CountContaining("未找到对应ID[999]的数据类"), 4);
}

TEST_F(TimeModuleTest, EngineTimersCarryExcessAndLeaveAfterCompleting) {
  std::vector<std::string> calls;
  // The last callback is served by a companion record of its own, so these two calls make three
  // engine timers. The frame lengths are exact in binary, so the sums hit 1.0 and 2.0 without
  // rounding.
  tm->AddEngineTimer(2.0f, true, [&] { calls.push_back("done"); }, nullptr, [&] { calls.push_back("sec"); });
  int every = tm->AddEngineEverySecondTimer(true, [&] { calls.push_back("every"); });
  Frame(0.75);  // join and advance
  Frame(0.75);  // 1.5: companion + every fire, 0.5 carried
  EXPECT_EQ(calls, (std::vector<std::string>{"sec", "every"}));
  Frame(0.5);  // 2.0: companion, every again (0.5 + 0.5), then the main record completes
  EXPECT_EQ(calls, (std::vector<std::string>{"sec", "every", "sec", "every", "done"}));
  EXPECT_EQ(tm->EngineTimerCount(), 3);
  Frame(0.75);  // the completed main record and its companion leave before advancing
  EXPECT_EQ(tm->EngineTimerCount(), 1);
  // Takes effect at the start of the next frame, before time is added, so the two seconds there
  // fire nothing.
  tm->RemoveEngineTimer(every);
  Frame(2.0);
  EXPECT_EQ(tm->EngineTimerCount(), 0);
  EXPECT_EQ(calls.size(), 5u);
}

TEST_F(TimeModuleTest, EngineTimerRemovedInTheFrameItWasAddedNeverRuns) {
  int calls = 0;
  int everySecond = tm->AddEngineEverySecondTimer(false, [&] { ++calls; });
  int oneShot = tm->AddEngineTimer(0.5f, false, [&] { ++calls; });
  // Both timers are still waiting to join, and removal must find them there too. The ten frames
  // afterwards add up to 5 s, enough to fire either one if it had slipped through.
  tm->RemoveEngineTimer(everySecond);
  tm->RemoveEngineTimer(oneShot);
  for (int i = 0; i < 10; ++i) Frame(0.5);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(tm->EngineTimerCount(), 0);
}

TEST_F(TimeModuleTest, EngineTimerTimeSources) {
  float lastTick = -1;
  int scaledDone = 0, realDone = 0;
  tm->AddEngineTimer(1.0f, true, [&] { ++scaledDone; }, [&](float c) { lastTick = c; });
  tm->AddEngineTimer(1.0f, false, [&] { ++realDone; });
  engine::Time::SetTimeScale(0.0f);
  // Four frames make 2 s of unscaled time, enough to complete the unscaled timer, which does so
  // once.
  for (int i = 0; i < 4; ++i) Frame(0.5);
  EXPECT_EQ(scaledDone, 0);  // time scale 0 stands still
  // No longer the initial -1, so the tick callback did run while time stood still and was given 0.
  EXPECT_EQ(lastTick, 0.0f);
  EXPECT_EQ(realDone, 1);
  engine::Time::SetTimeScale(1.0f);
  Frame(1.5);  // a long unscaled frame only matters to unscaled timers
  EXPECT_EQ(scaledDone, 1);
}

TEST_F(TimeModuleTest, ClockQueriesCountFromEightOClock) {
  SetClock(LocalDateTime::FromCivil(1970, 1, 1, 8, 0, 1));
  EXPECT_EQ(tm->GetNowTimeInt(), 1);
  EXPECT_EQ(tm->GetNowTime(), 1000.0);
  SetClock(LocalDateTime::FromCivil(2026, 12, 30, 10, 0, 0));
  const int local = tm->GetNowTimeInt();
  // From 10:00 it is 14 hours to the coming midnight, and 38 hours to the one after it.
  EXPECT_EQ(TimeModule::GetToDayZeroTime(), local + 14 * 3600);
  EXPECT_EQ(TimeModule::GetNextDayTwoTime(), local + 38 * 3600);
  // Given in seconds, while GetNowTime answers in milliseconds: 5000 s and another 250 ms make
  // 5000250.
  tm->SetServerTime(5000.0);
  AdvanceClock(250);
  EXPECT_DOUBLE_EQ(tm->GetNowTime(), 5000250.0);
  EXPECT_EQ(tm->GetNowTimeInt(), local);  // local seconds, without the server offset
  // Moves the time base to midnight of that day, so 10:00 reads as 36000 seconds.
  TimeModule::SetStartTime(2026, 12, 30);
  EXPECT_EQ(tm->GetNowTimeLong(), 10 * 3600);
  GameFrameEntry::Initialize(tm, nullptr);  // Init puts the time base back
  EXPECT_EQ(tm->GetNowTimeLong(), static_cast<std::int64_t>(local));
}

TEST_F(TimeModuleTest, ShutdownRestartsIdsAndUnsubscribes) {
  tm->SetCountDown(10, [](int) {});
  tm->Shutdown();
  EXPECT_FALSE(tm->IsInitialized());
  // The handlers belong to the module, so they must be off the bus once it is shut down; a later
  // pause or focus message would otherwise still reach it.
  EXPECT_FALSE(MsgDispatcher::HasEventListener(GlobalEventType::NewGamePause));
  EXPECT_FALSE(MsgDispatcher::HasEventListener(GlobalEventType::GameFocus));
  EXPECT_EQ(tm->SetCountDown(10, [](int) {}), 1);
}

}  // namespace
