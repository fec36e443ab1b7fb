// The collection's chapter screen in the ball home's puzzle page: its pages
// of pieces laid one per two frames, the flags, the buttons of the first and
// last chapter, the reward panel filled once, and the pictures of a 3 x 3 and
// a 7 x 7 chapter half uncovered (tests/screens/reference; rewrite them with
// TOLVANE_UPDATE_REFERENCE=1 after looking at them).

#include "tests/game/screens/home/HomeStage.h"

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/RectTransform.h"
#include "tests/game/meta/OneAtlasLoader.h"
#include "ui/widgets/UScrollRectHor.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/foundation/pictures/LoadSpriteCtrl.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/util/LangSource.h"
#include "game/meta/puzzles/collection/SpuzzleLevelControl.h"
#include "game/meta/puzzles/views/LevelPuzzleUI.h"
#include "game/meta/puzzles/views/LevelPuzzleUICtrl.h"
#include "game/meta/puzzles/views/SpuzzleShowUI.h"

namespace puzzles_test {
namespace {

using Tolvane::ChapterData_S;
using Tolvane::LevelPuzzleUICtrl;
using Tolvane::SpuzzleLevelControl;
using Tolvane::UI::MainMenu::LevelPuzzleUI;

// A picture of our own: bands of colour crossed by rings, so every piece differs.
std::unique_ptr<engine::Texture2D> Picture() {
  // The size is fixed at 756 x 756, and the buffer below must hold exactly that many pixels.
  auto t = std::make_unique<engine::Texture2D>(756, 756, "spuzzle_test");
  std::vector<engine::Color32> px(756 * 756);
  for (int y = 0; y < 756; ++y)
    for (int x = 0; x < 756; ++x) {
      const float dx = x - 378.0f, dy = y - 378.0f;
      // Rings are 42 pixels wide and alternate: a distance of 30 gives 0, 50 gives 1 and 90 gives
      // 2, which is 0 again.
      const int ring = static_cast<int>(std::sqrt(dx * dx + dy * dy) / 42) % 2;
      // Pixels are stored row by row. Red grows with x and blue with y, from 60 up to 60 + 755 *
      // 180 / 756 = 239, so both stay within a byte.
      px[static_cast<size_t>(y) * 756 + x] = {static_cast<std::uint8_t>(60 + x * 180 / 756),
                                              static_cast<std::uint8_t>(ring ? 200 : 90),
                                              static_cast<std::uint8_t>(60 + y * 180 / 756), 255};
    }
  t->SetPixels32(px);
  t->Apply();
  return t;
}

class PuzzleScreen : public hometest::HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    Tolvane::UI::MainMenu::RegisterLevelPuzzleUI();
    Tolvane::UI::MainMenu::RegisterSpuzzleShowUI();
    picture = Picture();
    // The picture is handed over at once for any name, so the frame counts in the tests measure
    // only the laying of pieces and the animations.
    SpuzzleLevelControl::I()->Pictures().loadTexture = [this](const std::string&, auto done) {
      done(picture.get());
    };
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("objTolvane", &canvas->transform());
    host = dynamic_cast<engine::RectTransform*>(&go->transform());
    // Stretched over the whole canvas, with the offset below leaving 150 units free at the top.
    host->SetAnchors({0, 0}, {1, 1});
    host->SetOffsetMin({0, 0});
    host->SetOffsetMax({0, -150});
  }
  void TearDown() override {
    // The screens go first, while the stage and the picture they show still exist. The test for ui
    // covers a set-up that stopped early.
    if (ui) ui->CloseAllNow();
    HomeStage::TearDown();
  }
  // A chapter of side n whose even pieces are won.
  std::shared_ptr<ChapterData_S> Chapter(int side, const std::string& name, int number) {
    auto c = std::make_shared<ChapterData_S>();
    c->LevelNum = side * side;
    c->spuzzleIndex = number;
    c->showTexName = "spuzzle_test";
    c->tolvaneNameKey = name;
    c->acticityNameKey = "SpuzzleAct_1";
    c->showActivityTexName = "spuzzle_icon_1";
    c->showActivityNum = 2;
    c->spuzzleLevelDataRecords.assign(static_cast<size_t>(c->LevelNum), {});
    c->reportLevelIndex.assign(static_cast<size_t>(c->LevelNum), 1);
    // Pieces 0, 2, 4 and so on are won, so in every chapter made here piece 1 is the first covered
    // one.
    for (size_t k = 0; k < c->spuzzleLevelDataRecords.size(); k += 2) c->spuzzleLevelDataRecords[k].isCom = true;
    // Both lists hold the same object: this one feeds the reward panel, the next one the pages. A
    // test can therefore still change the returned chapter before it opens the screen.
    SpuzzleLevelControl::I()->unlockChapters.push_back(c);
    LevelPuzzleUICtrl::Instance().curNeedShowChapterDatas.push_back(c);
    return c;
  }
  // The frame count is the caller's choice: a small one catches the screen while pieces are still
  // arriving, a large one lets them finish.
  std::shared_ptr<LevelPuzzleUI> OpenScreen(int frames) {
    auto s = std::dynamic_pointer_cast<LevelPuzzleUI>(
        ui->Open("Tolvane.UI.MainMenu", "LevelPuzzleUI", {host, static_cast<engine::GameObject*>(nullptr)}));
    // A fatal assertion cannot be used in a function that returns a value, so callers repeat the
    // check with ASSERT_NE before using the result.
    EXPECT_NE(s, nullptr);
    Frames(frames);
    return s;
  }
  std::unique_ptr<engine::Texture2D> picture;
  engine::RectTransform* host = nullptr;
};

