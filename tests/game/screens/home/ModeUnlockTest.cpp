// The mode unlock notices the home queue opens one after the other.
#include "tests/game/screens/home/HomeStage.h"

#include "game/level/modes/EndgameLevelContrl.h"
#include "game/screens/home/EndgameSelectUI.h"
#include "game/screens/home/ForceGuideCtrl.h"
#include "game/screens/home/ModeUnlockPopUI.h"
#include "game/screens/level/settle/DailyUnlockRecord.h"

namespace hometest {
namespace {

// Fills the home's pop-up queue, opens the hub, steps frames, then checks which notice is up and
// what its opening and closing changed. The tests queue before OpenHub and look a notice up a few
// frames later. Where a notice is tapped, about twenty more frames pass first, because its buttons
// are bound after the panel has grown. Results are read from the mode singletons and from the
// fixture's recording services.
class ModeUnlock : public HomeStage {};

TEST_F(ModeUnlock, ClosingTheDailyNoticeOpensTheEndgameNoticeWhoseCloseStartsTheEndgameGuide) {
  auto& ctrl = HomeMenuUICtrl::Instance();
  // The endgame notice is added first, yet the daily one is expected first, so the opening order
  // is not the order of these calls.
  ctrl.AddInPopUI(static_cast<int>(HomePopUI::EndgameLevelUnlockPopUI));
  ctrl.AddInPopUI(static_cast<int>(HomePopUI::UnlockDairlyModel));
  // Read before the hub opens, so the true value further down has to come from the notice.
  EXPECT_FALSE(DailyUnlockRecord::IsAlreadyUnlock());
  auto home = OpenHub();
  Frames(3);
  auto daily = ui->GetUI<UI::MainMenu::DairlyModelUnlockPopUI>();
  ASSERT_NE(daily, nullptr);
  EXPECT_TRUE(DailyUnlockRecord::IsAlreadyUnlock()) << "the daily notice marks the mode announced when it opens";
  EXPECT_TRUE(activities->dairlyUnlocked) << "in the daily activity's own record too";
  // Still zero while the notice is up, which ties the later count of 1 to the close.
  EXPECT_EQ(activities->dairlyPhasesStarted, 0);
  EXPECT_FALSE(daily->buttonsBound()) << "the buttons wait for the panel to grow";
  Frames(20);
  ASSERT_TRUE(daily->buttonsBound());
  TapOutlet(*daily, "btnOK");
  Frames(3);
  EXPECT_EQ(ui->GetUI("DairlyModelUnlockPopUI"), nullptr);
  EXPECT_EQ(activities->dairlyPhasesStarted, 1) << "closing the notice starts the daily activity's phases";
  auto endgame = ui->GetUI<UI::MainMenu::EndgameLevelUnlockPopUI>();
  ASSERT_NE(endgame, nullptr);
  EXPECT_TRUE(EndgameLevelContrl::I()->IsAreadyUnlock()) << "the endgame notice unlocks the mode when it opens";
  Frames(20);
  TapOutlet(*endgame, "btnExit");
  Frames(3);
  EXPECT_EQ(ui->GetUI("EndgameLevelUnlockPopUI"), nullptr);
  EXPECT_TRUE(EndgameLevelContrl::I()->isInGuiding);
  EXPECT_NE(ui->GetUI("ForceGuideUI"), nullptr) << "the guide points at the endgame entry";
  auto* target = ForceGuideCtrl::I().forceGuideData().targetRect.Get();
  // Checked before the dereferences below, as the guide may hold no target.
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->gameObject().Name(), "btnEndgameLevelModel");
  EXPECT_TRUE(target->gameObject().activeInHierarchy()) << "a hidden entry under the guide's hole cannot be tapped";
  EXPECT_TRUE(ctrl.popUITypes.empty());
}

// The guide runs alone: a pop-up queued behind the endgame notice would cover
// the entry it points at, so it waits until the guide has led to the list.
TEST_F(ModeUnlock, APopUpQueuedBehindTheEndgameNoticeWaitsUntilTheGuideIsDone) {
  auto& ctrl = HomeMenuUICtrl::Instance();
  ctrl.AddInPopUI(static_cast<int>(HomePopUI::EndgameLevelUnlockPopUI));
  ctrl.AddInPopUI(static_cast<int>(HomePopUI::NEveryChallUnlockPopUI));
  auto home = OpenHub();
  Frames(3);
  auto endgame = ui->GetUI<UI::MainMenu::EndgameLevelUnlockPopUI>();
  ASSERT_NE(endgame, nullptr);
  Frames(20);
  TapOutlet(*endgame, "btnExit");
  Frames(3);
  ASSERT_NE(ui->GetUI("ForceGuideUI"), nullptr);
  EXPECT_EQ(ui->GetUI("EveryChallUnlockPopUI"), nullptr) << "nothing opens over the guide";
  // Two were queued and the endgame entry has been taken out, so the one left is the challenge
  // notice.
  EXPECT_EQ(ctrl.popUITypes.size(), 1u) << "the next pop-up stays queued";
  // The tap goes to the home's own entry button, the one the guide points at, and this is what
  // completes the guide.
  TapOutlet(*home, "btnEndgameLevelModel");
  Frames(40);
  auto pick = ui->GetUI<UI::MainMenu::EndgameSelectUI>();
  ASSERT_NE(pick, nullptr) << "the guide's tap opens the list";
  EXPECT_TRUE(EndgameLevelContrl::I()->IsComGuide());
  // The queue resumes once the list is closed, not as soon as the guide is complete.
  TapOutlet(*pick, "btnExit");
  Frames(10);
  EXPECT_NE(ui->GetUI("EveryChallUnlockPopUI"), nullptr) << "back home, the queue goes on";
}

TEST_F(ModeUnlock, TheMiniGameNoticeStartsTheGuideAndItsButtonOpensTheCentre) {
  HomeMenuUICtrl::Instance().AddInPopUI(static_cast<int>(HomePopUI::EnterH5UnlockPopUI));
  auto home = OpenHub();
  Frames(3);
  auto notice = ui->GetUI<UI::MainMenu::EnterH5UnlockPopUI>();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(puzzles->h5Popped) << "shown once, it is not queued again";
  // Calling back() on an empty vector is undefined, so an empty record has to stop the test here.
  ASSERT_FALSE(puzzles->h5Guiding.empty());
  EXPECT_TRUE(puzzles->h5Guiding.back()) << "a visit from here counts as guided";
  // The whole vector is compared, so a second report would fail as well as a missing one.
  EXPECT_EQ(ads->activityStarts, std::vector<int>{10}) << "the guided visit is reported as the guidance activity";
  Frames(20);
  ASSERT_TRUE(notice->buttonsBound());
  TapOutlet(*notice, "btnOK");
  Frames(3);
  EXPECT_EQ(puzzles->h5CentreOpened, 1);
  EXPECT_EQ(ui->GetUI("EnterH5UnlockPopUI"), nullptr);
}

}  // namespace
}  // namespace hometest
