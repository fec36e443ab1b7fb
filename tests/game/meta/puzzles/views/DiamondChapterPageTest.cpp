// The diamond puzzle window's pictures: a strip of chapter pages turned by
// swipes, arrows and flags, the current chapter in shaped pieces with the next
// piece to uncover selected for the window's control (never for the
// collection), a paid piece turning into its picture, and the whole picture
// once the last piece is uncovered.

#include "tests/game/screens/home/HomeStage.h"

#include "engine/assets/Material.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UScrollRectHor.h"
#include "game/foundation/pictures/LoadSpriteCtrl.h"
#include "game/meta/puzzles/collection/SpuzzleLevelControl.h"
#include "game/meta/puzzles/diamond/DiamondPuzzleUIControl.h"
#include "game/meta/puzzles/diamond/DiamondSpuzzleControl.h"
#include "game/meta/puzzles/views/ChapterLayout.h"
#include "game/meta/puzzles/views/DiamondChapterPage.h"
#include "game/meta/puzzles/PuzzlesOwner.h"
#include "game/screens/home/DiamondPuzzleUI.h"
#include "tests/support/UiShot.h"
#include "ui/core/UIScreenRegistry.h"

namespace puzzles_test {
namespace {

using Tolvane::ChapterData_S;
using Tolvane::DiamondChapterPage;
using Tolvane::DiamondPuzzleUIControl;
using Tolvane::DiamondSpuzzleControl;
using Tolvane::SpuzzleLevelControl;

// Most tests here drive a DiamondChapterPage directly on a hand-built strip and flag row; the last
// one opens the real window instead. A test first adds chapters to the shared
// DiamondSpuzzleControl, then sets the current chapter on DiamondPuzzleUIControl, and only then
// calls Open, because the page reads both as it is shown. After that, control calls followed by
// Refresh stand for the window's buttons, while Swipe and flag taps go through the event system.
// The expectations compare the page with the two controls' state.
class DiamondPage : public hometest::HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    picture = std::make_unique<engine::Texture2D>(756, 756, "diamond_test");
    // Every texture name gets the same picture, and the callback runs before loadTexture returns,
    // so no test has to wait for loading. The fixture keeps ownership; the callback only receives
    // a raw pointer.
    SpuzzleLevelControl::I()->Pictures().loadTexture = [this](const std::string&, auto done) { done(picture.get()); };
    // The swiped view with the page strip in it, and the flag row above it.
    view = Box("objPicture", &canvas->transform(), {816, 816}, {0.5f, 0.5f}, {0, -100});
    view->gameObject().AddComponent<engine::Image>();
    area = Box("imgSPuzzle", view, {816, 816}, {0, 0.5f});
    // The inner Box runs first, since its result is the parent of the row. The row is anchored at
    // its left middle, so flag positions count from the left edge.
    row = Box("selectContent", Box("objSelect", &canvas->transform(), {1030, 216}, {0.5f, 1}, {0, -20}), {1030, 216},
              {0, 0.5f});
  }
  // Both anchors and the pivot share one point, so the size delta is the box's real size and the
  // position is the offset from that point of the parent. With stretched anchors the given size
  // would be added to the parent's size instead.
  static engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                    engine::Vector2 anchor, engine::Vector2 pos = {}) {
    auto* rt = dynamic_cast<engine::RectTransform*>(
        &engine::GameObject::CreateWith<engine::RectTransform>(name, parent)->transform());
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
  }
  // The wait lets the pieces be laid: the first test counts all nine of a 3 x 3 chapter right
  // after this call. Refresh has no such wait, so checks that follow it see what Show does at
  // once.
  void Open() {
    page.Show(area, row, [this] { ++changed; });
    Frames(30);
  }
  // What the window does on an arrow or after paying for a piece.
  void Refresh() { page.Show(area, row, [this] { ++changed; }); }
  // A negative dx drags left, towards the next page. The movement is split into six steps with a
  // frame after each, so -400 passes about -67, -133 and so on before the release. The start is
  // the centre of view, which must therefore point at the picture being swiped.
  void Swipe(float dx) {
    auto* es = engine::EventSystem::current();
    const engine::Vector2 from = CenterOf(&view->gameObject());
    es->ProcessPointer(0, from, engine::EventSystem::PointerPhase::Began);
    Frames(1);
    for (int i = 1; i <= 6; ++i) {
      es->ProcessPointer(0, from + engine::Vector2{dx * i / 6, 0}, engine::EventSystem::PointerPhase::Moved);
      Frames(1);
    }
    es->ProcessPointer(0, from + engine::Vector2{dx, 0}, engine::EventSystem::PointerPhase::Ended);
    Frames(1);
  }
  // Valid only while a page is on show, as the pointer is dereferenced unchecked.
  DiamondChapterPage::Page& Cur() { return *page.Current(); }
  // The page is closed first, while the strip and row it filled still exist. In the window test
  // this page was never shown, and in others it is already closed, so Close must accept both. The
  // chapter list is emptied because Chapter numbers new entries from its size.
  void TearDown() override {
    page.Close();
    DiamondSpuzzleControl::I()->Chapters().clear();
    HomeStage::TearDown();
  }
  // A chapter of side n with its first `done` pieces uncovered.
  void Chapter(int side, int done) {
    // The chapter is built as a value and copied into the list at the end, so later changes must
    // go through the list.
    ChapterData_S c;
    // Chapter indices start at 1: the first one added to an empty list gets 0 + 1.
    c.index = static_cast<int>(DiamondSpuzzleControl::I()->Chapters().size()) + 1;
    c.isUnlock = true;
    c.LevelNum = side * side;
    c.comLevelNum = done;
    c.showTexName = "diamond_test";
    // There must be one record per piece before any is marked, so done may not exceed side * side.
    // Chapter(3, 2) gives nine records with 0 and 1 uncovered, in step with comLevelNum of 2.
    c.spuzzleLevelDataRecords.assign(static_cast<size_t>(c.LevelNum), {});
    for (int k = 0; k < done; ++k) c.spuzzleLevelDataRecords[static_cast<size_t>(k)].isCom = true;
    DiamondSpuzzleControl::I()->Chapters().push_back(c);
  }
  DiamondPuzzleUIControl& ctrl() { return *DiamondPuzzleUIControl::I(); }
  // A piece without a material counts as covered; otherwise a zero in this property means the
  // picture is drawn.
  bool ShowsPicture(const Tolvane::SPBlockItem& b) { return b.mat && b.mat->GetInt("_IsUsePurColor") == 0; }
  std::unique_ptr<engine::Texture2D> picture;
  // Borrowed pointers into the scene; the window test points view at the window's own picture.
  engine::RectTransform *view = nullptr, *area = nullptr, *row = nullptr;
  DiamondChapterPage page;
  // Counts the runs of the callback passed to Show.
  int changed = 0;
};