// At one piece per two frames, six frames lay about three of the nine pieces, and thirty more are
// plenty for the rest.
TEST_F(PuzzleScreen, PiecesArriveInColumnOrderAndTheFirstCoveredOneIsSelected) {
  Chapter(3, "SpuzzleChapter_1", 1);
  Chapter(7, "SpuzzleChapter_2", 2);
  auto s = OpenScreen(6);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->chapterLoaders.size(), 2u);
  auto& first = *s->chapterLoaders[0];
  EXPECT_LT(first.sPBlockItems.size(), 9u) << "pieces come one per two frames";
  Frames(30);
  ASSERT_EQ(first.sPBlockItems.size(), 9u);
  for (size_t n = 0; n < 9; ++n) {
    const auto& b = *first.sPBlockItems[n];
    // Names count from 1 with two digits, so the piece at index 0 is called 01.
    EXPECT_EQ(b.gameObject()->Name(), (n < 9 ? "0" : "") + std::to_string(n + 1));
    // With three columns, index 5 lies at i = 1 and j = 2.
    EXPECT_EQ(b.i, static_cast<int>(n) / 3);
    EXPECT_EQ(b.j, static_cast<int>(n) % 3);
    EXPECT_EQ(b.isSelect, n == 1) << "piece 1 is the first covered one";
  }
  EXPECT_EQ(SpuzzleLevelControl::I()->curSPBlockItemIndex, 1);
  EXPECT_TRUE(s->chapterLoaders[1]->sPBlockItems.empty()) << "only the current page spawns";
  EXPECT_FALSE(s->Get("btnPre")->activeSelf());
  EXPECT_TRUE(s->Get("btnNext")->activeSelf());
  EXPECT_EQ(s->flagChapterNums, (std::vector<int>{1, 2}));
  s->ShowNextChapter();
  // The 49 pieces of the second chapter need about 98 frames.
  Frames(100);
  EXPECT_EQ(LevelPuzzleUICtrl::Instance().curChapterIndex, 2);
  EXPECT_EQ(s->chapterLoaders[1]->sPBlockItems.size(), 49u);
  EXPECT_TRUE(s->Get("btnPre")->activeSelf());
  EXPECT_FALSE(s->Get("btnNext")->activeSelf());
  // Compares pointers: the control must hold the very chapter on show, not an equal copy.
  EXPECT_TRUE(SpuzzleLevelControl::I()->curChapterData == LevelPuzzleUICtrl::Instance().curNeedShowChapterDatas[1]);
}

// Reports whether the other home menu is open, which is the switch between the two flag looks.
struct AltHome final : Tolvane::NoHome {
  explicit AltHome(bool open) : open(open) {}
  bool NHomeMenuIsOpen() override { return open; }
  std::string GetHomeUINamespace() override { return "Tolvane.UI.MainMenu"; }
  bool open;
};

