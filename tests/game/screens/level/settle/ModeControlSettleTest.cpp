// The settle step over the real mode controls: the ball line unlocks after
// its unlock level, its guide stays due until it is done, and a won ball
// level moves the ball line on, not the normal line.

#include <algorithm>
#include <memory>

#include "game/level/modes/StickLevelControl.h"
#include "game/screens/level/settle/ModeControlSettleServices.h"
#include "tests/game/screens/level/settle/SettleStage.h"

namespace settletest {
namespace {

class ModeControlSettleTest : public SettleStage {
 protected:
  void SetUp() override {
    SettleStage::SetUp();
    SettleModeServices().Install(std::make_unique<ModeControlSettleServices>());
    stick = StickLevelControl::I();
    stick->unlockLevel = 28;
  }
  void TearDown() override {
    StickLevelControl::ResetInstance();
    SettleStage::TearDown();
  }
  GameSettleUICtrl& Ctrl() { return GameSettleUICtrl::Instance(); }
  bool Queued(PopUIType t) { return std::count(homeQueue->queue.begin(), homeQueue->queue.end(), t) > 0; }
  // A new normal level won: the hub already stands on the next one.
  void WinNormal(int next) {
    Hub().SetCurLevelModelType(LevelModelType::NormalModel);
    Hub().SetCurLevelIndex(next);
    Hub().SetCurMaxLevelIndex(next);
    Ctrl().IsLevelUp = true;
    Ctrl().GameSettleInit();
  }
  StickLevelControl* stick = nullptr;
};

TEST_F(ModeControlSettleTest, TheBallLineUnlocksPastItsLevelAndItsGuideStaysDueUntilDone) {
  WinNormal(28);
  EXPECT_FALSE(Queued(PopUIType::StickLevelUnlockPopUI)) << "reaching the unlock level is not enough";
  WinNormal(29);
  EXPECT_TRUE(Queued(PopUIType::StickLevelUnlockPopUI));
  EXPECT_FALSE(stick->isInGuiding) << "the guide starts when the pop-up closes";

  // The pop-up unlocked the line; its guide is not done yet.
  stick->SetIsAreadyUnlock(true);
  homeQueue->queue.clear();
  WinNormal(30);
  EXPECT_FALSE(Queued(PopUIType::StickLevelUnlockPopUI)) << "announced once";
  EXPECT_TRUE(stick->isInGuiding);

  stick->isInGuiding = false;
  stick->SetIsComGuide(true);
  WinNormal(31);
  EXPECT_FALSE(stick->isInGuiding) << "a finished guide is not started again";
}

TEST_F(ModeControlSettleTest, AWonBallLevelMovesTheBallLineOnAndLeavesTheNormalLineAlone) {
  stick->SetIsAreadyUnlock(true);
  stick->SetCurSelectLevelIndex(1);
  stick->SetCurMaxLevelIndex(1);
  Hub().SetCurLevelIndex(30);
  Hub().SetCurMaxLevelIndex(30);
  Hub().SetCurLevelModelType(LevelModelType::StickLevel);
  Ctrl().IsLevelUp = false;
  Ctrl().GameSettleInit();
  EXPECT_EQ(stick->CurSelectLevelIndex(), 2);
  EXPECT_EQ(stick->CurMaxLevelIndex(), 2);
  EXPECT_TRUE(SettleModeServices()->StickLevelUp()) << "a new ball level pays on the settle screen";
  EXPECT_EQ(Hub().CurLevelIndex(), 30);

  // Replaying the first ball level again is no level-up.
  stick->SetCurSelectLevelIndex(1);
  Ctrl().GameSettleInit();
  EXPECT_EQ(stick->CurSelectLevelIndex(), 2);
  EXPECT_EQ(stick->CurMaxLevelIndex(), 2);
  EXPECT_FALSE(SettleModeServices()->StickLevelUp());
}

}  // namespace
}  // namespace settletest