// Pieces 0 and 1 are uncovered, so piece 2 must be the selected one. The collection's index is set
// to 5, a value this chapter would not produce, so that any write to the wrong control shows up.
TEST_F(DiamondPage, ShapedPiecesFillTheAreaAndTheFirstCoveredIsSelectedForTheWindow) {
  Chapter(3, 2);
  auto collectionChapter = SpuzzleLevelControl::I()->curChapterData;
  SpuzzleLevelControl::I()->curSPBlockItemIndex = 5;
  ctrl().isUnlockOpen = false;
  ctrl().Init_OpenUI();
  Open();
  ASSERT_NE(page.Current(), nullptr);
  ASSERT_NE(Cur().loader, nullptr);
  // A fatal check, because piece 7 is indexed below.
  ASSERT_EQ(Cur().loader->sPBlockItems.size(), 9u);
  EXPECT_TRUE(page.flags.empty()) << "a single chapter has no flags";
  EXPECT_FALSE(page.Pager()->horizontal) << "a single chapter does not swipe";
  // Row 2, column 1 of a 3 x 3 picture is piece 7.
  const auto& b7 = *Cur().loader->sPBlockItems[7];
  EXPECT_EQ(b7.levelIndex, 7);
  EXPECT_EQ(b7.i, 2);
  EXPECT_EQ(b7.j, 1);
  for (const auto& b : Cur().loader->sPBlockItems) {
    EXPECT_NE(b->shapeTexture.texture, nullptr) << "piece " << b->levelIndex << " is drawn through its shape";
    EXPECT_EQ(b->isSelect, b->levelIndex == 2);
    EXPECT_EQ(ShowsPicture(*b), b->levelIndex < 2);
  }
  EXPECT_EQ(ctrl().curSPBlockItemIndex, 2);
  EXPECT_EQ(SpuzzleLevelControl::I()->curSPBlockItemIndex, 5) << "the collection's piece is left alone";
  EXPECT_EQ(SpuzzleLevelControl::I()->curChapterData, collectionChapter);
}

