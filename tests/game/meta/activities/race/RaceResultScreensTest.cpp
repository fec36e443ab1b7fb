// The race's result screens on the real UI module: the success screen pays
// the coins of the player's place once, shows that place's pictures and
// counts first places only; the failure screen shows the place and pays
// nothing. Opening either ends the race.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/services/TestResets.h"
#include "framework/settings/AppSetting.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/level/LevelControl.h"
#include "game/meta/activities/race/RaceRecords.h"
#include "game/meta/activities/race/RaceScreens.h"
#include "game/meta/activities/windows/ActivityLevelFactory.h"
#include "game/meta/activities/windows/WindowRecords.h"
#include "game/meta/rewards/TaskControl.h"
#include "game/meta/rewards/TaskManager.h"
#include "game/startup/process/ProcessControl.h"
#include "tests/game/meta/OneAtlasLoader.h"
#include "tests/game/screens/home/HomeStage.h"
#include "tests/support/SaveFolders.h"

namespace hometest {
namespace {

// Opens the race's result screens on a real UI stage and follows what they do to the coins, the
// count of first places and the activity's state. SetUp gives the saved records an emptied folder,
// brings up the record managers and the task control on it, and then registers the screens with a
// loader for their pictures. The tests write the player's rank straight into the control's
// playerData before opening a screen, so no race has to be run. Coins and first places are kept
// from one case to the next and are compared as differences.
class RaceResults : public HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    ProcessControl::I()->curProcessData.isOpenChampionship = false;
    // Coins for places 1, 2 and 3, in that order.
    ConfigMgr::Instance().settingConfig->raceReward = {300, 200, 100};
    // Saved records in a folder of their own: the first places are counted for the tasks.
    const char* base = std::getenv("TOLVANE_TEST_TMP");
    const auto dir = std::filesystem::path(base ? base : "/tmp") / "race-result-records";
    // Records left by an earlier run would otherwise be loaded and shift the counts.
    testsupport::RemoveSaveFolder(dir);
    GameFramework::AppSetting::SetEngineDataPath(dir.string());
    // The new data path is set first, so that what is worked out after this reset starts from it.
    GameFramework::TestResets::Run("GamePath");
    GameFramework::AppSetting::SetMineGameName("Tolvane");
    GameFramework::TestResets::Run("DataManagerPool");
    // The managers are registered between the pool's reset and its OnInit, so the initialised pool
    // knows them.
    RegisterWindowDataManagers();
    RegisterRaceDataManagers();
    RegisterTaskDataManager();
    GameFramework::DataManagerPool::Instance().OnInit();
    TaskControl::I()->OnInit();
    UI::MainMenu::RegisterRaceScreens();
    GameFramework::UIAssets::Install(std::make_unique<metatest::OneAtlasLoader>(
        "RacePopUI", std::initializer_list<const char*>{"qyx_gkjs_jb1", "qyx_gkjs_jb2", "qyx_gkjs_jb3", "qyx_gkjs_jingb01",
                                                        "qyx_gkjs_jingb02", "qyx_gkjs_jingb03"}));
  }
  RaceLevelCtrl& Race() { return *ActivityLevelFactory::Instance().raceLevelCtrl; }
  static std::string SpriteOf(GameFramework::BaseUI& ui, const char* outlet) {
    // A missing image or an image without a sprite gives an empty name, so the comparison fails
    // with a message instead of the test crashing on a null pointer.
    auto* img = ui.Get<engine::Image>(outlet);
    return img && img->sprite() ? img->sprite()->Name() : "";
  }
};

