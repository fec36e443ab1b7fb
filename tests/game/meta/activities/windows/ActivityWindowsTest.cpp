// The dispatch of the level windows, the gift level and the framework's
// activity holder, over real level saves.

#include <gtest/gtest.h>

#include "game/foundation/services/HomeServices.h"
#include "game/meta/activities/windows/ActivityManager.h"
#include "tests/game/meta/activities/windows/WindowsTestSupport.h"

namespace windows_test {
namespace {

class ActivityWindowsTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    ProcessControl::I()->curProcessData.isOpenWorldTraActivity = false;
  }
};

TEST_F(ActivityWindowsTest, OnlyTheSwitchedTreasureVariantAnswers) {
  for (bool keyAndBox : {true, false}) {
    SCOPED_TRACE(keyAndBox);
    KeyAndBox(keyAndBox);
    ClearQueue();
    EXPECT_EQ(Box().isOpenAcitivityFunc, !keyAndBox);
    EXPECT_EQ(Keys().isOpenAcitivityFunc, keyAndBox);
    TreasureLevelCtrl& box = Box();
    NTreasureLevelCtrl& keys = Keys();
    Reach(box.isOpenAcitivityFunc ? box.startLevelIndex() : 20);
    // The closed one answers false or 0 and queues nothing.
    if (keyAndBox) {
      box.CheckStartActivityLevel();
      box.InitStartTreasureLevel();
      EXPECT_FALSE(box.IsInActivity());
      EXPECT_EQ(box.CurTimeCount(), 0);
      EXPECT_FALSE(box.StartActivityLevel());
      EXPECT_FALSE(Queued(HomePopUI::GetTreaseBoxUI));
    } else {
      keys.CheckUnlock();
      keys.CheckStartActivityLevel();
      EXPECT_FALSE(keys.IsAlreadyUnlock());
      EXPECT_FALSE(keys.IsCanOpenBox() && keys.IsInActivity());
      EXPECT_EQ(keys.GetCurNeedKeyNum(), 0);
      EXPECT_EQ(keys.GetCurOpenBoxRewardId(), 1001);
      EXPECT_FALSE(Queued(HomePopUI::NTreasureFindBoxUI));
    }
  }
}

TEST_F(ActivityWindowsTest, ALevelThatStartsNoWindowReportsThePlainModeOnce) {
  Reach(3);
  reports->events.clear();
  F().StartActivityLevel();
  // The gift level being played reports the gift's mode name instead.
  Reach(Gift().startLevelIndex());
  Gift().CheckStartActivityLevel();
  F().StartActivityLevel();
  std::vector<std::string> models;
  for (const auto& e : reports->events)
    if (e.rfind("model:", 0) == 0) models.push_back(e);
  EXPECT_EQ(models, (std::vector<std::string>{"model:1", "model:GiftLevel"}));
}

TEST_F(ActivityWindowsTest, AFreshSavePutsTheGiftAtItsStartLevelAndPassingItOffersTheGift) {
  const int first = ConfigMgr::Instance().settingConfig->GiftStartLevel;
  EXPECT_EQ(Gift().startLevelIndex(), first);
  EXPECT_EQ(Gift().endLevelIndex(), first);
  Reach(first);
  Gift().CheckStartActivityLevel();
  EXPECT_TRUE(Gift().IsInActivity());
  // The settle after the gift level: the gift is queued and the next one placed.
  Reach(first + 1);
  F().CheckEndActivityLevel();
  EXPECT_TRUE(Queued(HomePopUI::GetGiftUI));
  EXPECT_EQ(Gift().startLevelIndex(), first + ConfigMgr::Instance().settingConfig->GiftPerLevel);
  EXPECT_TRUE(Gift().IsInActivity());
  // Until it is collected every home visit offers it again, once in the queue.
  ClearQueue();
  Gift().CheckStartActivityLevel();
  Gift().CheckStartActivityLevel();
  EXPECT_EQ(HomeMenuUICtrl::Instance().popUITypes, (std::vector<int>{static_cast<int>(HomePopUI::GetGiftUI)}));
  Gift().CollectGift();
  EXPECT_FALSE(Gift().IsInActivity());
  RestartGame();
  EXPECT_EQ(Gift().startLevelIndex(), first + 5);
  EXPECT_FALSE(Gift().IsInActivity());
}

TEST_F(ActivityWindowsTest, EndingChecksRunOnlyInTheNormalLine) {
  Reach(Gift().startLevelIndex());
  Gift().CheckStartActivityLevel();
  Reach(Gift().startLevelIndex() + 1);
  hub().SetCurLevelModelType(LevelModelType::TrophyChallLevel);
  F().CheckEndActivityLevel();
  EXPECT_FALSE(Queued(HomePopUI::GetGiftUI));
  EXPECT_EQ(Gift().startLevelIndex(), ConfigMgr::Instance().settingConfig->GiftStartLevel);
}