TEST_F(PuzzleScreen, TheFlagsHighlightTheCurrentChapterInTheLookOfTheHomeInUse) {
  Chapter(3, "SpuzzleChapter_1", 1);
  Chapter(3, "SpuzzleChapter_2", 2);
  // The atlas offers just these two sprites, so a flag asking for another name would end up
  // without a sprite or with the wrong one.
  GameFramework::UIAssets::Install(std::make_unique<metatest::OneAtlasLoader>(
      "OnlineLevelModel", std::initializer_list<const char*>{"qyx_xstz_qe1", "qyx_xstz_qe3"}));
  for (const auto& [alt, look] : {std::pair{false, "qyx_xstz_qe1"}, std::pair{true, "qyx_xstz_qe3"}}) {
    SCOPED_TRACE(alt);
    // Installed before the screen opens, so that the flags are built under this home.
    Tolvane::HomeServices().Install(std::make_unique<AltHome>(alt));
    auto s = OpenScreen(4);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->flags.size(), 2u);
    for (size_t k = 0; k < s->flags.size(); ++k) {
      // The first child of a flag is its lit picture. It carries the sprite on all flags, and
      // being switched on marks the current chapter.
      auto* on = &s->flags[k].Get()->transform().GetChild(0)->gameObject();
      auto* img = on->GetComponent<engine::Image>();
      ASSERT_NE(img->sprite(), nullptr);
      EXPECT_EQ(img->sprite()->Name(), look);
      EXPECT_EQ(on->activeSelf(), k == 0) << "only the current chapter's flag is lit";
    }
    // Closed before the next pass, so the second look is checked on newly built flags.
    s->CloseSelf();
    Frames(2);
  }
}

// The pager counts pages from 0 and the control counts chapters from 1, so index 1 must become
// chapter 2.
TEST_F(PuzzleScreen, ASwipeToAnotherPageShowsItsChapterAndOneChapterDoesNotSwipe) {
  Chapter(3, "SpuzzleChapter_1", 1);
  Chapter(3, "SpuzzleChapter_2", 2);
  auto s = OpenScreen(4);
  ASSERT_NE(s, nullptr);
  auto* pager = s->Pager();
  ASSERT_NE(pager, nullptr);
  EXPECT_TRUE(pager->horizontal);
  ASSERT_TRUE(pager->onIndexChanged);
  pager->onIndexChanged(1);  // the snap after a swipe to the left
  EXPECT_EQ(LevelPuzzleUICtrl::Instance().curChapterIndex, 2);
  EXPECT_TRUE(s->Get("btnPre")->activeSelf());
  s->CloseSelf();
  Frames(2);
  // Taken only from the list of pages to show; the chapter stays unlocked. This list alone decides
  // whether there is anything to swipe to.
  LevelPuzzleUICtrl::Instance().curNeedShowChapterDatas.pop_back();
  auto one = OpenScreen(4);
  ASSERT_NE(one, nullptr);
  EXPECT_FALSE(one->Pager()->horizontal) << "a single chapter hands its swipes to the home's pages";
  EXPECT_TRUE(one->flagChapterNums.empty());
  EXPECT_FALSE(one->Get("btnPre")->activeSelf());
  EXPECT_FALSE(one->Get("btnNext")->activeSelf());
}

// Eight frames lay only a few of the 49 pieces. The wait after closing is longer than the
// remaining pieces would need, so each late arrival has had its chance to turn up on the closed
// screen.
TEST_F(PuzzleScreen, ClosingWhilePiecesArriveSendsTheLateOnesBack) {
  Chapter(7, "SpuzzleChapter_2", 2);
  auto s = OpenScreen(8);
  ASSERT_NE(s, nullptr);
  s->CloseSelf();
  Frames(120);
  EXPECT_TRUE(s->chapterLoaders.empty());
}

// Records the skin refresh registrations and runs them on a skin change.
struct FollowedSkins final : Tolvane::NoSkins {
  // Stored by key alone, so registering the same key again replaces the earlier action.
  std::map<std::string, std::function<void()>> actions;
  void AddRefreshSkinAction(int, const std::string& key, std::function<void()> action) override {
    actions[key] = std::move(action);
  }
  // Erasing a key that is not there does nothing.
  void RemoveRefreshSkinAction(int, const std::string& key) override { actions.erase(key); }
};

