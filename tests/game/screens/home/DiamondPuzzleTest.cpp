// The diamond picture-puzzle collection opened from the hub: a chapter page's
// names, price, blocks and paging, and revealing a block for diamonds.
#include "tests/game/screens/home/ModeScreenStage.h"

#include "engine/assets/Texture2D.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/services/SkinServices.h"
#include "game/screens/home/DiamondPuzzleUI.h"
#include "game/foundation/services/PuzzleServices.h"
#include "game/screens/level/TipUI.h"

namespace hometest {
namespace {

using UI::MainMenu::DiamondPuzzleUI;

// Keeps the chapters, the purse and the selection in plain fields the tests set and read. Paying
// and revealing are separate calls, so a test can tell whether the page did both. Changing chapter
// leaves the selected block as it was.
struct FakePuzzles final : NoPuzzles {
  bool DiamondEntryAlreadyUnlock() override { return true; }
  int diamonds = 30;
  std::vector<DiamondChapter> chapters;
  int cur = 0, selected = 2, reveals = 0;
  bool unlockOpen = true;
  std::string pageArea;  // where the chapter page was last drawn, empty once closed
  std::string flagRow;
  // The page's own redraw callback. The fake never calls it; a test plays a swipe by setting cur
  // and then calling this.
  std::function<void()> onPageChanged;
  void ShowChapterPage(engine::RectTransform* area, engine::RectTransform* row, std::function<void()> changed) override {
    // A question mark stands for a missing area, so it cannot be mistaken for the empty name that
    // means closed.
    pageArea = area ? area->gameObject().Name() : "?";
    flagRow = row ? row->gameObject().Name() : "?";
    onPageChanged = std::move(changed);
  }
  void CloseChapterPage() override { pageArea.clear(); }
  // Icon requests wait here until the test answers them.
  std::vector<std::pair<std::string, std::function<void(engine::Texture2D*)>>> iconAsks;
  void LoadChapterIcon(const std::string& name, std::function<void(engine::Texture2D*)> done) override {
    iconAsks.emplace_back(name, std::move(done));
  }
  int CurDiamondNum() override { return diamonds; }
  // A price equal to the purse is accepted: 30 diamonds pay 30 and leave 0. With too few, nothing
  // is taken.
  bool UseDiamond(int n) override {
    if (diamonds < n) return false;
    diamonds -= n;
    return true;
  }
  void SetUnlockOpen(bool on) override { unlockOpen = on; }
  int ChapterCount() override { return static_cast<int>(chapters.size()); }
  bool CurChapter(DiamondChapter& out) override {
    if (chapters.empty()) return false;
    // The caller gets a copy, so a later reveal or a chapter change reaches the page only when it
    // asks again.
    out = chapters[static_cast<size_t>(cur)];
    return true;
  }
  int CurSPBlockItemIndex() override { return selected; }
  void ShowNextChapter() override { cur = std::min(cur + 1, ChapterCount() - 1); }
  void ShowPreChapter() override { cur = std::max(cur - 1, 0); }
  // Takes no diamonds itself. It opens the selected block, dates the chapter if that was the last
  // one, then selects the first block still hidden: with blocks 0 and 1 open and 2 selected, block
  // 2 opens and 3 is next. When none is hidden, the selection stays where it is.
  void UnlockOneSPBlockItem() override {
    ++reveals;
    auto& c = chapters[static_cast<size_t>(cur)];
    c.blocksCom[static_cast<size_t>(selected)] = true;
    if (c.IsCom()) c.comDate = {2027, 3, 5};
    for (size_t i = 0; i < c.blocksCom.size(); ++i)
      if (!c.blocksCom[i]) {
        selected = static_cast<int>(i);
        break;
      }
  }
};

// The background skin in use has no picture here.
struct NoBgPicture final : NoSkins {
  int asked = 0;
  void SetCurBgSprite(std::function<void(engine::Texture2D*)> done) override {
    ++asked;
    NoSkins::SetCurBgSprite(std::move(done));
  }
};

TEST(DiamondPuzzleNumbers, DatesTitlesAndBlockIndex) {
  // Month and day are padded to two digits.
  EXPECT_EQ(DiamondPuzzleUI::DayStrDot({2027, 3, 5}), "2027.03.05");
  EXPECT_TRUE(DiamondPuzzleUI::TitleCentred(GameFramework::ELangType::ZH_CN));
  EXPECT_TRUE(DiamondPuzzleUI::TitleCentred(GameFramework::ELangType::Ma));
  EXPECT_FALSE(DiamondPuzzleUI::TitleCentred(GameFramework::ELangType::EN));
}

class DiamondScreen : public ModeScreenStage {
 protected:
  void SetUp() override {
    ModeScreenStage::SetUp();
    auto p = std::make_unique<FakePuzzles>();
    puzzles = p.get();
    DiamondChapter open;
    open.index = 1;
    open.isUnlock = true;
    // The same amount as the fake's purse, so one reveal empties it and a second cannot be paid.
    open.unlockDiamondNum = 30;
    open.acticityNameKey = "DiamondPuzzle_T";
    open.puzzleNameKey = "DiamondPuzzle_Reveal";
    open.size = 3;
    // Size 3 means a grid of nine blocks. The first hidden one is index 2, which is also the
    // fake's starting selection.
    open.blocksCom = {true, true, false, false, false, false, false, false, false};
    DiamondChapter locked;
    locked.index = 2;
    // Differs from the open chapter's 30, so a price text rewritten for the locked chapter would
    // be noticed.
    locked.unlockDiamondNum = 40;
    locked.size = 3;
    locked.blocksCom.assign(9, false);
    puzzles->chapters = {open, locked};
    PuzzleServices().Install(std::move(p));
    auto skins = std::make_unique<NoBgPicture>();
    bg = skins.get();
    SkinServices().Install(std::move(skins));
    cur = max = 16;
  }
  FakePuzzles* puzzles = nullptr;
  NoBgPicture* bg = nullptr;
};

TEST_F(DiamondScreen, ThePageShowsItsChapterAndRevealsABlockForItsPrice) {
  auto page = OpenFromHub<DiamondPuzzleUI>("btnDiamondSpuzzle");
  ASSERT_NE(page, nullptr);
  // The fake starts with this on, so off means that the way from the hub into the page switched
  // it.
  EXPECT_FALSE(puzzles->unlockOpen);
  EXPECT_EQ(bg->asked, 2) << "the hub and the page each ask once";
  EXPECT_EQ(TextOf(*page, "texDiamondNum"), "30");
  EXPECT_EQ(TextOf(*page, "texUnlockDiamondNum"), "30");
  // Searching backward from position 0 can match only at the very start, which makes this a prefix
  // check.
  EXPECT_EQ(TextOf(*page, "texPuzzleName").rfind("—", 0), 0u);
  EXPECT_FALSE(page->Get("btnPre")->activeSelf());
  EXPECT_TRUE(page->Get("btnNext")->activeSelf());
  EXPECT_TRUE(page->Get("btnUnlock")->activeSelf());
  EXPECT_EQ(puzzles->pageArea, "imgSPuzzle");
  EXPECT_EQ(puzzles->flagRow, "selectContent");
  // A swipe to the locked chapter redraws the page's texts and arrows.
  puzzles->cur = 1;
  // Calling an empty std::function throws, so the test stops here if the page handed over no
  // callback.
  ASSERT_TRUE(puzzles->onPageChanged);
  puzzles->onPageChanged();
  EXPECT_EQ(TextOf(*page, "texActivityName"), "? ? ? ? ?");
  EXPECT_TRUE(page->Get("btnPre")->activeSelf());
  EXPECT_FALSE(page->Get("btnUnlock")->activeSelf());
  puzzles->cur = 0;
  puzzles->onPageChanged();
  TapOutlet(*page, "btnUnlock");
  EXPECT_EQ(puzzles->diamonds, 0);  // exactly the price
  EXPECT_EQ(puzzles->reveals, 1);
  EXPECT_EQ(TextOf(*page, "texDiamondNum"), "0");
  // The purse is at 0 and the price is 30, so UseDiamond refuses: no block opens and a tip comes
  // up instead.
  TapOutlet(*page, "btnUnlock");
  Frames(3);
  EXPECT_EQ(puzzles->reveals, 1);
  auto tip = ui->GetUI<UI::MainMenu::TipUI>();
  EXPECT_NE(tip, nullptr);
}

// The world-travel activity keeps the home's queue waiting while its
// picture page is up; closing the page shows the next entry.
TEST_F(DiamondScreen, WhileTheWorldTravelPageShowsTheHomeQueueWaits) {
  ProcessControl::I()->curProcessData.isOpenWorldTraActivity = true;
  auto page = OpenFromHub<DiamondPuzzleUI>("btnDiamondSpuzzle");
  ASSERT_NE(page, nullptr);
  auto& ctrl = HomeMenuUICtrl::Instance();
  std::vector<std::string> opened;
  // Replaces the real opening of screens, so a queue entry is only recorded by its class name.
  ctrl.openScreen = [&](const std::string& cls, const std::vector<std::any>&) { opened.push_back(cls); };
  ctrl.AddInPopUI(static_cast<int>(HomePopUI::EvDayReward));
  ctrl.ShowPopUI();
  EXPECT_TRUE(opened.empty());
  // ShowPopUI is not called again: closing the page must itself set the waiting entry going.
  ui->CloseForName("DiamondPuzzleUI");
  Frames(3);
  EXPECT_EQ(opened, std::vector<std::string>{"EvDayRewardUI"});
}

TEST_F(DiamondScreen, ALockedChapterHidesItsNamesAndTheRevealAndTheLastPageHidesNext) {
  auto page = OpenFromHub<DiamondPuzzleUI>("btnDiamondSpuzzle");
  ASSERT_NE(page, nullptr);
  // The cover and the lock picture on it go together.
  auto lockAlphas = [&page] {
    std::vector<float> a;
    // The true asks for inactive graphics as well. Comparing whole vectors checks that there are
    // exactly two graphics and that both have the same alpha.
    for (auto* g : page->Get("imgLock")->GetComponentsInChildren<engine::Graphic>(true)) a.push_back(g->color().a);
    return a;
  };
  EXPECT_EQ(lockAlphas(), std::vector<float>(2, 0.0f)) << "no lock over an unlocked chapter";
  // The fake's paging does not call onPageChanged, so the page has to redraw itself after its own
  // arrow is tapped.
  TapOutlet(*page, "btnNext");
  EXPECT_EQ(lockAlphas(), std::vector<float>(2, 1.0f));
  EXPECT_EQ(TextOf(*page, "texActivityName"), "? ? ? ? ?");
  EXPECT_EQ(TextOf(*page, "texPuzzleName"), "—? ? ? ? ?");
  EXPECT_EQ(TextOf(*page, "texUnlockDiamondNum"), "30");  // keeps its text
  EXPECT_FALSE(page->Get("btnUnlock")->activeSelf());
  EXPECT_TRUE(page->Get("objLock")->activeSelf());
  EXPECT_FALSE(page->Get("btnNext")->activeSelf());
  EXPECT_TRUE(page->Get("btnPre")->activeSelf());
  EXPECT_FLOAT_EQ(page->Get<engine::Graphic>("imgLock")->color().a, 1);
}

// A raw image without a picture draws a white square, so the icon waits for its own.
TEST_F(DiamondScreen, TheChapterIconShowsOnlyOnceItsPictureIsIn) {
  puzzles->chapters[0].iconName = "world_icon_1";
  engine::Texture2D icon(8, 8, "world_icon_1");
  auto page = OpenFromHub<DiamondPuzzleUI>("btnDiamondSpuzzle");
  ASSERT_NE(page, nullptr);
  auto* topic = page->Get<engine::RawImage>("imgTopic");
  ASSERT_NE(topic, nullptr);
  // Both checks need some alpha, one with a picture and one without, so neither being true means
  // the image is fully transparent, whatever texture it holds.
  auto shown = [topic] { return topic->texture() != nullptr && topic->color().a > 0; };
  auto blank = [topic] { return topic->texture() == nullptr && topic->color().a > 0; };
  ASSERT_EQ(puzzles->iconAsks.size(), 1u);
  EXPECT_EQ(puzzles->iconAsks[0].first, "world_icon_1");
  EXPECT_FALSE(shown() || blank()) << "hidden while the picture is on its way";

  // The page moves on to a locked chapter before the picture comes: it stays hidden.
  TapOutlet(*page, "btnNext");
  EXPECT_EQ(puzzles->iconAsks.size(), 1u) << "a locked chapter asks for no icon";
  // A late answer for the chapter just left: the page must not show it over the locked one.
  puzzles->iconAsks[0].second(&icon);
  EXPECT_FALSE(shown() || blank());

  // Back on the open chapter: no picture keeps it hidden, the picture shows it.
  TapOutlet(*page, "btnPre");
  // Coming back asks afresh, although the first request has been answered by now.
  ASSERT_EQ(puzzles->iconAsks.size(), 2u);
  puzzles->iconAsks[1].second(nullptr);
  EXPECT_FALSE(shown() || blank());
  // The stored callback can be called again, so the same request is answered first with nothing
  // and then with the picture.
  puzzles->iconAsks[1].second(&icon);
  EXPECT_TRUE(shown());
  EXPECT_EQ(topic->texture(), &icon);
  TapOutlet(*page, "btnNext");
  EXPECT_FALSE(shown() || blank()) << "a locked chapter hides the icon it had";
}

TEST_F(DiamondScreen, RevealingTheLastBlockShowsTheCompletionDate) {
  auto& c = puzzles->chapters[0];
  c.blocksCom.assign(9, true);
  c.blocksCom[8] = false;
  // The selection must be the one hidden block; any other index would open a block already open
  // and the chapter would never complete.
  puzzles->selected = 8;
  auto page = OpenFromHub<DiamondPuzzleUI>("btnDiamondSpuzzle");
  ASSERT_NE(page, nullptr);
  // The purse of 30 covers the price, block 8 completes the nine, and the fake dates the chapter
  // 2027-03-05, which the text below shows with dots.
  TapOutlet(*page, "btnUnlock");
  EXPECT_FALSE(page->Get("btnUnlock")->activeSelf());
  EXPECT_TRUE(page->Get("objCom")->activeSelf());
  EXPECT_EQ(TextOf(*page, "texGetComTime"), "完成于2027.03.05");
  page->CloseSelf();
  Frames(2);
  EXPECT_TRUE(puzzles->pageArea.empty()) << "closing drops the drawn page";
}

}  // namespace
}  // namespace hometest
