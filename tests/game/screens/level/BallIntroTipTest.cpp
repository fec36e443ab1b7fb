// The ball board's introduction tip on the real hub and play screen: it shows
// once when a ball board first comes up on the normal line and once on the
// ball line's guided first level, hides itself after its seconds, and is
// remembered so that it never shows again.

#include "engine/ui/Text.h"
#include "game/foundation/util/LangSource.h"
#include "game/board/stick/CupStickControl.h"
#include "game/board/stick/StickStates.h"
#include "game/level/modes/StickLevelControl.h"
#include "tests/game/screens/level/HubStage.h"

namespace screentest {
namespace {

class BallIntroTipTest : public HubStage {
 protected:
  void SetUp() override {
    HubStage::SetUp();
    ComFsmManager<StickStateCtrl>::managerSource = [this] { return static_cast<GameFramework::IFsmManager*>(fsm.get()); };
    StickLevelControl::I()->OnInit();
  }
  void TearDown() override {
    HubStage::TearDown();
    CupStickControl::ResetInstance();
    StickLevelControl::ResetInstance();
    ComFsmManager<StickStateCtrl>::managerSource = nullptr;
  }
  static bool TipShown(const std::shared_ptr<GameFramework::BaseUI>& s) {
    auto* tip = s ? s->Get("objStickModelTip") : nullptr;
    return tip && tip->activeInHierarchy();
  }
  static std::string TipText(const std::shared_ptr<GameFramework::BaseUI>& s) {
    auto* t = s ? s->Get<engine::Text>("texStickModel") : nullptr;
    return t ? t->text() : "";
  }
};

TEST_F(BallIntroTipTest, ANormalLevelOnBallsShowsTheTipOnceAndItHidesByItself) {
  auto screen = EnterLevel();
  ASSERT_TRUE(screen);
  EXPECT_FALSE(TipShown(screen)) << "a tube board has no ball tip";
  EXPECT_FALSE(LevelControl::I()->IsHaveShowStickModel());

  // A normal-line level laid on balls.
  LevelControl::I()->stickInModel = true;
  screen->RefreshLevelIndexShow(false);
  EXPECT_TRUE(TipShown(screen));
  EXPECT_EQ(TipText(screen), LangSource::Get("StickLevel_FShowTip01"));
  EXPECT_TRUE(LevelControl::I()->IsHaveShowStickModel());
  Frames(60 * 3 + 10);
  EXPECT_FALSE(TipShown(screen)) << "the tip hides after afterHideStickTip seconds";

  screen->RefreshLevelIndexShow(false);
  EXPECT_FALSE(TipShown(screen)) << "the introduction is shown once";
  // Kept across a start of the process.
  LevelControl::I()->OnSave();
  StartProcess();
  EXPECT_TRUE(LevelControl::I()->IsHaveShowStickModel());
}

TEST_F(BallIntroTipTest, TheBallLinesGuidedFirstLevelShowsTheTipAndEndsTheGuide) {
  auto* line = StickLevelControl::I();
  line->SetIsAreadyUnlock(true);
  line->isInGuiding = true;
  line->SetCurSelectLevelIndex(1);
  line->EnterModel();
  auto& hub = *LevelControl::I();
  for (int i = 0; i < 400 && !(hub.levelLoadCom && MainFunUICtrl::Instance().isStartGame); ++i) Frames(1);
  ASSERT_TRUE(MainFunUICtrl::Instance().isStartGame) << Journal();
  auto screen = UtilityHelper::UIModule()->GetUI("MainFun_StickModelUI");
  ASSERT_TRUE(screen);
  EXPECT_TRUE(TipShown(screen));
  EXPECT_EQ(TipText(screen), LangSource::Get("StickLevel_FShowTip02"));
  EXPECT_FALSE(line->isInGuiding);
  EXPECT_TRUE(line->IsComGuide());
  EXPECT_FALSE(hub.IsHaveShowStickModel()) << "the normal line's introduction is its own";
}

}  // namespace
}  // namespace screentest