// Of four pieces, 2 and 3 are still covered. UnlockOneSPBlockItem takes no index: it works on the
// control's current piece, so the first call uncovers 2, the refresh selects 3, and the second
// call completes the chapter.
TEST_F(DiamondPage, APaidPieceShowsItsPictureAndTheLastOneTheWholePicture) {
  Chapter(2, 2);
  ctrl().isUnlockOpen = false;
  ctrl().Init_OpenUI();
  Open();
  ASSERT_EQ(Cur().loader->sPBlockItems.size(), 4u);
  ctrl().UnlockOneSPBlockItem();
  Refresh();
  EXPECT_TRUE(ShowsPicture(*Cur().loader->sPBlockItems[2]));
  EXPECT_TRUE(Cur().loader->sPBlockItems[3]->isSelect) << "the next covered piece is selected";
  ctrl().UnlockOneSPBlockItem();
  Refresh();
  Frames(90);  // the last piece's flash ends
  EXPECT_TRUE(Cur().item->Get("imgSpuzzle")->activeSelf()) << "the whole picture takes the page";
  EXPECT_TRUE(Cur().chapter->AllPiecesCom());
}

// The three chapters differ in state so that page 1 is complete, page 2 is its neighbour and page
// 3 is two steps away.
TEST_F(DiamondPage, ACompleteChapterShowsOnlyItsPictureAndOnlyTheCurrentPageLoadsPieces) {
  Chapter(3, 9);
  Chapter(2, 0);
  Chapter(2, 0);
  ctrl().curChapterIndex = 1;
  Open();
  ASSERT_EQ(page.pages.size(), 3u);
  ASSERT_NE(Cur().loader, nullptr);
  EXPECT_TRUE(Cur().loader->sPBlockItems.empty());
  ASSERT_TRUE(Cur().loader->spuzzleImg);
  EXPECT_EQ(Cur().loader->spuzzleImg->texture(), picture.get());
  EXPECT_TRUE(page.pages[2].loader->sPBlockItems.empty()) << "a page away from the current one waits";
  EXPECT_FALSE(page.pages[2].item->gameObject()->activeSelf()) << "only the current page and its neighbours are on";
  // Three pages of 816 with two gaps of 100 make 2648, so one page step is 916.
  EXPECT_FLOAT_EQ(area->sizeDelta().x, 3 * 816 + 2 * 100);
  page.Close();
  EXPECT_EQ(area->childCount(), 0) << "closing sends the pages back";
  EXPECT_EQ(row->childCount(), 0) << "and the flags";
}

