// The new picture chapter's notice on the shipped layout: the guide hand
// pulses the first time such a notice shows, and never again.
#include "game/meta/puzzles/diamond/DiamondSpuzzleControl.h"
#include "game/meta/puzzles/views/DiamondSpuzzleUnlockUI.h"
#include "game/foundation/util/LangSource.h"
#include "ui/widgets/ImageText.h"
#include "tests/game/screens/home/HomeStage.h"

namespace hometest {
namespace {

using Tolvane::DiamondSpuzzleControl;
using Tolvane::UI::MainMenu::DiamondSpuzzleUnlockUI;

// Each test starts with one unlocked chapter waiting to be announced and the guide marked as not
// yet shown. The notice reads that state from the shared DiamondSpuzzleControl, and showing the
// hand changes it, which is what a second opening depends on.
class ChapterNotice : public HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    Tolvane::UI::MainMenu::RegisterDiamondSpuzzleUnlockUI();
    Tolvane::ChapterData_S chapter;
    chapter.isUnlock = true;
    DiamondSpuzzleControl::I()->curUnlockChapter = chapter;
    // Cleared for each test, so the first notice opened counts as the first whatever ran before.
    DiamondSpuzzleControl::I()->SetHaveShowGuide(false);
  }
  // The cast is unchecked, so the screen name must belong to this type; a failed open stays null
  // for the caller to assert.
  std::shared_ptr<DiamondSpuzzleUnlockUI> Open() {
    auto s = std::static_pointer_cast<DiamondSpuzzleUnlockUI>(ui->Open("Tolvane.UI.MainMenu", "DiamondSpuzzleUnlockUI", {}));
    Frames(30);
    return s;
  }
};

// The shared pointer keeps the first notice alive after closing, so its tween can still be asked
// whether it runs.
TEST_F(ChapterNotice, TheHandPulsesTheFirstTimeOnlyAndStopsWithTheNotice) {
  auto first = Open();
  ASSERT_NE(first, nullptr);
  auto* hand = first->Get("imgGuiHand");
  ASSERT_NE(hand, nullptr);
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_TRUE(first->handTween.IsActive()) << "the hand pulses";
  // The scale is sampled twice, ten frames apart, because an active tween alone would not prove
  // that the hand moves.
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

TEST_F(ChapterNotice, TheDescriptionShowsTheDiamondInsideTheTextALittleLow) {
  auto notice = Open();
  ASSERT_NE(notice, nullptr);
  auto* desc = notice->Get<GameFramework::ImageText>("texDesc");
  ASSERT_NE(desc, nullptr) << "the layout carries the description";
  const std::string format = Tolvane::LangSource::Get("DiamondAUnlockDesc");
  // Without the placeholder, the substr calls below would cut at npos.
  ASSERT_NE(format.find("{0}"), std::string::npos);
  const std::string tag = "<quad img=diamond size=76 width=0.5 height=0.45/>";
  // The tag replaces exactly the three characters of the placeholder, and the text on both sides
  // must survive unchanged.
  EXPECT_EQ(desc->text(), format.substr(0, format.find("{0}")) + tag + format.substr(format.find("{0}") + 3));
  EXPECT_FLOAT_EQ(desc->OffsetY, -10);
  ASSERT_EQ(desc->Images().size(), 1u);
  EXPECT_EQ(desc->Images()[0].size, 76);
  // Checked before the first pooled image is taken.
  ASSERT_FALSE(desc->m_ImagesPool.empty());
  engine::Image* img = desc->m_ImagesPool[0].Get();
  ASSERT_NE(img, nullptr);
  EXPECT_TRUE(img->enabled());
  EXPECT_EQ(img->rectTransform()->sizeDelta().x, 76);
  // The layout names the diamond of the shipped icons (loaded with the bundles in the game).
  EXPECT_EQ(desc->SpriteDictionaryAssets(),
            (std::map<std::string, std::string>{{"diamond", "PublickIcon/diamond"}}));
  // The image must sit at the height worked out for its tag in the text.
  EXPECT_FLOAT_EQ(img->transform().localPosition().y, desc->Images()[0].pos.y);
}

}  // namespace
}  // namespace hometest
