// The play screen's triple-speed entry: shown once the offer is unlocked, its
// button between runs, the MM:SS count-down during one, hidden after the
// first moves of a level; the unlock check runs when a level starts.

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/startup/process/ProcessControl.h"
#include "tests/game/screens/level/LevelPopStage.h"

namespace screentest {
namespace {

class PlayScreenThreeRatioTest : public LevelPopUpsTest {
 protected:
  void SetUp() override {
    LevelPopUpsTest::SetUp();
    auto& d = Tolvane::ProcessControl::I()->curProcessData;
    d.isOpenThreeRatioCtrl = d.isOpenThreeRatioInMainFun = true;
    SetLevel({3}, 4, {"1/1/2/2", "2/2/1/1", "#"});
  }
  bool Shows(GameFramework::BaseUI& s, const char* name) {
    auto* go = s.Get(name);
    return go && go->activeInHierarchy();
  }
};

TEST_F(PlayScreenThreeRatioTest, TheEntryShowsItsButtonOrTheCountDownOnceUnlocked) {
  auto screen = StartLevel();
  EXPECT_EQ(three->unlockChecks, 1) << "a started level checks the unlock";
  screen->RefreshThreeRatioShow();
  EXPECT_FALSE(Shows(*screen, "objThreeRatio")) << "locked";

  three->unlocked = true;
  screen->RefreshThreeRatioShow();
  EXPECT_TRUE(Shows(*screen, "btnThreeRatio"));
  EXPECT_FALSE(Shows(*screen, "objThreeTimeCount"));

  three->timeLeft = 125;
  screen->RefreshThreeRatioTimeShow(true);
  EXPECT_FALSE(Shows(*screen, "btnThreeRatio"));
  EXPECT_TRUE(Shows(*screen, "objThreeTimeCount"));
  EXPECT_EQ(TextOf(*screen, "texThreeRatTimeCount"), "02:05");

  three->timeLeft = 0;
  screen->RefreshThreeRatioTimeShow(true);
  EXPECT_TRUE(Shows(*screen, "btnThreeRatio"));
  EXPECT_FALSE(Shows(*screen, "objThreeTimeCount"));
  EXPECT_EQ(TextOf(*screen, "texThreeRatTimeCount"), "00:00");
}

TEST_F(PlayScreenThreeRatioTest, TheEntryHidesAfterTwoMovesAndATickBringsItBack) {
  auto screen = StartLevel();
  three->unlocked = true;
  screen->RefreshThreeRatioShow();
  auto& props = MainFunProps::Instance();
  if (!props.revo) props.revo = std::make_unique<RevoItemControl>();
  props.revo->RestoreSteps({"0_1_1_1_0_2_0", "1_0_1_2_0_2_0"});
  screen->CheckHideThreeRatio();
  EXPECT_TRUE(Shows(*screen, "objThreeRatio")) << "two moves keep it";
  props.revo->RestoreSteps({"0_1_1_1_0_2_0", "1_0_1_2_0_2_0", "0_1_1_1_0_2_0"});
  screen->CheckHideThreeRatio();
  EXPECT_FALSE(Shows(*screen, "objThreeRatio")) << "the third move hides it";
  // The run's per-second refresh shows the entry again while time is left.
  screen->RefreshThreeRatioTimeShow(false);
  EXPECT_FALSE(Shows(*screen, "objThreeRatio"));
  three->timeLeft = 30;
  screen->RefreshThreeRatioTimeShow(true);
  EXPECT_TRUE(Shows(*screen, "objThreeRatio"));
}

// The count-down ticks on its own timer: a tick between the screen's opening
// and its layout's arrival asks for nothing, and the loaded screen shows the run.
TEST_F(PlayScreenThreeRatioTest, ATickBeforeTheLayoutHasLoadedAsksForNothingAndTheLoadedScreenShowsTheRun) {
  three->unlocked = true;
  three->timeLeft = 75;
  std::vector<std::string> errors;
  const int id = engine::Debug::AddListener([&](const std::string& m, const std::string&, engine::LogType t) {
    if (t == engine::LogType::Error) errors.push_back(m);
  });
  auto screen = std::dynamic_pointer_cast<MainFunUI>(ui->Open("Tolvane.UI.MainMenu", "MainFunUI"));
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->gameObject(), nullptr) << "the layout comes a frame later";
  screen->RefreshThreeRatioTimeShow(true);
  screen->RefreshThreeRatioShow();
  screen->CheckHideThreeRatio();
  engine::Debug::RemoveListener(id);
  EXPECT_TRUE(errors.empty()) << errors.front();
  StartLevel();
  EXPECT_TRUE(Shows(*screen, "objThreeRatio"));
  EXPECT_TRUE(Shows(*screen, "objThreeTimeCount"));
  EXPECT_EQ(TextOf(*screen, "texThreeRatTimeCount"), "01:15");
}

TEST_F(PlayScreenThreeRatioTest, WithTheTimedFormOffTheEntryStaysHidden) {
  Tolvane::ProcessControl::I()->curProcessData.isOpenThreeRatioInMainFun = false;
  auto screen = StartLevel();
  three->unlocked = true;
  three->timeLeft = 30;
  screen->RefreshThreeRatioShow();
  screen->RefreshThreeRatioTimeShow(true);
  EXPECT_FALSE(Shows(*screen, "objThreeRatio"));
}

}  // namespace
}  // namespace screentest