// Swipes, arrows and flag taps turn the strip one page (or to the flag's
// page); the ends do not turn. The current page, its flag and its loaded
// pieces follow.
TEST_F(DiamondPage, PagingBySwipeArrowAndFlagStopsAtTheEnds) {
  enum Act { SwipeLeft, SwipeRight, Next, Pre, Flag3, Flag1 };
  struct Case {
    const char* name;
    // Both from and to are chapter numbers counted from 1.
    int from;
    Act act;
    int to;
  };
  // Each end is tried by swipe and by arrow with from equal to to, so a turn that wraps round or
  // runs off the list fails.
  const Case cases[] = {
      {"swipe left", 1, SwipeLeft, 2},  {"swipe right", 2, SwipeRight, 1}, {"swipe right at the first", 1, SwipeRight, 1},
      {"swipe left at the last", 3, SwipeLeft, 3}, {"next arrow", 2, Next, 3}, {"next at the last", 3, Next, 3},
      {"previous arrow", 2, Pre, 1},    {"previous at the first", 1, Pre, 1}, {"flag", 1, Flag3, 3},
      {"flag of the page on show", 1, Flag1, 1},
  };
  Chapter(2, 0);
  // One uncovered piece makes the first covered index 1 here and 0 in the other two chapters,
  // which tells apart whose pieces the control follows.
  Chapter(2, 1);
  Chapter(2, 0);
  // The locked chapter can still be turned to; only its flag looks different.
  DiamondSpuzzleControl::I()->Chapters()[2].isUnlock = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ctrl().curChapterIndex = c.from;
    // Reset before Open, so a callback fired by merely showing the page would break the count
    // below.
    changed = 0;
    Open();
    ASSERT_EQ(page.flags.size(), 3u);
    // Swipes and flag taps reach the page as input, and the page itself reports the change. The
    // arrows change the control first and then show the page again, so the callback count is not
    // checked for them.
    switch (c.act) {
      case SwipeLeft: Swipe(-400); break;
      case SwipeRight: Swipe(400); break;
      case Next: ctrl().ShowNextChapter(); Refresh(); break;
      case Pre: ctrl().ShowPreChapter(); Refresh(); break;
      case Flag3: TapAt(CenterOf(page.flags[2]->gameObject())); break;
      case Flag1: TapAt(CenterOf(page.flags[0]->gameObject())); break;
    }
    Frames(30);
    EXPECT_EQ(ctrl().curChapterIndex, c.to);
    // Chapter 1 rests at 0, chapter 2 at -916 and chapter 3 at -1832.
    EXPECT_NEAR(area->anchoredPosition().x, -916.0f * (c.to - 1), 1) << "past an end the strip springs back";
    if (c.act != Next && c.act != Pre) { EXPECT_EQ(changed, c.to != c.from ? 1 : 0) << "the window redraws its texts"; }
    EXPECT_FALSE(Cur().loader->sPBlockItems.empty()) << "the current page has its pieces";
    EXPECT_EQ(ctrl().curSPBlockItemIndex, c.to == 2 ? 1 : 0) << "its first covered piece is the one to uncover";
    // With chapter 1 current, page 3 is two away and must be off; with chapter 2 current all three
    // are on.
    for (size_t i = 0; i < 3; ++i) {
      const int k = static_cast<int>(i) + 1;
      EXPECT_EQ(page.pages[i].item->gameObject()->activeSelf(), std::abs(k - c.to) < 2);
      EXPECT_EQ(page.flags[i]->isSelect, k == c.to);
      // The cover and its lock picture show only on the locked chapter's flag.
      for (auto* g : page.flags[i]->Get("imgLock")->GetComponentsInChildren<engine::Graphic>(true))
        EXPECT_FLOAT_EQ(g->color().a, k == 3 ? 1 : 0) << "flag " << k << " " << g->gameObject().Name();
    }
    std::vector<float> x;
    // The positions are compared exactly with the layout function for this current chapter, so the
    // flags must be at rest by now.
    for (auto& f : page.flags) x.push_back(dynamic_cast<engine::RectTransform&>(f->gameObject()->transform()).anchoredPosition().x);
    EXPECT_EQ(x, Tolvane::ChapterLayout::DiamondFlagX(3, c.to));
    // Closing sends pages and flags back, so the next case opens on an empty strip.
    page.Close();
  }
}

