// The play screen mid-level, the revive offer and the fail screen drawn by the
// headless renderer at 720x1280, in Chinese and English, compared with
// tests/screens/reference/<name>.png (TOLVANE_UPDATE_REFERENCE=1 rewrites
// them: a deliberate step, look at the pictures first).

#include "tests/game/screens/level/LevelScreenStage.h"
#include "tests/support/ScreenCompare.h"

#ifdef TOLVANE_WITH_SDL
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#endif

namespace screentest {
namespace {

class LevelScreenPictureTest : public LevelScreenStage,
                               public ::testing::WithParamInterface<GameFramework::ELangType> {
 protected:
  std::string Suffix() const { return GetParam() == GameFramework::ELangType::EN ? "_en" : "_zh"; }
#ifdef TOLVANE_WITH_SDL
  void Shoot(const std::string& name) {
    auto backend = engine::CreateRenderBackend(engine::RenderBackendKind::Offscreen);
    engine::RenderSettings settings;
    settings.width = 720;
    settings.height = 1280;
    if (!backend->Init(settings)) GTEST_SKIP() << "SDL offscreen video could not start";
    engine::UISystem::Instance().UpdateLayout();
    engine::DrawList list;
    engine::UISystem::Instance().BuildDrawList(list);
    backend->Present(list);
    const char* tmp = std::getenv("TOLVANE_TEST_TMP");
    std::filesystem::path dir = std::filesystem::path(tmp ? tmp : std::filesystem::temp_directory_path().string()) / "level-shots";
    std::filesystem::create_directories(dir);
    const std::string shot = (dir / (name + ".png")).string();
    ASSERT_TRUE(backend->SaveScreenshot(shot));
    backend->Shutdown();
    if (const char* up = std::getenv("TOLVANE_UPDATE_REFERENCE"); up && std::string(up) == "1")
      std::filesystem::copy_file(shot, testsupport::ReferencePath(name),
                                 std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(testsupport::MatchesReference(shot, name));
  }
#endif
  void PlayHalfway() {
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
