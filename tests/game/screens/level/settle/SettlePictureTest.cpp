// The level settle screen and the timed endless result drawn at 720x1280 in
// Chinese and English, compared with tests/screens/reference/<name>.png
// (TOLVANE_UPDATE_REFERENCE=1 rewrites them: look at the pictures first).

#include "framework/random/RandomHelper.h"
#include "tests/game/screens/level/settle/SettleStage.h"
// The packed-art reader wants the PNG reader first (a static copy per file).
#include "tests/game/board/picture/PackedArt.h"

namespace settletest {
namespace {

class SettlePictureTest : public SettleStage, public ::testing::WithParamInterface<GameFramework::ELangType> {
 protected:
  boardtest::PackedArt art;
  std::string Suffix() const { return GetParam() == GameFramework::ELangType::EN ? "_en" : "_zh"; }
  void WonLevelBehind() {
    // The layouts name their sprites by atlas: the packed atlases are loaded first.
    for (const char* atlas : {"PublickBK", "PublickBtn", "PublickIcon", "GameSettleUI", "ComUI", "TaskUI", "CountryFlag", "MainFunUI"})
      art.AtlasSprite(atlas, "");
    EXPECT_TRUE(art.missing.empty()) << art.missing.front();
    UseLanguage(GetParam());
    GameFramework::RandomHelper::Seed(11);
    SetLevel({3}, 4, {"1/1/1", "1", "#"});
    StartLevel();
  }
};

#ifdef TOLVANE_WITH_SDL
TEST_P(SettlePictureTest, LevelSettleScreen) {
  WonLevelBehind();
  rank->rank = 240;
  rank->score = 1860;
  // The rank rows come from the level pool, as the game's do.
  Hub().poolSpawn = [this](const std::string& path, std::function<void(engine::GameObject*)> done) {
    if (done) done(pool.Spawn(path));
  };
  Hub().poolUnSpawn = [this](engine::GameObject* go) { pool.UnSpawn(go); };
  Hub().SetCurCoinNum(320);
  auto screen = OpenSettle<GameSettleUI>(120);  // the player's row has settled after its climb
  ASSERT_NE(screen, nullptr);
  // The pointer stands still over the middle cell for the picture.
  auto& ctrl = GameSettleUICtrl::Instance();
  ctrl.ratioAnimTw.Pause();
  ctrl.SetPointerX(0);
  Frames(2);
  Shoot("Level_GameSettleUI" + Suffix());
}

TEST_P(SettlePictureTest, TimedEndlessResult) {
  WonLevelBehind();
  modes->tubeCoins = 60;
  modes->ratio = 2;
  modes->tubes = 12;
  modes->potCoins = 8;
  auto screen = OpenSettle<GameSettle_EndLessUI>(60);
  ASSERT_NE(screen, nullptr);
  Shoot("Level_GameSettle_EndLessUI" + Suffix());
}
#endif

INSTANTIATE_TEST_SUITE_P(Languages, SettlePictureTest,
                         ::testing::Values(GameFramework::ELangType::ZH_CN, GameFramework::ELangType::EN),
                         [](const auto& info) { return info.param == GameFramework::ELangType::EN ? "English" : "Chinese"; });

}  // namespace
}  // namespace settletest
