// The triple pour-speed offer: unlock at its level, the timed run's
// count-down on the engine timer, suspension and restart through the saved
// record, the settings factor and the record's damaged and switched-off cases.

#include <memory>
#include <string>
#include <vector>

#include "framework/LocalClock.h"
#include "framework/MsgDispatcher.h"
#include "engine/core/Time.h"
#include "framework/TimeModule.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/meta/rewards/ThreeRatioUIControl.h"
#include "game/meta/rewards/ThreeRatioUIManager.h"
#include "game/screens/level/LevelPopServices.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"
#include "tests/game/level/LevelTestSupport.h"
#include "framework/services/TestResets.h"

namespace {

using namespace Tolvane;
using GameFramework::LocalClock;
using GameFramework::LocalDateTime;

// The board's pour speed as the control sets it.
struct SpeedBoard final : NoLevelPopHub {
  // Collects the factors passed to AddCupPushSpRatio. A reset does not appear here, so an empty
  // list means no speed was ever applied.
  std::vector<int> factors;
  int resets = 0;
  int Current() const { return current; }
  int current = 1;
  void AddCupPushSpRatio(int f) override {
    factors.push_back(f);
    current = f;
  }
  void ResetCupPushSpRatio() override {
    ++resets;
    current = 1;
  }
};

// Two separate clocks drive these tests: nowMs is the wall clock used for time spent away, and
// engine time drives the count-down. Seconds moves only the second, so each can be checked without
// the other.
class ThreeRatioUIControlTest : public level_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    LocalClock::SetSource([this] { return LocalDateTime{nowMs}; });
    NormalTimeHelper::moduleSource = [this] { return &time; };
    UtilityHelper::SetUIModule(&uiModule);
    auto b = std::make_unique<SpeedBoard>();
    // The plain pointer is taken before ownership moves to the service; it is valid as long as
    // that board stays installed.
    board = b.get();
    LevelPopServices().Install(std::move(b));
    // The switches and settings are in place before Restart and OnInit, so the control starts with
    // the timed form on, an unlock level of 6 and a time of 100.
    Switch(true, true, false);
    ConfigMgr::Instance().settingConfig->ThreeRatioUnlockLevel = 6;
    ConfigMgr::Instance().settingConfig->ThreeRatioTime = 100;
    RegisterThreeRatioDataManager();
    Restart();
    Control().OnInit();
  }
  // The sources hold lambdas over this fixture and are cleared so that nothing calls into it after
  // it is gone.
  void TearDown() override {
    NormalTimeHelper::moduleSource = nullptr;
    GameFramework::TestResets::Run("UtilityHelper");
    LocalClock::SetSource(nullptr);
    LevelTest::TearDown();
    engine::Time::Reset();
  }
  void Switch(bool feature, bool timed, bool inSet) {
    auto& d = ProcessControl::I()->curProcessData;
    d.isOpenThreeRatioCtrl = feature;
    d.isOpenThreeRatioInMainFun = timed;
    d.isOpenThreeRatioInSet = inSet;
  }
  ThreeRatioUIControl& Control() { return *ThreeRatioUIControl::I(); }
  ThreeRatioUIManager* Manager() {
    return GameFramework::DataManagerPool::Instance().GetModel<ThreeRatioUIManager>();
  }
  // Real seconds on the engine timer.
  void Seconds(int n) {
    // Quarter-second steps add up to whole seconds exactly in binary, so n seconds make n ticks
    // with no rounding left over.
    for (int i = 0; i < n * 4; ++i) {
      engine::Time::Advance(0.25);
      time.Update(0.25f, 0.25f);
    }
  }
  void Pause(bool paused) { GameFramework::MsgDispatcher::SendMessage("GamePause", {paused}); }
  // The process ends (the pool saved, its controls disposed), is away a while and starts again.
  void RestartGame(int awaySeconds = 0) {
    // Saving comes before the dispose and before the clock moves, so the record carries the time
    // of leaving and awaySeconds is the whole gap seen on return.
    GameFramework::DataManagerPool::Instance().SaveData();
    Control().OnDispose();
    nowMs += awaySeconds * 1000LL;
    Restart();
    Control().OnInit();
  }

  std::int64_t nowMs = LocalDateTime::FromCivil(2026, 12, 31, 10, 0, 0).ms;
  GameFramework::TimeModule time;
  GameFramework::UIModule uiModule;  // the unlock's pop-up is asked of it
  SpeedBoard* board = nullptr;
};

