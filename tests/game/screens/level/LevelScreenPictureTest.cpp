// The play screen mid-level, the revive offer and the fail screen drawn by the
// headless renderer at 720x1280, in Chinese and English, compared with
// tests/screens/reference/<name>.png (TOLVANE_UPDATE_REFERENCE=1 rewrites
// them: a deliberate step, look at the pictures first).

#include "tests/game/screens/level/LevelArt.h"
#include "tests/game/screens/level/LevelScreenStage.h"


namespace screentest {
namespace {

class LevelScreenPictureTest : public LevelScreenStage,
                               public ::testing::WithParamInterface<GameFramework::ELangType> {
 protected:
  std::string Suffix() const { return GetParam() == GameFramework::ELangType::EN ? "_en" : "_zh"; }
  std::unique_ptr<LevelArt> art;
  void PlayHalfway() {
    art = LoadLevelArt();
    ASSERT_EQ(art->missing, "");
    UseLanguage(GetParam());
    SetLevel({6}, 4, {"1/2/3/1", "2/3/1/2", "3/1/2/3", "4/4/4", "4", "#"});
    StartLevel();
    Pour(4, 3);
    if (auto screen = MainFunUICtrl::Instance().mainFunUI()) screen->RefreshStepShow();  // as the level hub does per move
  }
};

#ifdef TOLVANE_WITH_SDL
TEST_P(LevelScreenPictureTest, PlayScreenMidLevel) {
  PlayHalfway();
  Shoot("Level_MainFunUI" + Suffix());
}

TEST_P(LevelScreenPictureTest, ReviveOffer) {
  PlayHalfway();
  hub->coins = 1000;
  ui->Show<GameReliveUI>({false});
  Frames(30);
  Shoot("Level_GameReliveUI" + Suffix());
}

// A no-limit endless run past its record: the run's title and count, the best
// run, and the crown risen in.
TEST_P(LevelScreenPictureTest, EndlessRunPastItsRecord) {
  hub->mode = LevelModelType::EndlessTimeLevel;
  hub->endless = true;
  hub->title.endlessCount = 12;
  hub->title.endlessRecord = 9;
  PlayHalfway();
  auto screen = MainFunUICtrl::Instance().mainFunUI();
  ASSERT_NE(screen, nullptr);
  screen->RefreshLevelIndexShow(true);
  GameFramework::MsgDispatcher::SendMessage("BreakRecord");
  Frames(200);
  Shoot("Level_EndlessRecord" + Suffix());
}

TEST_P(LevelScreenPictureTest, FailScreen) {
  PlayHalfway();
  ui->Show<GameFailUI>();
  Frames(30);
  Shoot("Level_GameFailUI" + Suffix());
}
#endif

INSTANTIATE_TEST_SUITE_P(Languages, LevelScreenPictureTest,
                         ::testing::Values(GameFramework::ELangType::ZH_CN, GameFramework::ELangType::EN),
                         [](const auto& info) { return info.param == GameFramework::ELangType::EN ? "English" : "Chinese"; });

}  // namespace
}  // namespace screentest