TEST_F(RaceResults, TheSuccessScreenPaysThePlaceOnceAndTheFailureScreenShowsThePlace) {
  const struct {
    const char* screen;
    int place;
    int coins;
    const char* rank;
    const char* coinIcon;
    int firsts;
  } cases[] = {
      {"RaceCompleSucUI", 1, 300, "qyx_gkjs_jb1", "qyx_gkjs_jingb01", 1},
      {"RaceCompleSucUI", 2, 200, "qyx_gkjs_jb2", "qyx_gkjs_jingb02", 0},
      {"RaceCompleFailUI", 5, 0, nullptr, nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " place " + std::to_string(c.place));
    // Set again for each case, because opening the screen before it ended the race.
    Race().SetIsInActivity(true);
    ASSERT_NE(Race().playerData, nullptr);
    Race().playerData->raceRank = c.place;
    const int coinsBefore = LevelControl::I()->CurCoinNum();
    const int firstsBefore = TaskControl::I()->GetRaceFirst();
    ui->Open("Tolvane.UI.MainMenu", c.screen);
    // A few frames let the screen finish opening before it is read.
    Frames(5);
    auto screen = ui->GetUI(c.screen);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Race().IsInActivity()) << "the race is over";
    EXPECT_EQ(LevelControl::I()->CurCoinNum() - coinsBefore, c.coins);
    EXPECT_EQ(TaskControl::I()->GetRaceFirst() - firstsBefore, c.firsts);
    // A null rank picture marks the failure case, where the place is written as text and there is
    // no coin picture to compare.
    if (c.rank) {
      EXPECT_EQ(screen->Get<engine::Text>("texCoin")->text(), std::to_string(c.coins));
      EXPECT_EQ(SpriteOf(*screen, "imgRank"), c.rank);
      EXPECT_EQ(SpriteOf(*screen, "imgCoinIcon"), c.coinIcon);
    } else {
      EXPECT_EQ(screen->Get<engine::Text>("texRank")->text(), std::to_string(c.place));
    }
    // Shown again, a result already paid pays nothing more.
    screen->Refresh();
    // For the first place the difference must stay 300; paying on each refresh would make it 600.
    EXPECT_EQ(LevelControl::I()->CurCoinNum() - coinsBefore, c.coins);
    // The first two cases open the same screen, so it has to be gone before the next one opens.
    ui->CloseAllNow();
    Frames(2);
  }
}

TEST_F(RaceResults, AChampionshipResultShowsTheScoreAndItsCloseStartsTheCoolDown) {
  ProcessControl::I()->curProcessData.isOpenChampionship = true;  // before the controls are made
  // These rewards differ from the race's for every place: second place pays 400 here and 200
  // there, so the amount shows which table was used.
  ConfigMgr::Instance().settingConfig->ChampionshipReward = {500, 400, 300};
  auto& champ = *ActivityLevelFactory::Instance().chanpionshipTCtrl;
  ASSERT_TRUE(champ.isOpenAcitivityFunc);
  champ.SetIsInActivity(true);
  champ.SetPlayerGetNum(42);
  ASSERT_NE(champ.playerData, nullptr);
  champ.playerData->raceRank = 2;
  // Cleared so that a stamp made on closing can be told from an earlier one.
  champ.SetLastEndTimeStamp(0);
  const int coinsBefore = LevelControl::I()->CurCoinNum();
  ui->Open("Tolvane.UI.MainMenu", "RaceCompleSucUI");
  Frames(5);
  auto screen = ui->GetUI("RaceCompleSucUI");
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(champ.IsInActivity());
  EXPECT_EQ(LevelControl::I()->CurCoinNum() - coinsBefore, 400);
  EXPECT_TRUE(screen->Get("objChampionshipGet")->activeSelf());
  EXPECT_EQ(screen->Get<engine::Text>("texGetNum")->text(), "X42");
  EXPECT_EQ(champ.LastEndTimeStamp(), 0) << "the cool-down waits for the player to close the result";
  // Closing through the button matters, since the end time is stamped by the close and not by the
  // opening that paid the coins.
  TapOutlet(*screen, "btnOK");
  Frames(3);
  EXPECT_EQ(ui->GetUI("RaceCompleSucUI"), nullptr);
  EXPECT_GT(champ.LastEndTimeStamp(), 0);
}

}  // namespace
}  // namespace hometest