// Chapter 1 starts with one piece uncovered and chapter 2 with none. An unlock that still used the
// old chapter or the old index would change the wrong record.
TEST_F(DiamondPage, AfterAPageChangeThePaidPieceIsTheNewChaptersOwn) {
  Chapter(2, 1);
  Chapter(2, 0);
  ctrl().curChapterIndex = 1;
  Open();
  ctrl().ShowNextChapter();
  Refresh();
  Frames(30);
  ctrl().UnlockOneSPBlockItem();
  Refresh();
  auto& list = DiamondSpuzzleControl::I()->Chapters();
  EXPECT_EQ(list[0].comLevelNum, 1) << "the chapter left behind keeps its pieces";
  EXPECT_TRUE(list[1].spuzzleLevelDataRecords[0].isCom);
  EXPECT_TRUE(ShowsPicture(*Cur().loader->sPBlockItems[0]));
  EXPECT_TRUE(Cur().loader->sPBlockItems[1]->isSelect);
  EXPECT_EQ(ctrl().curSPBlockItemIndex, 1);
  Swipe(400);  // back to the first chapter
  Frames(30);
  // Fatal, since without the turn back the next unlock would be spent on chapter 2.
  ASSERT_EQ(ctrl().curChapterIndex, 1);
  ctrl().UnlockOneSPBlockItem();
  Refresh();
  EXPECT_TRUE(list[0].spuzzleLevelDataRecords[1].isCom);
  EXPECT_EQ(list[1].comLevelNum, 1);
  EXPECT_TRUE(ShowsPicture(*page.pages[0].loader->sPBlockItems[1]));
}

// The window itself: every chapter on its strip, a flag each, and the
// window's texts following a swipe.
TEST_F(DiamondPage, TheWindowSwipesBetweenItsChaptersAndItsTextsFollow) {
  // The strip built in SetUp plays no part here; the window brings its own.
  Chapter(3, 2);
  Chapter(2, 0);
  Chapter(2, 0);
  auto& list = DiamondSpuzzleControl::I()->Chapters();
  list[0].acticityNameKey = "first";
  list[1].acticityNameKey = "second";
  list[2].isUnlock = false;
  Tolvane::PuzzleServices().Install(std::make_unique<Tolvane::PuzzlesOwner>());
  GameFramework::UIScreenRegistry::Register<Tolvane::UI::MainMenu::DiamondPuzzleUI>();
  ctrl().curChapterIndex = 1;
  auto w = std::static_pointer_cast<Tolvane::UI::MainMenu::DiamondPuzzleUI>(
      ui->Open("Tolvane.UI.MainMenu", "DiamondPuzzleUI", {}));
  ASSERT_NE(w, nullptr);
  Frames(40);
  auto* strip = w->Get("imgSPuzzle");
  auto* flagRow = w->Get("selectContent");
  ASSERT_TRUE(strip && flagRow);
  EXPECT_EQ(strip->transform().childCount(), 3);
  EXPECT_EQ(flagRow->transform().childCount(), 3);
  EXPECT_EQ(w->Get<engine::Text>("texActivityName")->text(), "first");
#ifdef TOLVANE_WITH_SDL
  testsupport::ShootUi(testsupport::ShotPath("diamond-shots", "DiamondPuzzleUI.png"));
#endif
  // Swipe starts at the centre of view, so it must now be the window's picture.
  view = dynamic_cast<engine::RectTransform*>(&w->Get("objPicture")->transform());
  Swipe(-200);
  Frames(30);
  EXPECT_EQ(ctrl().curChapterIndex, 2);
  EXPECT_EQ(w->Get<engine::Text>("texActivityName")->text(), "second");
  EXPECT_TRUE(w->Get("btnPre")->activeSelf());
#ifdef TOLVANE_WITH_SDL
  testsupport::ShootUi(testsupport::ShotPath("diamond-shots", "DiamondPuzzleUI-2.png"));
#endif
  // A closed window may be destroyed with its layout: follow the strip by handle.
  engine::Ref<engine::GameObject> stripAfterClose(strip);
  w->CloseSelf();
  Frames(2);
  // An empty handle means the strip went with the window, and then there are no children to count.
  if (engine::GameObject* s = stripAfterClose.Get()) {
    EXPECT_EQ(s->transform().childCount(), 0) << "closing sends the pages back";
  }
}

}  // namespace
}  // namespace puzzles_test