TEST_F(ActivityWindowsTest, TheNextGiftLevelStepsOverTheLevelsTheTreasureHolds) {
  // The timed treasure's box at 20, key at 25; gifts every 5 from 10.
  struct Case {
    int giftEnd, next;
  };
  for (const Case c : {Case{14, 19 + 1}, Case{20, 25 + 1}, Case{9, 14}, Case{30, 35}}) {
    SCOPED_TRACE(c.giftEnd);
    Gift().SetEndLevelIndex(c.giftEnd);
    Gift().UpdateActivityLevelIndex();
    EXPECT_EQ(Gift().startLevelIndex(), c.next);
    EXPECT_EQ(Gift().endLevelIndex(), c.next);
  }
}

// The ball line's home is shown, with its picture-puzzle unlock levels.
struct BallHome final : NoHome {
  bool NHomeMenuIsOpen() override { return true; }
};

TEST_F(ActivityWindowsTest, GiftAndBoxLevelsStepOverTheRaceWindowAndTheBallHomesUnlockLevels) {
  auto& race = *F().raceLevelCtrl;
  ASSERT_TRUE(race.isOpenAcitivityFunc);
  race.SetStartLevelIndex(30);
  race.SetEndLevelIndex(32);
  ConfigMgr::Instance().unlockSpuzzleList = {39};
  // The box at 20, its key at 25; gifts every 5; the race 30 to 32.
  struct GiftCase {
    int giftEnd;
    bool ballHome;
    int next;
  };
  for (const GiftCase c : {GiftCase{24, false, 30}, GiftCase{27, false, 33}, GiftCase{34, false, 39},
                           GiftCase{34, true, 40}}) {
    SCOPED_TRACE(c.giftEnd);
    if (c.ballHome) HomeServices().Install(std::make_unique<BallHome>());
    Gift().SetEndLevelIndex(c.giftEnd);
    Gift().UpdateActivityLevelIndex();
    EXPECT_EQ(Gift().startLevelIndex(), c.next);
    HomeServices().Install(std::make_unique<NoHome>());
  }
  // Next boxes CompleteNextBox past the key, keys BoxStartToKey past the box; the gift far away.
  Gift().SetStartLevelIndex(100);
  Gift().SetEndLevelIndex(100);
  struct BoxCase {
    int keyEnd;
    bool ballHome;
    int start, end;
  };
  for (const BoxCase c : {BoxCase{25, false, 34, 39}, BoxCase{19, false, 27, 33}, BoxCase{25, true, 34, 40},
                          BoxCase{31, true, 41, 46}}) {
    SCOPED_TRACE(c.keyEnd);
    if (c.ballHome) HomeServices().Install(std::make_unique<BallHome>());
    Box().SetEndLevelIndex(c.keyEnd);
    Box().UpdateActivityLevelIndex();
    EXPECT_EQ(Box().startLevelIndex(), c.start);
    EXPECT_EQ(Box().endLevelIndex(), c.end);
    HomeServices().Install(std::make_unique<NoHome>());
  }
}

TEST_F(ActivityWindowsTest, TheOldHomeRecordHandsOverTheGiftAndTheBox) {
  WriteSaved("HomeLevelDataManager",
             R"({"CurGiftLevel":12,"IsInFindKey":true,"CurBoxOpenLevel":21,"CurKeyLevel":26,"curTimeDown":90})");
  Reach(15);
  SingleClassExit::AllSingleClassToNull();
  Restart();  // the old record is read as the process starts
  F().UpdateOldData();
  EXPECT_EQ(Gift().startLevelIndex(), 12);
  EXPECT_TRUE(Gift().IsInActivity());  // 12 was passed: the gift is pending
  EXPECT_EQ(Box().startLevelIndex(), 21);
  EXPECT_EQ(Box().endLevelIndex(), 26);
  EXPECT_TRUE(Box().IsInActivity());
  EXPECT_EQ(Box().CurTimeCount(), 90);
}

TEST(ActivityManagerTest, HoldsTheOneActivityEntered) {
  GameFramework::Activity::ActivityManager holder;
  holder.ChangeProgress(1, 2);
  EXPECT_FALSE(holder.CurrentActivity());
  holder.EnterActivity("a", "b", "c", 1, 2);
  holder.EnterActivity(GameFramework::Activity::Activity{"x", "y", "z", 0, 0});
  holder.ChangeProgress(3, 4);
  ASSERT_TRUE(holder.CurrentActivity());
  EXPECT_EQ(holder.CurrentActivity()->textFirst, "x");
  EXPECT_EQ(holder.CurrentActivity()->progressFirst, 3);
  EXPECT_EQ(holder.CurrentActivity()->progressSecond, 4);
}

}  // namespace
}  // namespace windows_test
