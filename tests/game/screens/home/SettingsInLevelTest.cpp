// The settings pop-up opened from a level: it offers the way out of the level,
// and that button leaves the mode for the home.

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/home/HomeActivityServices.h"
#include "game/screens/home/HomeLevelServices.h"
#include "game/screens/home/HomePuzzleServices.h"
#include "game/startup/process/ProcessControl.h"
#include "game/startup/standins/StandInServices.h"
#include "game/screens/home/HomeScreens.h"
#include "tests/game/screens/level/HubStage.h"

namespace screentest {
namespace {

class SettingsInLevel : public HubStage {
 protected:
  void SetUp() override {
    HubStage::SetUp();
    HomeScreens::RegisterScreens();
    HomeLevelServices().Install(std::make_unique<HubHomeLevelServices>());
    HomeActivityServices().Install(MakeFreshPlayerActivities());
    HomePuzzleServices().Install(MakeFreshPlayerPuzzles());
    if (!SkinServices().IsInstalled()) SkinServices().Install(std::make_unique<FreshPlayerSkinServices>());
    LevelControl::I()->SetCurLevelIndex(2);
    LevelControl::I()->SetCurMaxLevelIndex(2);
  }
  std::shared_ptr<GameFramework::BaseUI> OpenSettings(int placement) {
    auto s = ui->Open("Tolvane.UI.MainMenu", "NewSettingUI", {placement});
    for (int i = 0; i < 60 && !(s && s->IsLoadOver()); ++i) Frames(1);
    Frames(30);  // the pop-up's scale-in binds the buttons
    return s;
  }
};

TEST_F(SettingsInLevel, TheExitButtonLeavesTheLevelForTheHome) {
  ASSERT_NE(EnterLevel(), nullptr);
  ASSERT_EQ(LevelControl::I()->CurLevelModelType(), LevelModelType::NormalModel);
  auto s = OpenSettings(1);  // placed in the level
  ASSERT_NE(s, nullptr);
  auto* exit = s->Get("btnExitGame");
  ASSERT_NE(exit, nullptr);
  EXPECT_TRUE(exit->activeSelf());
  EXPECT_FALSE(s->Get("btnHome")->activeSelf());
  auto& asked = levelUi->opened;
  asked.clear();
  s->Get<engine::Button>("btnExitGame")->onClick.Invoke();
  Frames(5);
  EXPECT_EQ(LevelControl::I()->CurLevelModelType(), LevelModelType::None);
  EXPECT_NE(std::find(asked.begin(), asked.end(), "HomeMenuUI"), asked.end()) << "the home is asked for";
  EXPECT_EQ(ui->GetUI("NewSettingUI"), nullptr);
}

TEST_F(SettingsInLevel, OnTheHomeThereIsNoExit) {
  auto s = OpenSettings(2);  // placed on the hub
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->Get("btnExitGame")->activeSelf());
}

TEST_F(SettingsInLevel, ThePourSpeedSwitchCyclesOneTwoThreeAndShowsTheFactor) {
  auto& d = ProcessControl::I()->curProcessData;
  d.isOpenThreeRatioCtrl = d.isOpenThreeRatioInSet = true;
  three->unlocked = true;
  ASSERT_NE(EnterLevel(), nullptr);
  auto s = OpenSettings(1);
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(s->Get("btnThreeRatio")->activeSelf());
  EXPECT_EQ(s->Get<engine::Text>("texRatio")->text(), "X1");
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    s->Get<engine::Button>("btnThreeRatio")->onClick.Invoke();
    shown.push_back(s->Get<engine::Text>("texRatio")->text());
    EXPECT_EQ(s->Get<engine::Slider>("ThreeRatioSlider")->value(), static_cast<float>(three->ratio));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"X2", "X3", "X1", "X2"}));
  EXPECT_EQ(three->ratio, 2) << "the factor is applied through the offer";
}

TEST_F(SettingsInLevel, ThePourSpeedSwitchIsHiddenWhileLockedOrOnTheTitleScreen) {
  auto& d = ProcessControl::I()->curProcessData;
  d.isOpenThreeRatioCtrl = d.isOpenThreeRatioInSet = true;
  EXPECT_FALSE(OpenSettings(1)->Get("btnThreeRatio")->activeSelf()) << "locked";
  ui->CloseAllNow();
  Frames(2);
  three->unlocked = true;
  EXPECT_FALSE(OpenSettings(0)->Get("btnThreeRatio")->activeSelf()) << "title screen";
}

}  // namespace
}  // namespace screentest