TEST_F(PuzzleScreen, ItFollowsBackgroundSkinChangesOnlyWhileOpen) {
  auto skins = std::make_unique<FollowedSkins>();
  // The raw pointer is taken before ownership moves to the service, and is the test's only way to
  // reach the recorded actions.
  auto* followed = skins.get();
  Tolvane::SkinServices().Install(std::move(skins));
  Chapter(3, "SpuzzleChapter_1", 2);
  auto s = OpenScreen(4);
  ASSERT_NE(s, nullptr);
  // Fatal, because the index operator below would otherwise insert an empty function, and calling
  // that throws.
  ASSERT_EQ(followed->actions.count("LevelPuzzleUI.RefreshBgSkin"), 1u);
  followed->actions["LevelPuzzleUI.RefreshBgSkin"]();  // a skin change while open repaints without harm
  s->CloseSelf();
  Frames(2);
  EXPECT_EQ(followed->actions.count("LevelPuzzleUI.RefreshBgSkin"), 0u) << "a closed screen keeps no registration";
}

// The chapters are added as number 2 and then number 1 to prove the sorting. The panel is asked to
// load twice: two chapters and one placeholder must still make three cells.
TEST_F(PuzzleScreen, TheRewardPanelFillsOnceWithThePlaceholderLast) {
  Chapter(3, "SpuzzleChapter_1", 2);
  Chapter(3, "SpuzzleChapter_2", 1);
  auto s = OpenScreen(4);
  ASSERT_NE(s, nullptr);
  s->StartLoadRewards();
  s->StartLoadRewards();
  Frames(4);
  EXPECT_EQ(s->rewardCells.size(), 3u);
  EXPECT_TRUE(s->Get("objRewards")->activeSelf());
  EXPECT_FALSE(s->Get("objSpuzzleLevel")->activeSelf());
  EXPECT_EQ(s->rewardChapters.front()->spuzzleIndex, 1) << "unlocked chapters by picture number";
  EXPECT_TRUE(s->rewardChapters.back()->isEmpty);
}

// The home's page scroller as the reward list sees it: it counts the drags it gets.
struct PageScroller final : engine::Behaviour,
                            engine::IBeginDragHandler,
                            engine::IDragHandler,
                            engine::IEndDragHandler {
  // The counters are never reset, so later expectations are running totals.
  int begun = 0, moved = 0, ended = 0;
  void OnBeginDrag(engine::PointerEventData&) override { ++begun; }
  void OnDrag(engine::PointerEventData&) override { ++moved; }
  void OnEndDrag(engine::PointerEventData&) override { ++ended; }
};

