// The timed treasure: the box-to-key count-down on UTC stamps across pauses
// and restarts, the found and lost key and where the next windows go.

#include <gtest/gtest.h>

#include "tests/game/meta/activities/windows/WindowsTestSupport.h"

namespace windows_test {
namespace {

class TreasureLevelCtrlTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    ProcessControl::I()->curProcessData.isOpenWorldTraActivity = false;
    ConfigMgr::Instance().settingConfig->BoxKeyTime = 100;
    RestartGame();
  }
  // The box level is reached and the player accepts the box.
  void StartBox() {
    Reach(Box().startLevelIndex());
    Box().CheckStartActivityLevel();
    ASSERT_TRUE(Queued(HomePopUI::GetTreaseBoxUI));
    Box().InitStartTreasureLevel();
    ASSERT_TRUE(Box().IsInActivity());
  }
};

TEST_F(TreasureLevelCtrlTest, AFreshSaveWaitsAtTheBoxLevelUntilTheBoxIsAccepted) {
  EXPECT_EQ(Box().startLevelIndex(), 20);
  EXPECT_EQ(Box().endLevelIndex(), 25);
  Reach(19);
  Box().CheckStartActivityLevel();
  EXPECT_FALSE(Queued(HomePopUI::GetTreaseBoxUI));
  Reach(20);
  Box().CheckStartActivityLevel();
  EXPECT_TRUE(Queued(HomePopUI::GetTreaseBoxUI));
  // Closed without accepting: still waiting, asked again at the next check.
  EXPECT_FALSE(Box().IsInActivity());
  Seconds(3);
  EXPECT_EQ(Box().CurTimeCount(), 0);
}

TEST_F(TreasureLevelCtrlTest, FocusLostThirtySecondsWithAHundredLeftLeavesSeventy) {
  StartBox();
  Pause(true);
  Seconds(5);  // no ticks while away: the stamp counts the time
  nowMs += 30000;
  Pause(false);
  EXPECT_EQ(Box().CurTimeCount(), 70);
  Seconds(2);
  EXPECT_EQ(Box().CurTimeCount(), 68);
}

TEST_F(TreasureLevelCtrlTest, EachRestartCountsFromTheStartOfTheCountDown) {
  StartBox();
  const std::int64_t start = Box().StartTimeSpan();
  // Restart after restart the time left is the full count less the time since the start.
  for (int away : {10, 20, 5}) {
    Seconds(away);
    nowMs += away * 1000LL;
    RestartGame();
  }
  EXPECT_EQ(Box().StartTimeSpan(), start);
  EXPECT_EQ(Box().CurTimeCount(), 100 - 35);
  Reach(20);
  Box().CheckStartActivityLevel();
  EXPECT_TRUE(Box().TimerRunning());
  // Closed for longer than the count-down: no time left, the next check loses the key.
  RestartGame(200);
  EXPECT_EQ(Box().CurTimeCount(), 0);
  ClearQueue();
  Box().CheckStartActivityLevel();
  EXPECT_TRUE(Queued(HomePopUI::LoseKeyUI));
  EXPECT_EQ(Box().StartTimeSpan(), 0);
}

TEST_F(TreasureLevelCtrlTest, TheKeyPassedInTimeIsFoundAndTheNextBoxPlaced) {
  StartBox();
  Seconds(99);
  EXPECT_EQ(Box().CurTimeCount(), 1);
  Reach(26);  // the settle after the key level 25
  F().CheckEndActivityLevel();
  EXPECT_TRUE(Queued(HomePopUI::GetTreaseKeyUI));
  EXPECT_EQ(Box().CurTimeCount(), 0);
  EXPECT_EQ(Box().StartTimeSpan(), 0);
  EXPECT_FALSE(Box().TimerRunning());
  // Box at 25 + CompleteNextBox, key BoxStartToKey later; the box stays to be opened.
  EXPECT_EQ(Box().startLevelIndex(), 33);
  EXPECT_EQ(Box().endLevelIndex(), 38);
  EXPECT_TRUE(Box().IsInActivity());
  Box().OpenBox();
  EXPECT_FALSE(Box().IsInActivity());
}

TEST_F(TreasureLevelCtrlTest, ALostKeyMovesTheKeyLevelPastTheProgress) {
  StartBox();
  Reach(22);
  Seconds(100);
  EXPECT_TRUE(Queued(HomePopUI::LoseKeyUI));
  EXPECT_EQ(Box().CurTimeCount(), 0);
  // The player accepts the loss: the key goes FailNextBox past the highest level, the gift there pushes it on.
  Gift().SetStartLevelIndex(25);
  reports->events.clear();
  Box().ResetLevel();
  // The move is reported as a reset of the window, not as a new start.
  const int kind = static_cast<int>(ActivityLevelType::TreasureBoxLevel);
  EXPECT_EQ(reports->events, (std::vector<std::string>{"activity_reset:" + std::to_string(kind) + ":20:26"}));
  Box().InitStartTreasureLevel();
  EXPECT_EQ(Box().endLevelIndex(), 26);
  EXPECT_EQ(Box().startLevelIndex(), 20);
  EXPECT_EQ(Box().CurTimeCount(), 100);
  EXPECT_TRUE(Box().TimerRunning());
}

}  // namespace
}  // namespace windows_test
