// The offers' screens on the real UI module with the shipped layouts.

#include <gtest/gtest.h>

#include "game/meta/rewards/offers/OnlineRewardUI.h"
#include "game/meta/rewards/offers/SavePortUI.h"
#include "game/meta/rewards/offers/SpecialGiftUI.h"
#include "tests/game/board/picture/PackedArt.h"
#include "tests/game/screens/home/HomeStage.h"
#include "tests/support/UiShot.h"

namespace hometest {
namespace {

class OfferScreensTest : public HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    UI::MainMenu::SpecialGiftUI::Register();
    UI::MainMenu::OnlineRewardUI::Register();
    UI::MainMenu::SavePortUI::Register();
    // The shipped art, so the pictures show the sprites.
    boardtest::BoardStage::ui->atlasSprite = [this](const std::string& atlas, const std::string& name) {
      return art.AtlasSprite(atlas, name);
    };
  }
  boardtest::PackedArt art;
  void Look(const std::string& name) {
#ifdef TOLVANE_WITH_SDL
    testsupport::ShootUi(testsupport::ShotPath("offer-shots", name + ".png"));
#endif
  }
};

TEST_F(OfferScreensTest, EachOfferScreenOpensWithItsParts) {
  struct Case {
    const char* screen;
    std::vector<const char*> parts;
  };
  for (const Case& c : {Case{"SpecialGiftUI", {"btnCoinGet", "btnAdGet", "textCountDown", "objCoinProps"}},
                        Case{"OnlineRewardUI", {"btnGet", "imgValue", "itemContent", "texOnlineTip"}},
                        Case{"SavePortUI", {"btnAddCoinAD", "btnBuyOpenAD", "texSavePortCoinNum", "imgPig"}},
                        Case{"SavePortUnlockPopUI", {"btnOK", "imgPig"}}}) {
    auto screen = ui->Open("Tolvane.UI.MainMenu", c.screen);
    Frames(30);
    ASSERT_NE(screen, nullptr) << c.screen;
    for (const char* part : c.parts) EXPECT_NE(screen->Get(part), nullptr) << c.screen << " " << part;
    Look(c.screen);
    screen->CloseSelf();
    Frames(5);
  }
}

}  // namespace
}  // namespace hometest