// The mark is inclusive: index 5 stays locked and 6 unlocks. Once unlocked, the flag is kept and
// the level no longer matters.
TEST_F(ThreeRatioUIControlTest, UnlocksAtItsLevelAndKeepsTheUnlockSaved) {
  hub().SetCurLevelIndex(5);
  Control().CheckUnlockThreeRatioModel();
  EXPECT_FALSE(Control().isUnlock());
  hub().SetCurLevelIndex(6);
  Control().CheckUnlockThreeRatioModel();
  EXPECT_TRUE(Control().isUnlock());
  EXPECT_NE(ReadSaved("ThreeRatioUIManager").find("\"isUnlock\":true"), std::string::npos);
  // A level below the mark later does not lock it again.
  hub().SetCurLevelIndex(2);
  Control().CheckUnlockThreeRatioModel();
  EXPECT_TRUE(Control().isUnlock());
}

// Starting with 3 sets the board to factor 3. After two seconds one is left and the run goes on;
// at zero the control stops itself and the board returns to 1.
TEST_F(ThreeRatioUIControlTest, ATimedRunPoursThreeTimesFasterUntilItsCountReachesZero) {
  Control().AddTimeCount(3);
  EXPECT_TRUE(Control().isStart);
  EXPECT_EQ(board->Current(), 3);
  EXPECT_EQ(Control().CurRatio(), 3);
  Seconds(2);
  EXPECT_EQ(Control().CurTimeCount(), 1);
  EXPECT_TRUE(Control().isStart);
  Seconds(1);
  EXPECT_EQ(Control().CurTimeCount(), 0);
  EXPECT_FALSE(Control().isStart);
  EXPECT_EQ(board->Current(), 1);
  EXPECT_EQ(Control().CurRatio(), 1);
  Seconds(3);  // the timer stopped: nothing goes below 0
  EXPECT_EQ(Control().CurTimeCount(), 0);
}

// Pausing stops the run, puts the speed back and stamps the time. On return the gap is taken off:
// 100 - 40 leaves 60 and the run resumes, 100 - 100 ends it, and 250 away is held at 0 instead of
// going negative.
TEST_F(ThreeRatioUIControlTest, APauseSubtractsTheTimeAwayOnReturn) {
  struct Case {
    int awaySeconds, left;
    bool running;
  };
  for (const Case c : {Case{40, 60, true}, Case{100, 0, false}, Case{250, 0, false}}) {
    SCOPED_TRACE(c.awaySeconds);
    hub().SetCurLevelIndex(6);
    Control().CheckUnlockThreeRatioModel();
    Control().AddTimeCount(100);
    Pause(true);
    EXPECT_FALSE(Control().isStart);
    EXPECT_EQ(board->Current(), 1);
    Seconds(5);  // while away the ticks do not run: the stamp counts the time
    EXPECT_EQ(Control().CurTimeCount(), 100);
    nowMs += c.awaySeconds * 1000LL;
    Pause(false);
    EXPECT_EQ(Control().CurTimeCount(), c.left);
    EXPECT_EQ(Control().isStart, c.running);
    EXPECT_EQ(board->Current(), c.running ? 3 : 1);
    // The stamp is cleared once used, so the same absence is not subtracted twice.
    EXPECT_EQ(Control().LastTimeSpan(), 0);
    // Ends the run and empties the count, since otherwise the 60 seconds left by the first case
    // would add to the next case's 100.
    Control().StopThreeRatio();
    Control().SetCurTimeCount(0);
  }
}

// The count is followed across three restarts: 100 - 10 played = 90, no time away keeps 90, 30
// away leaves 60, and 61 away is more than is left, so it ends at 0 and not running.
TEST_F(ThreeRatioUIControlTest, ARunSurvivesARestartThroughTheSavedRecord) {
  hub().SetCurLevelIndex(6);
  Control().CheckUnlockThreeRatioModel();
  Control().AddTimeCount(100);
  Seconds(10);
  RestartGame();
  EXPECT_EQ(Control().CurTimeCount(), 90);
  RestartGame(30);
  EXPECT_EQ(Control().CurTimeCount(), 60);
  EXPECT_TRUE(Control().isStart);
  EXPECT_EQ(board->Current(), 3);
  // Away longer than the time left: the run is over after the restart.
  RestartGame(61);
  EXPECT_EQ(Control().CurTimeCount(), 0);
  EXPECT_FALSE(Control().isStart);
}

