// The mode unlock notices the home queue opens one after the other.
#include "tests/game/screens/home/HomeStage.h"

#include "game/screens/home/HomeFeatures.h"
#include "game/screens/home/ModeUnlockPopUI.h"
#include "game/screens/level/settle/DailyUnlockRecord.h"

namespace hometest {
namespace {

class ModeUnlock : public HomeStage {};

TEST_F(ModeUnlock, ClosingTheDailyNoticeOpensTheEndgameNoticeWhoseCloseStartsTheEndgameGuide) {
  std::vector<std::string> shown;
  HomeFeatures::Get().ModeUnlockShown = [&](const std::string& mode) { shown.push_back(mode); };
  auto& ctrl = HomeMenuUICtrl::Instance();
  ctrl.AddInPopUI(static_cast<int>(HomePopUI::EndgameLevelUnlockPopUI));
  ctrl.AddInPopUI(static_cast<int>(HomePopUI::UnlockDairlyModel));
  EXPECT_FALSE(DailyUnlockRecord::IsAlreadyUnlock());
  auto home = OpenHub();
  Frames(3);
  auto daily = ui->GetUI<UI::MainMenu::DairlyModelUnlockPopUI>();
  ASSERT_NE(daily, nullptr);
  EXPECT_TRUE(DailyUnlockRecord::IsAlreadyUnlock()) << "the daily notice marks the mode announced when it opens";
  EXPECT_FALSE(daily->buttonsBound()) << "the buttons wait for the panel to grow";
  Frames(20);
  ASSERT_TRUE(daily->buttonsBound());
  TapOutlet(*daily, "btnOK");
  Frames(3);
  EXPECT_EQ(ui->GetUI("DairlyModelUnlockPopUI"), nullptr);
  auto endgame = ui->GetUI<UI::MainMenu::EndgameLevelUnlockPopUI>();
  ASSERT_NE(endgame, nullptr);
  Frames(20);
  TapOutlet(*endgame, "btnExit");
  Frames(3);
  EXPECT_EQ(ui->GetUI("EndgameLevelUnlockPopUI"), nullptr);
  EXPECT_EQ(shown, (std::vector<std::string>{"daily challenge", "endgame levels"}));
  EXPECT_TRUE(HomeFeatures::Get().EndgameIsInGuiding());
  EXPECT_NE(ui->GetUI("ForceGuideUI"), nullptr) << "the guide points at the endgame entry";
  EXPECT_TRUE(ctrl.popUITypes.empty());
}

}  // namespace
}  // namespace hometest
