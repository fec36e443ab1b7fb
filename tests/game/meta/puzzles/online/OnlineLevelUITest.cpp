// The online activity's start pop-up on the shipped layout: the pre phase only
// informs, the run phase offers start with the hand guide the first time, the
// first opening reports once, and which close lets the home queue go on.

#include <algorithm>

#include "game/meta/puzzles/online/OnlineALevelCtrl.h"
#include "game/meta/puzzles/online/OnlineLevelUI.h"
#include "tests/game/screens/home/HomeStage.h"
#include "tests/support/UiShot.h"

namespace hometest {
namespace {

using Tolvane::OnlineALevelCtrl;
using Tolvane::UI::MainMenu::OnlineLevelUI;

class OnlineStartPopUp : public HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    OnlineLevelUI::Register();
    auto& act = *OnlineALevelCtrl::I();
    // These flags live in the controller's singleton and decide whether the first-time report and
    // the hand guide happen, so a value left by another test would change the result.
    act.SetHaveFirstPopStartUI(false);
    act.SetHaveShowGuide(false);
    act.isHavePopActivityUI = false;
  }
  void TearDown() override {
    if (ui) ui->CloseAllNow();
    HomeStage::TearDown();
  }
  // The flag travels as the screen's single opening argument and selects the pre or the run phase.
  // Thirty frames let the buttons be bound before a test taps them.
  std::shared_ptr<OnlineLevelUI> Open(bool pre) {
    auto s = std::static_pointer_cast<OnlineLevelUI>(ui->Open("Tolvane.UI.MainMenu", "OnlineLevelUI", {pre}));
    Frames(30);
    return s;
  }
  // Compares the whole event text, including the number after the colon, so the same event with
  // another number is not counted.
  int Count(const std::string& event) const { return static_cast<int>(std::count(ads->events.begin(), ads->events.end(), event)); }
  static bool Shown(OnlineLevelUI& s, const char* name) { return s.Get(name) && s.Get(name)->activeSelf(); }
};

TEST_F(OnlineStartPopUp, ThePrePhaseInformsAndReportsUnlockAndWarmUpOnce) {
  auto s = Open(true);
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->isPreState);
  EXPECT_TRUE(Shown(*s, "btnOK"));
  EXPECT_FALSE(Shown(*s, "btnStart"));
  EXPECT_FALSE(Shown(*s, "imgGuiHand"));
  EXPECT_FALSE(s->guideHandTween.IsActive());
  EXPECT_FALSE(s->Get<engine::Text>("texTitle")->text().empty());
  EXPECT_FALSE(s->Get<engine::Text>("texTime")->text().empty());
  // Seeing the pre phase must not mark the activity's own pop-up as shown, or the run phase could
  // be taken as already announced.
  EXPECT_FALSE(OnlineALevelCtrl::I()->isHavePopActivityUI);
  s->CloseSelf();
  Frames(5);
  // The second opening finds the first-time flag set, so both counts below must stay at 1.
  Open(true)->CloseSelf();
  Frames(5);
  EXPECT_EQ(Count("activity_unlock:13"), 1);
  EXPECT_EQ(Count("activity_warmup:13"), 1);
}

TEST_F(OnlineStartPopUp, TheRunPhaseGuidesOnceAndItsStartOpensTheChapterScreen) {
  auto s = Open(false);
  ASSERT_TRUE(s);
  EXPECT_TRUE(Shown(*s, "btnStart"));
  EXPECT_FALSE(Shown(*s, "btnOK"));
  EXPECT_TRUE(Shown(*s, "imgGuiHand"));
  EXPECT_TRUE(s->guideHandTween.IsActive());
  // Set as soon as the guide is shown, not when start is tapped, so leaving by another button also
  // uses it up.
  EXPECT_TRUE(OnlineALevelCtrl::I()->HaveShowGuide());
  EXPECT_TRUE(OnlineALevelCtrl::I()->isHavePopActivityUI);
  EXPECT_EQ(Count("activity_warmup:13"), 0) << "no warm-up outside the pre phase";
#ifdef TOLVANE_WITH_SDL
  testsupport::ShootUi(testsupport::ShotPath("online-shots", "OnlineLevelUI.png"));
#endif
  TapOutlet(*s, "btnStart");
  Frames(10);
  EXPECT_FALSE(s->isShowNextPopUI) << "the chapter screen resumes the home queue, not this pop-up";
  // The hand's tween has to stop with the screen, since it would otherwise go on moving an object
  // that is gone.
  EXPECT_FALSE(s->guideHandTween.IsActive());
  EXPECT_EQ(ui->GetUI("OnlineLevelUI"), nullptr);
  EXPECT_EQ(Count("activity_enter:13"), 1) << "the start reports the player going in";

  auto again = Open(false);
  EXPECT_FALSE(again->guideHandTween.IsActive()) << "the guide shows once";
  EXPECT_FALSE(Shown(*again, "imgGuiHand"));
  TapOutlet(*again, "btnExit");
  Frames(10);
  // Leaving by the exit button opens no further screen, so this pop-up itself lets the home queue
  // go on.
  EXPECT_TRUE(again->isShowNextPopUI);
  EXPECT_EQ(ui->GetUI("OnlineLevelUI"), nullptr);
}

}  // namespace
}  // namespace hometest
