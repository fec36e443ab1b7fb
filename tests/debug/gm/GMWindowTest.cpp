// The cheat window: its hooks act on the running game only in test mode;
// its activity dates, stage texts and race sliders take only what fits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "debug/gm/GMWindow.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/level/LevelControl.h"
#include "game/level/services/LevelUiServices.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/stick/CupStickControl.h"
#include "game/screens/home/HomeScreenSize.h"
#include "game/startup/process/ProcessControl.h"
#include "tests/debug/DebugFixture.h"

namespace {

using Tolvane::GMWindow;

TEST(GMWindowTimes, OnlySixPartsFormingACalendarDateSetAnActivityDate) {
  using namespace std::chrono;
  EXPECT_EQ(GMWindow::ParseActivityTime("2023-1-1-23-0-0"), sys_days{2023y / 1 / 1} + 23h);
  EXPECT_EQ(GMWindow::ParseActivityTime("2024-2-29-0-0-59"), sys_days{2024y / 2 / 29} + 59s);
  for (const char* ignored : {"2023-1-1-23-0", "2023-1-1-23-0-0-0", "2023-2-30-0-0-0", "2023-13-1-0-0-0",
                              "2023-0-1-0-0-0", "2023-1-1-24-0-0", "2023-1-1-0-60-0", "2023-1-a-0-0-0", ""})
    EXPECT_FALSE(GMWindow::ParseActivityTime(ignored)) << ignored;
}

class GMWindowTest : public debugtest::DebugFixture {
 protected:
  struct OpenUi final : Tolvane::ILevelUiServices {
    void Open(const std::string&, const std::string&, const std::vector<std::any>&) override {}
    bool IsOpen(const std::string& name) override { return name == "MainFunUI"; }
    void CloseAllNow() override {}
    void Close(const std::string&) override {}
    void ShowTips(const std::string&) override {}
  };
  void SetUp() override {
    DebugFixture::SetUp();
    Tolvane::SkinServices().Install(std::make_unique<Tolvane::NoSkins>());  // the board asks for its skin
    Tolvane::LevelUiServices().Install(std::make_unique<OpenUi>());
    Tolvane::RewardServices().Install(std::make_unique<Tolvane::NoRewards>());
    Tolvane::AdServices().Install(std::make_unique<Tolvane::NoAds>());
  }
  GMWindow* OpenInTestMode() {
    Overlay().SetOverlayActive(true);
    return GMWindow::Open();
  }
};

TEST_F(GMWindowTest, StageTextsKeepAsManyNumbersAsTheRewardHasStages) {
  EXPECT_EQ(GMWindow::StageTimesFor("5;10;20;30", 3), "5;10;20");
  EXPECT_TRUE(Logged("GMWindow: 1 stage times beyond the reward's stages dropped"));
  EXPECT_EQ(GMWindow::StageTimesFor("5;10", 3), "5;10");
}

TEST_F(GMWindowTest, RaceSlidersFollowTheParticipantsBeyondFive) {
  auto* w = OpenInTestMode();
  ASSERT_NE(w, nullptr);
  w->SizeRaceProgress(8);
  w->raceProgress[7] = 3;
  EXPECT_EQ(w->raceProgress.size(), 8u);
  w->SizeRaceProgress(2);
  EXPECT_EQ(w->raceProgress.size(), 2u);
}

TEST_F(GMWindowTest, InTestModeCoinsAreAddedAndTheWindowCloses) {
  auto* level = Tolvane::LevelControl::I();
  const int before = level->CurCoinNum();
  auto* w = OpenInTestMode();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(Overlay().ShowFullWindow());
  w->coinText = "250";
  Pass();
  EXPECT_TRUE(gui.Drew("Window", "GMWindow"));
  gui.Press("点击AddCoin(不会即时刷新显示)");
  Pass();
  EXPECT_EQ(level->CurCoinNum(), before + 250);
  EXPECT_FALSE(w->ShowGM);
  engine::Engine::Step();
  EXPECT_EQ(Overlay().gameObject().GetComponent<GMWindow>(), nullptr);
}

TEST_F(GMWindowTest, GotoLevelZeroGoesToLevelOne) {
  auto* level = Tolvane::LevelControl::I();
  level->SetCurLevelIndex(7);
  auto* w = OpenInTestMode();
  ASSERT_NE(w, nullptr);
  w->gotoLevel = 0;
  gui.Press("GotoLevel");
  Pass();
  EXPECT_EQ(level->CurLevelIndex(), 1);
}

TEST_F(GMWindowTest, TheBannerMultipleSetsTheHubsBannerHeightFromTheSdksScale) {
  struct ScaledBanner final : Tolvane::NoAds {
    float GetBannerSizeScale(int position) override { return position == 1 ? 0.125f : 0.0f; }
  };
  Tolvane::AdServices().Install(std::make_unique<ScaledBanner>());
  auto* level = Tolvane::LevelControl::I();
  auto* w = OpenInTestMode();
  ASSERT_NE(w, nullptr);
  w->bannerMultipleText = "2";
  gui.Press("点击设置banner倍数");
  Pass();
  EXPECT_EQ(level->bannerH, std::trunc(0.25f * Tolvane::HomeScreenSize::UIScreenHeight()));
}

TEST_F(GMWindowTest, TheStickTipSwitchShowsOnlyInTheStickModeAndFlipsBothCopies) {
  auto* w = OpenInTestMode();
  ASSERT_NE(w, nullptr);
  Pass();
  EXPECT_FALSE(gui.Drew("Button", "点击开启烧烤模式游戏中飘字提示"));
  Tolvane::CupStickControl::Instance().isInModel = true;
  Tolvane::ProcessControl::I()->stickModelOpenTip = false;
  Pass();
  ASSERT_TRUE(gui.Drew("Button", "点击开启烧烤模式游戏中飘字提示"));
  gui.Press("点击开启烧烤模式游戏中飘字提示");
  Pass();
  EXPECT_TRUE(Tolvane::ProcessControl::I()->stickModelOpenTip);
  EXPECT_TRUE(Tolvane::CupCtrl::Switches().stickModelOpenTip);
  Pass();
  EXPECT_TRUE(gui.Drew("Button", "点击显示烧烤模式游戏中飘字提示"));
  Tolvane::CupStickControl::ResetInstance();
  Tolvane::CupCtrl::Switches().stickModelOpenTip = false;
}

TEST_F(GMWindowTest, OutOfTestModeNothingOpensOrActs) {
  Overlay().SetOverlayActive(false);
  EXPECT_EQ(GMWindow::Open(), nullptr);
  // A window left from test mode draws and does nothing once it ends.
  auto* w = OpenInTestMode();
  ASSERT_NE(w, nullptr);
  Overlay().SetOverlayActive(false);
  const int before = Tolvane::LevelControl::I()->CurCoinNum();
  gui.Press("点击AddCoin(不会即时刷新显示)");
  Pass();
  w->OnOverlayGUI();
  EXPECT_FALSE(gui.Drew("Window", "GMWindow"));
  EXPECT_EQ(Tolvane::LevelControl::I()->CurCoinNum(), before);
  EXPECT_TRUE(w->ShowGM);
}

}  // namespace
