// The iOS-style hub as the offscreen renderer draws it at 720x1280, against
// its reference picture (TOLVANE_UPDATE_REFERENCE=1 writes the reference).
#include "tests/game/screens/home/HomeStage.h"

#ifdef TOLVANE_WITH_SDL
#include <filesystem>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/UISystem.h"
#include "game/screens/home/ios/HomeMenuUI.h"
#include "game/startup/process/ProcessControl.h"
#include "tests/support/ScreenCompare.h"
// The packed-art reader wants the PNG reader first (a static copy per file).
#include "tests/game/board/picture/PackedArt.h"
#include "tests/support/UiShot.h"

namespace hometest {
namespace {

class HomePicture : public HomeStage {
 protected:
  boardtest::PackedArt art;
  void TearDown() override {
    ProcessControl::I()->isOpenIOS_CSK = false;
    HomeStage::TearDown();
  }
};

TEST_F(HomePicture, TheIosStyleHub) {
  ProcessControl::I()->isOpenIOS_CSK = true;
  // The layouts name their sprites by atlas: the packed atlases are loaded first.
  for (const char* atlas : {"HomeMenuUI", "HomeLevelItem", "PublickBK", "PublickBtn", "PublickIcon"})
    art.AtlasSprite(atlas, "");
  ASSERT_TRUE(art.missing.empty()) << art.missing.front();
  cur = max = 4;
  auto home = ui->Open("Tolvane.UI.MainMenu_IOS", "HomeMenuUI", {false, 2});
  for (int i = 0; i < 120 && !std::dynamic_pointer_cast<UI::MainMenu::HomeMenuUI>(home)->levelListLoaded(); ++i)
    Frames(1);
  Frames(30);
  const std::string shot = testsupport::ShotPath("home-shots", "Home_HomeMenuUI_IOS.png");
  if (!testsupport::ShootUi(shot)) GTEST_SKIP() << "SDL offscreen video could not start";
  EXPECT_TRUE(testsupport::MatchesPicture(shot, testsupport::ReferencePath("Home_HomeMenuUI_IOS")));
}

}  // namespace
}  // namespace hometest
#endif
