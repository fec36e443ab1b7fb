// The video reward pop-ups: the amount won, continue flies that many icons
// to the play screen, the pop-up closes and play goes on.
#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "game/screens/home/DiamomdRewardGetUI.h"
#include "tests/game/screens/home/ModeScreenStage.h"

namespace hometest {
namespace {

class RewardGet : public ModeScreenStage {
 protected:
  // The alpha of each icon under the fly root, in order.
  static std::vector<float> IconAlphas(GameFramework::BaseUI& screen) {
    std::vector<float> out;
    auto* root = screen.Get("objFlyCoins");
    if (!root) return out;
    for (auto* g : root->GetComponentsInChildren<engine::Graphic>(true))
      if (&g->gameObject() != root) out.push_back(g->color().a);
    return out;
  }
};

TEST_F(RewardGet, ContinueFliesAsManyIconsAsWonThenClosesAndPlayGoesOn) {
  struct Case {
    const char* screen;
    int amount;
    int shown;  // of the layout's six icons
  } cases[] = {{"DragonActRewardGetUI", 3, 3}, {"DiamomdRewardGetUI", 9, 6}, {"DragonActRewardGetUI", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    auto pop = std::dynamic_pointer_cast<UI::MainMenu::DiamomdRewardGetUI>(
        ui->Open("Tolvane.UI.MainMenu", c.screen, {c.amount}));
    ASSERT_NE(pop, nullptr);
    Frames(5);
    ASSERT_NE(pop->gameObject(), nullptr) << "no layout";
    EXPECT_EQ(TextOf(*pop, "texDiamondNum"), "X" + std::to_string(c.amount));
    const int before = ads->continues;
    TapOutlet(*pop, "btnContinue");
    const std::vector<float> alphas = IconAlphas(*pop);
    ASSERT_EQ(alphas.size(), 6u);
    for (size_t i = 0; i < alphas.size(); ++i) EXPECT_EQ(alphas[i], static_cast<int>(i) < c.shown ? 1.0f : 0.0f) << i;
    Frames(150);
    EXPECT_EQ(ui->GetUI(c.screen), nullptr) << "still open after the flight";
    EXPECT_EQ(ads->continues, before + 1);
  }
}

}  // namespace
}  // namespace hometest