TEST_F(PuzzleScreen, TheRewardListScrollsUpAndDownAndHandsDragsAcrossToTheHomesPages) {
  Chapter(3, "SpuzzleChapter_1", 1);
  // Eleven collected chapters join the unlocked one, and with the placeholder that makes 13 cells.
  // Three to a row, they fill five rows.
  for (int k = 2; k <= 12; ++k) {  // a list taller than its view
    auto won = std::make_shared<ChapterData_S>();
    won->spuzzleIndex = k;
    won->LevelNum = 9;
    won->showTexName = "spuzzle_test";
    won->tolvaneNameKey = "SpuzzleChapter_1";
    won->spuzzleLevelDataRecords.assign(9, {});
    for (auto& r : won->spuzzleLevelDataRecords) r.isCom = true;
    // These go into the collected list only, so the screen still has a single chapter page.
    SpuzzleLevelControl::I()->getChapters.push_back(won);
  }
  auto* pages = engine::GameObject::CreateWith<engine::RectTransform>("HomePages", &canvas->transform());
  auto* scroller = pages->AddComponent<PageScroller>();
  // Opened directly, because OpenScreen passes null where this test hands over the home's pages.
  auto s = std::dynamic_pointer_cast<LevelPuzzleUI>(ui->Open("Tolvane.UI.MainMenu", "LevelPuzzleUI", {host, pages}));
  ASSERT_NE(s, nullptr);
  Frames(4);
  s->StartLoadRewards();
  Frames(6);
  ASSERT_EQ(s->rewardCells.size(), 13u);
  auto* view = dynamic_cast<engine::RectTransform*>(&s->Get("RewardScrollView")->transform());
  auto* grid = dynamic_cast<engine::RectTransform*>(&s->Get("objContent")->transform());
  ASSERT_GT(grid->rect().height, view->rect().height) << "the grid is as tall as its five rows";
  // The resting position, from which both the unmoved list and its bottom are measured.
  const float startY = grid->anchoredPosition().y;
  // Presses at the centre of the list's view, moves in eight steps with a frame each and releases.
  // The thirty frames afterwards let the list spring back if it was pulled too far.
  auto drag = [&](engine::Vector2 by) {
    auto* es = engine::EventSystem::current();
    const engine::Vector2 from = CenterOf(view ? &view->gameObject() : nullptr);
    es->ProcessPointer(0, from, engine::EventSystem::PointerPhase::Began);
    Frames(1);
    for (int step = 1; step <= 8; ++step) {
      es->ProcessPointer(0, from + by * (step / 8.0f), engine::EventSystem::PointerPhase::Moved);
      Frames(1);
    }
    es->ProcessPointer(0, from + by, engine::EventSystem::PointerPhase::Ended);
    Frames(30);
  };

  // Mostly sideways with a slight rise, so the direction has to be judged by the larger part of
  // the movement.
  drag({-300, 20});
  EXPECT_EQ(scroller->begun, 1) << "a drag across goes to the home's pages";
  EXPECT_GT(scroller->moved, 0);
  EXPECT_EQ(scroller->ended, 1);
  EXPECT_FLOAT_EQ(grid->anchoredPosition().y, startY) << "and leaves the list where it was";

  // Much further than the list is long, so it must stop at its end rather than follow the pointer.
  drag({10, 2000});
  EXPECT_EQ(scroller->begun, 1) << "a drag along stays with the list";
  // The list can travel by the part of the grid that does not fit in the view.
  const float bottom = startY + grid->rect().height - view->rect().height;
  EXPECT_NEAR(grid->anchoredPosition().y, bottom, 1.0f) << "and scrolls it to its last row, no further";
}

TEST_F(PuzzleScreen, ACollectedPictureOpensLargeWithItsDay) {
  auto c = Chapter(3, "SpuzzleChapter_1", 1);
  // Changed before the screen opens; the chapter is shared with the controls, so they see it as
  // complete.
  for (auto& p : c->spuzzleLevelDataRecords) p.isCom = true;
  c->getTimeDateTime = GameFramework::LocalDateTime::FromCivil(2026, 5, 4);
  auto s = OpenScreen(4);
  ASSERT_NE(s, nullptr);
  const std::string name = Tolvane::LangSource::Get("SpuzzleChapter_1");
  EXPECT_EQ(TextOf(*s, "texPuzzleName"), "\u2014" + name) << "the page title: a dash before the name";
  s->StartLoadRewards();
  Frames(4);
  // One cell for the chapter and one for the placeholder.
  ASSERT_EQ(s->rewardCells.size(), 2u);
  auto* cell = s->rewardCells[0]->gameObject();
  ASSERT_NE(cell, nullptr);
  auto* icon = &cell->transform().Find("imgSpuzzleIcon")->gameObject();
  EXPECT_TRUE(icon->activeSelf()) << "the collected picture shows";
  EXPECT_TRUE(cell->transform().Find("texGetTime")->gameObject().activeSelf()) << "with its day";
  engine::PointerEventData e;
  // The click handlers on the icon are called directly, without a pointer position, so this checks
  // what a click does and not whether the icon can be hit.
  for (auto* h : icon->GetComponents<engine::Component>())
    if (auto* click = dynamic_cast<engine::IPointerClickHandler*>(h)) click->OnPointerClick(e);
  Frames(30);
  auto show = ui->GetUI<Tolvane::UI::MainMenu::SpuzzleShowUI>();
  ASSERT_NE(show, nullptr);
  // Month and day are padded to two digits: 5 and 4 become 05 and 04.
  EXPECT_NE(TextOf(*show, "texGetTiem").find("2026.05.04"), std::string::npos) << TextOf(*show, "texGetTiem");
  EXPECT_EQ(TextOf(*show, "texSpuzzleName"), "\u2014 " + name + " \u2014") << "the large picture's title is framed";
  EXPECT_EQ(show->Get<engine::RawImage>("imgTolvane")->texture(), picture.get());
  TapOutlet(*show, "btnBack");
  Frames(3);
  EXPECT_EQ(ui->GetUI("SpuzzleShowUI"), nullptr);
}