// The save holds 90 left. The five seconds played afterwards were never saved and do not move
// nowMs, so only the 20 seconds on the wall clock are subtracted: 90 - 20 = 70.
TEST_F(ThreeRatioUIControlTest, AGameThatEndsWithoutPausingTakesTheTimeSinceItsLastSaveOff) {
  hub().SetCurLevelIndex(6);
  Control().CheckUnlockThreeRatioModel();
  Control().AddTimeCount(100);
  Seconds(10);
  GameFramework::DataManagerPool::Instance().SaveData();
  Seconds(5);  // played on after the save, then the process dies
  nowMs += 20000;
  // The instance is dropped without SaveData or OnDispose, unlike in RestartGame, which is how a
  // killed process differs from a normal end.
  ThreeRatioUIControl::ResetInstance();
  Restart();
  Control().OnInit();
  EXPECT_EQ(Control().CurTimeCount(), 70);
  EXPECT_TRUE(Control().isStart);
  EXPECT_EQ(board->Current(), 3);
}

// Only the timed switch is off here, so this shows that the feature switch alone does not let
// AddTimeCount start a run.
TEST_F(ThreeRatioUIControlTest, WithTheTimedFormOffAddTimeCountDoesNothing) {
  Switch(true, false, false);
  Control().AddTimeCount(30);
  EXPECT_FALSE(Control().isStart);
  EXPECT_EQ(Control().CurTimeCount(), 0);
  EXPECT_TRUE(board->factors.empty());
}

TEST_F(ThreeRatioUIControlTest, TheSettingsFactorCyclesAndIsAppliedAtTheNextStart) {
  Switch(true, false, true);
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    // Steps the factor through 1, 2, 3 and back: from 3 the sum 4 exceeds 3 and becomes 1. Four
    // steps from 1 therefore give 2, 3, 1, 2.
    const int next = Control().CurRatio() + 1 > 3 ? 1 : Control().CurRatio() + 1;
    Control().OpenThreeRatio(next);
    seen.push_back(Control().CurRatio());
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2}));
  EXPECT_EQ(board->Current(), 2);
  // Cleared so that the last factor seen below can only come from the restart.
  board->factors.clear();
  RestartGame();
  EXPECT_EQ(board->factors.back(), 2) << "the stored factor is applied at start-up";
}

TEST_F(ThreeRatioUIControlTest, ARecordReadsItsZeroRatioAsOneAndADamagedOneIsKeptBeforeItIsSavedOver) {
  // A stored ratio of 0 would stop the pour if used as a factor, so it is read as 1 while the rest
  // of the record, here the unlock, is kept.
  WriteSaved("ThreeRatioUIManager", R"({"curTimeCount":0,"lastTimeSpan":0,"isUnlock":true,"curRatio":0})");
  ThreeRatioUIControl::ResetInstance();
  Restart();
  Control().OnInit();
  EXPECT_EQ(Control().CurRatio(), 1);
  EXPECT_TRUE(Control().isUnlock());

  WriteSaved("ThreeRatioUIManager", "{broken");
  ThreeRatioUIControl::ResetInstance();
  Restart();
  Control().OnInit();
  // The unreadable record gives defaults, so the unlock read a moment ago is gone.
  EXPECT_FALSE(Control().isUnlock());
  hub().SetCurLevelIndex(9);
  // The new unlock gives the save something to write; by then the broken text must sit under the
  // .damaged name, with a fresh record in its place.
  Control().CheckUnlockThreeRatioModel();
  GameFramework::DataManagerPool::Instance().SaveData();
  EXPECT_TRUE(std::filesystem::exists(SaveFile("ThreeRatioUIManager") + ".damaged"));
  EXPECT_NE(ReadSaved("ThreeRatioUIManager"), "{broken");
}

// Level 9 is past the unlock mark and a factor of 3 is asked for, yet with the feature off neither
// takes effect and even an explicit save leaves no record.
TEST_F(ThreeRatioUIControlTest, WithTheFeatureOffNothingIsSavedOrApplied) {
  Switch(false, false, false);
  hub().SetCurLevelIndex(9);
  Control().CheckUnlockThreeRatioModel();
  Control().OpenThreeRatio(3);
  GameFramework::DataManagerPool::Instance().SaveData();
  EXPECT_FALSE(Control().isUnlock());
  EXPECT_TRUE(board->factors.empty());
  EXPECT_EQ(ReadSaved("ThreeRatioUIManager"), "");
}

}  // namespace
