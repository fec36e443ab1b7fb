// The home's logic without its views: which level the start button enters,
// and the loading text of each language.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "framework/services/Seam.h"
#include "framework/services/TestResets.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/level/LevelControl.h"
#include "game/level/NormalLevelControl.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/screens/home/HomeLevelServices.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/LoadingUI.h"
#include "game/screens/level/settle/GameSettleUICtrl.h"
#include "tests/game/screens/home/FakeHomeLevel.h"

namespace Tolvane {
namespace {

// The level windows as the home asks them.
struct WindowsAsked final : NoActivities {
  // Both calls go into one list, so a test checks their order as well as their arguments.
  std::vector<std::string> asked;
  void HomeCheckWindows() override { asked.push_back("home"); }
  void HoldKeyAndBoxFor(int level) override { asked.push_back("hold " + std::to_string(level)); }
};

// The resets run before and after each test because the controllers are singletons and would carry
// levels and flags into the next one. Both line and windows are borrowed: the installed services
// own the objects, and windows is read from the unique_ptr before the move empties it.
class HomeLogic : public ::testing::Test {
 protected:
  void SetUp() override {
    GameFramework::SeamRegistry::SetStrict(true);
    GameFramework::TestResets::RunAll();
    line = &hometest::InstallFakeHomeLevel();
    auto w = std::make_unique<WindowsAsked>();
    windows = w.get();
    ActivityServices().Install(std::move(w));
  }
  void TearDown() override { GameFramework::TestResets::RunAll(); }
  hometest::FakeHomeLevel* line = nullptr;
  WindowsAsked* windows = nullptr;
};

TEST_F(HomeLogic, TheHomeLetsTheWindowsCheckAndHoldsTheKeyAndBoxForTheLevelEntered) {
  line->cur = line->max = 4;
  auto& ctrl = HomeMenuUICtrl::Instance();
  // OnInit reads this flag to choose the selected level, so it has to be set before the call.
  ctrl.isPassLevelBack = false;
  ctrl.OnInit();
  ctrl.StartGame();
  EXPECT_EQ(windows->asked, (std::vector<std::string>{"home", "hold 4"}));
}

TEST_F(HomeLogic, StartEntersTheSelectedLevelAndRaisesTheHighestReached) {
  // The selected level is above the highest reached, so starting it must lift max from 5 to 7.
  line->cur = 7;
  line->max = 5;
  auto& ctrl = HomeMenuUICtrl::Instance();
  ctrl.isPassLevelBack = false;
  ctrl.OnInit();
  EXPECT_EQ(ctrl.curSelectLevelIndex, 7);
  // OnInit records steps of its own, such as hiding the banner. Clearing them leaves just what
  // StartGame adds.
  line->steps.clear();
  ctrl.StartGame();
  EXPECT_EQ(line->entered, std::vector<int>{7});
  EXPECT_EQ(line->max, 7);
  EXPECT_EQ(line->steps, std::vector<std::string>{"FixPourSpeed 7"}) << "the speed of the level reached";
}

TEST_F(HomeLogic, ANewHomeHidesTheBannerStartsTheMusicAndLetsTheModesCheckTheirUnlock) {
  auto& ctrl = HomeMenuUICtrl::Instance();
  ctrl.isPassLevelBack = false;
  ctrl.OnInit();
  EXPECT_EQ(line->steps, (std::vector<std::string>{"HideBanner", "PlayBgAudio", "CheckModeUnlocks"}));
}

// Runs against LevelControl itself instead of the fake level line. It has no fixture, so it resets
// the shared state at both ends.
TEST(HomeMusic, TheBackgroundMusicPlaysOnceUntilStopped) {
  GameFramework::TestResets::RunAll();
  auto* hub = LevelControl::I();
  hub->PlayBgAudio();
  hub->PlayBgAudio();  // already playing: no second copy
  // Two calls leave one looping sound. An id of -1 marks that no music plays; closing puts it
  // back, which is what lets the next PlayBgAudio start again.
  EXPECT_EQ(AudioCtrl::curPlayAudioID_Loop().size(), 1u);
  EXPECT_NE(hub->bgMusicAudioID, -1);
  hub->CloseBgAudio();
  EXPECT_EQ(hub->bgMusicAudioID, -1);
  hub->PlayBgAudio();
  EXPECT_NE(hub->bgMusicAudioID, -1);
  GameFramework::TestResets::RunAll();
}

TEST_F(HomeLogic, BackFromAWonLevelShowsThePreviousLevelButStartWhileWaterRisesPlaysTheNewOne) {
  // With the level line at 4, coming back from a win selects and shows 3, the level just won.
  // While levelUpAnimCom is false, StartGame enters 4, the line's current level, although 3 is
  // still selected.
  line->cur = 4;
  line->max = 4;
  auto& ctrl = HomeMenuUICtrl::Instance();
  ctrl.isPassLevelBack = true;
  ctrl.OnInit();
  EXPECT_EQ(ctrl.curSelectLevelIndex, 3);
  EXPECT_EQ(ctrl.curShowIndex, 3);
  ctrl.levelUpAnimCom = false;  // the level-up animation is still running
  ctrl.StartGame();
  EXPECT_EQ(line->entered, std::vector<int>{4});
}

TEST_F(HomeLogic, FirstLevelBackFromAWinNeverSelectsLevelZero) {
  // Stepping back one level from 1 would give 0, which is no level, so the selection stays at 1.
  line->cur = 1;
  auto& ctrl = HomeMenuUICtrl::Instance();
  ctrl.isPassLevelBack = true;
  ctrl.OnInit();
  EXPECT_EQ(ctrl.curSelectLevelIndex, 1);
}

// After a won or skipped level the map shows the level just reached, not the highest one.
TEST_F(HomeLogic, TheShownLevelFollowsTheSettleScreensLevelUpAndSkipFlags) {
  line->cur = 5;
  line->max = 9;
  struct Case {
    bool levelUp, skip;
    // The line stands at 5 and the highest level is 9. With neither flag set the map shows 9;
    // either one, or both, makes it show 5.
    int shown;
  } cases[] = {{false, false, 9}, {true, false, 5}, {false, true, 5}, {true, true, 5}};
  auto& settle = GameSettleUICtrl::Instance();
  auto& ctrl = HomeMenuUICtrl::Instance();
  for (const auto& c : cases) {
    settle.IsLevelUp = c.levelUp;
    settle.isSkipLevel = c.skip;
    ctrl.UpdateCurShowLevel();
    EXPECT_EQ(ctrl.curShowIndex, c.shown) << c.levelUp << c.skip;
  }
}

// The map's badges read the normal line's rows; levels past the table take the row they replay.
TEST(HubHomeLevel, ALevelsDifficultyIsItsNormalLineRowsAndNoTableGivesNoRow) {
  GameFramework::TestResets::RunAll();
  HubHomeLevelServices hub;
  EXPECT_EQ(hub.LevelDiffType(2), -1) << "no table loaded";
  // The hub's answers come from this shared table, so filling it here changes what LevelDiffType
  // returns without any further setup.
  auto& rows = NormalLevelControl::I()->dicLevel;
  for (int id : {1, 2, 3}) {
    LevelConfig row;
    row.id = id;
    // Gives rows 1, 2 and 3 the difficulties 0, 1 and 3, all different, so an answer tells which
    // row was read.
    row.Difficult = id == 2 ? 1 : id == 3 ? 3 : 0;
    rows.Add(row);
  }
  struct Case {
    // Level 5 lies past the three rows and answers 1, the difficulty that just row 2 has, so it
    // replays row 2.
    int level, diff;
  } cases[] = {{1, 0}, {2, 1}, {3, 3}, {5, 1}};
  for (const auto& c : cases) EXPECT_EQ(hub.LevelDiffType(c.level), c.diff) << c.level;
  GameFramework::TestResets::RunAll();
}

TEST(LoadingText, EachLanguageHasItsTextAndUnknownOnesReadLoading) {
  EXPECT_EQ(UI::MainMenu::LoadingUI::LoadingText(0), "加载中...");
  EXPECT_EQ(UI::MainMenu::LoadingUI::LoadingText(2), "LOADING");
  EXPECT_EQ(UI::MainMenu::LoadingUI::LoadingText(15), "กำลังโหลด…");
  EXPECT_FALSE(UI::MainMenu::LoadingUI::LoadingText(10).empty());
  // Indexes on either side of the known languages, 16 and -1, fall back to "Loading", which
  // differs in case from the "LOADING" of language 2.
  EXPECT_EQ(UI::MainMenu::LoadingUI::LoadingText(16), "Loading");
  EXPECT_EQ(UI::MainMenu::LoadingUI::LoadingText(-1), "Loading");
}

}  // namespace
}  // namespace Tolvane
