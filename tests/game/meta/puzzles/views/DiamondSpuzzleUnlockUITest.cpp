// The new picture chapter's notice on the shipped layout: the guide hand
// pulses the first time such a notice shows, and never again.
#include "game/meta/puzzles/diamond/DiamondSpuzzleControl.h"
#include "game/meta/puzzles/views/DiamondSpuzzleUnlockUI.h"
#include "tests/game/screens/home/HomeStage.h"

namespace hometest {
namespace {

using Tolvane::DiamondSpuzzleControl;
using Tolvane::UI::MainMenu::DiamondSpuzzleUnlockUI;

class ChapterNotice : public HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    Tolvane::UI::MainMenu::RegisterDiamondSpuzzleUnlockUI();
    Tolvane::ChapterData_S chapter;
    chapter.isUnlock = true;
    DiamondSpuzzleControl::I()->curUnlockChapter = chapter;
    DiamondSpuzzleControl::I()->SetHaveShowGuide(false);
  }
  std::shared_ptr<DiamondSpuzzleUnlockUI> Open() {
    auto s = std::static_pointer_cast<DiamondSpuzzleUnlockUI>(ui->Open("Tolvane.UI.MainMenu", "DiamondSpuzzleUnlockUI", {}));
    Frames(30);
    return s;
  }
};

TEST_F(ChapterNotice, TheHandPulsesTheFirstTimeOnlyAndStopsWithTheNotice) {
  auto first = Open();
  ASSERT_NE(first, nullptr);
  auto* hand = first->Get("imgGuiHand");
  ASSERT_NE(hand, nullptr);
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_TRUE(first->handTween.IsActive()) << "the hand pulses";
  const float a = hand->transform().localScale().x;
  Frames(10);
  EXPECT_NE(hand->transform().localScale().x, a);
  EXPECT_TRUE(DiamondSpuzzleControl::I()->HaveShowGuide());
  ui->CloseForName("DiamondSpuzzleUnlockUI");
  Frames(5);
  EXPECT_FALSE(first->handTween.IsActive()) << "closing stops it";
  auto again = Open();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->Get("imgGuiHand")->activeSelf());
  EXPECT_FALSE(again->handTween.IsActive());
}

}  // namespace
}  // namespace hometest
