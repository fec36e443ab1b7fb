// The first level's forced guide on the real hub, play screen and board: the
// guide points at one tube at a time, only that tube takes a tap, the tap
// reaches the board, and the guide moves to its next step and then ends.

#include "engine/ui/EventSystem.h"
#include "game/board/tube/CupItemCtrl.h"
#include "game/screens/home/GuideControl.h"
#include "game/screens/home/HomeScreens.h"
#include "game/screens/level/PlayScreenGuide.h"
#include "tests/game/screens/level/HubStage.h"

namespace screentest {
namespace {

class GuideLevel : public HubStage {
 protected:
  void SetUp() override {
    HubStage::SetUp();
    HomeScreens::RegisterScreens();
    // The play screen asks for the level's guide when its entry ends.
    PlayScreenGuide().Install(std::make_unique<TutorialPlayScreenGuide>());
    auto* guide = GuideControl::I();
    guide->targets.levelRunning = [] { return MainFunUICtrl::Instance().isStartGame; };
    guide->targets.cupRect = [](int index) -> engine::RectTransform* {
      auto* cup = CupCtrl::Instance().itemControl ? CupCtrl::Instance().itemControl->GetCupItemCtrlByIndex(index) : nullptr;
      return cup ? cup->itemRect() : nullptr;
    };
    guide->OnInit();
    guideHandle = GameFramework::UpdateManager::AddHandle(
        [] { GuideControl::I()->Updata(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime()); });
  }
  void TearDown() override {
    GameFramework::UpdateManager::RemoveHandleById(guideHandle);
    GuideControl::ResetInstance();
    HubStage::TearDown();
  }
  static engine::RectTransform* Tube(int index) {
    return CupCtrl::Instance().itemControl->GetCupItemCtrlByIndex(index)->itemRect();
  }
  // A finger down and up on a tube's centre, as the event system reads it.
  void TapTube(int index) {
    auto* rt = Tube(index);
    const auto c = rt->GetWorldCorners();
    const engine::Vector2 p{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    auto* es = engine::EventSystem::current();
    ASSERT_NE(es, nullptr);
    es->ProcessPointer(0, p, engine::EventSystem::PointerPhase::Began);
    Frames(1);
    es->ProcessPointer(0, p, engine::EventSystem::PointerPhase::Ended);
    Frames(30);
  }
  bool GuideShown() const { return ui->GetUI("GuideUI") != nullptr; }
  int guideHandle = 0;
};

TEST_F(GuideLevel, TheFirstLevelsGuideLetsOnlyItsTubeBeTappedThenMovesOnAndEnds) {
  LevelControl::I()->SetCurLevelIndex(1);
  LevelControl::I()->SetCurMaxLevelIndex(1);
  EnterLevel();
  Frames(30);
  auto* guide = GuideControl::I();
  ASSERT_TRUE(guide->IsForceGuide()) << Journal();
  EXPECT_EQ(guide->curGuideStep, 1);
  EXPECT_EQ(guide->guideTarget.Get(), Tube(0));
  ASSERT_TRUE(GuideShown());
  {
    // The step's text box sits over the play screen's state tip.
    auto* box = ui->GetUI("GuideUI")->Get("imgGuideTex");
    auto* tip = MainFunUICtrl::Instance().mainFunUI()->Get("texStateTip");
    ASSERT_TRUE(box && tip);
    EXPECT_TRUE(box->activeSelf());
    const auto b = box->transform().position(), t = tip->transform().position();
    EXPECT_NEAR(b.x, t.x, 1.0f);
    EXPECT_NEAR(b.y, t.y, 1.0f);
  }

  const auto before = CupCtrl::Instance().levelDataRecoder->curCupDatas();
  // Outside the hole the mask takes the tap: the guide stays on its step.
  TapTube(1);
  EXPECT_EQ(guide->curGuideStep, 1);
  EXPECT_EQ(CupCtrl::Instance().itemControl->CurSelectCupItem, nullptr);

  TapTube(0);
  ASSERT_TRUE(guide->IsForceGuide()) << Journal();
  EXPECT_EQ(guide->curGuideStep, 2);
  EXPECT_EQ(guide->guideTarget.Get(), Tube(2));
  EXPECT_TRUE(GuideShown());
  auto* lifted = CupCtrl::Instance().itemControl->CurSelectCupItem;
  ASSERT_NE(lifted, nullptr) << "the first tap lifts its tube";
  EXPECT_EQ(lifted->index(), 0);

  TapTube(2);
  Frames(120);
  EXPECT_FALSE(guide->IsForceGuide());
  EXPECT_EQ(guide->curGuideConfig, nullptr);
  EXPECT_FALSE(GuideShown());
  const auto after = CupCtrl::Instance().levelDataRecoder->curCupDatas();
  EXPECT_LT(after[0].size(), before[0].size()) << "the guided pour reached the board";
  EXPECT_GT(after[2].size(), before[2].size());
}

TEST_F(GuideLevel, TheSecondLevelHasNoGuide) {
  LevelControl::I()->SetCurLevelIndex(2);
  LevelControl::I()->SetCurMaxLevelIndex(2);
  EnterLevel();
  Frames(30);
  EXPECT_FALSE(GuideControl::I()->IsForceGuide());
  EXPECT_FALSE(GuideShown());
}

}  // namespace
}  // namespace screentest