// All pieces but number 5 are won, so winning that one completes the chapter. The second chapter
// gives the screen somewhere else to go, which makes staying on the first a real check.
TEST_F(PuzzleScreen, BackFromTheLastWonPieceItFlashesThenTheFinishedPictureTakesThePage) {
  auto c = Chapter(3, "SpuzzleChapter_1", 1);
  Chapter(3, "SpuzzleChapter_2", 2);
  for (auto& p : c->spuzzleLevelDataRecords) p.isCom = true;
  c->spuzzleLevelDataRecords[5].isCom = false;
  // The level of piece 5 was won: the mode control uncovers it and signals the screen.
  auto* mode = SpuzzleLevelControl::I();
  // ComOneLevel takes no arguments; it uncovers the current piece of the current chapter, so both
  // must be set first.
  mode->curChapterData = c;
  mode->curSPBlockItemIndex = 5;
  mode->ComOneLevel();
  ASSERT_TRUE(c->AllPiecesCom());
  auto& ctrl = LevelPuzzleUICtrl::Instance();
  // The index is handed over through the shared control: set here by the win, used by the screen
  // when it opens and then put back to -1, so that a later opening does not flash again.
  EXPECT_EQ(ctrl.curComLevelBlockIndex, 5);
  EXPECT_TRUE(ctrl.isChapterComBack);
  // The nine pieces need about 18 frames, which leaves the flash under way but not over at frame
  // 24.
  auto s = OpenScreen(24);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(ctrl.curChapterIndex, 1) << "the finished chapter stays current";
  ASSERT_EQ(s->chapterLoaders[0]->sPBlockItems.size(), 9u) << "its pieces are laid once more for the flash";
  EXPECT_EQ(ctrl.curComLevelBlockIndex, -1) << "the flash is played once";
  auto& piece = *s->chapterLoaders[0]->sPBlockItems[5];
  // Still clearly visible at this point, which shows that the fade has not finished.
  EXPECT_GT(piece.Get<engine::RawImage>("imgMaskGray")->color().a, 0.3f) << "the grey flash fades";
  EXPECT_TRUE(s->Get("objCom")->activeSelf());
  EXPECT_FALSE(s->Get("btnStart")->activeSelf());
  // Long enough for the flash to end and the page to change over.
  Frames(80);
  EXPECT_FALSE(piece.transform()->parent()->gameObject().activeSelf()) << "the pieces give way";
  EXPECT_TRUE(s->chapterPageItems[0]->Get("imgSpuzzle")->activeSelf()) << "to the finished picture";
}

#ifdef TOLVANE_WITH_SDL
TEST_F(PuzzleScreen, AThreeByThreeChapterHalfUncovered) {
  Chapter(3, "SpuzzleChapter_1", 1);
  Chapter(7, "SpuzzleChapter_2", 2);
  // Well past the 18 frames that nine pieces take, so the picture is drawn with all of them in
  // place.
  ASSERT_NE(OpenScreen(60), nullptr);
  Shoot("Puzzle_Chapter3x3_zh");
}

// One chapter is complete with its day and one is only half won, so a single picture holds a
// collected cell, a locked one and the placeholder.
TEST_F(PuzzleScreen, TheRewardPanelShowsPicturesLocksAndThePlaceholder) {
  auto done = Chapter(3, "SpuzzleChapter_1", 1);
  for (auto& p : done->spuzzleLevelDataRecords) p.isCom = true;
  done->getTimeDateTime = GameFramework::LocalDateTime::FromCivil(2026, 5, 4);
  Chapter(3, "SpuzzleChapter_2", 2);
  auto s = OpenScreen(4);
  ASSERT_NE(s, nullptr);
  s->StartLoadRewards();
  Frames(10);
  Shoot("Puzzle_Rewards_zh");
}

TEST_F(PuzzleScreen, ASevenBySevenChapterHalfUncovered) {
  Chapter(7, "SpuzzleChapter_6", 6);
  // The 49 pieces take about 98 frames; the rest is margin before the picture is taken.
  ASSERT_NE(OpenScreen(140), nullptr);
  Shoot("Puzzle_Chapter7x7_zh");
}
#endif

}  // namespace
}  // namespace puzzles_test
