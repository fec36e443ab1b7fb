// The online activity's chapter screen on the shipped layout: one page per
// chapter over the picture area, the flags and arrows at the ends, the level
// a piece stands for counted across the activity, the chapter shown after a
// won level, and start playing only an open level of the chapter shown.

#include <algorithm>

#include "engine/assets/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/puzzles/online/OnlineALevelCtrl.h"
#include "game/meta/puzzles/online/OnlineLevelPuzzleUI.h"
#include "game/meta/puzzles/online/OnlineLevelPuzzleUICtrl.h"
#include "game/meta/puzzles/online/OnlineLevelUI.h"
#include "tests/game/screens/home/HomeStage.h"
#include "tests/support/UiShot.h"

namespace hometest {
namespace {

using Tolvane::ChapterData;
using Tolvane::OnlineALevelCtrl;
using Tolvane::OnlineLevelPuzzleUICtrl;
using Tolvane::UI::MainMenu::OnlineLevelPuzzleUI;

class OnlineChapterScreen : public HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    OnlineLevelPuzzleUI::Register();
    Tolvane::UI::MainMenu::OnlineLevelUI::Register();
    picture = std::make_shared<engine::Texture2D>(240, 240, "online_test");
    // Red grows with x and blue with y, so each part of the picture has its own colours and a
    // misplaced piece can be seen in a screenshot.
    std::vector<engine::Color32> px(240 * 240);
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 240; ++x)
        px[static_cast<size_t>(y) * 240 + x] = {static_cast<std::uint8_t>(x), 120, static_cast<std::uint8_t>(y), 255};
    picture->SetPixels32(px);
    picture->Apply();
    ResetActivity();
  }
  // Both controllers are singletons and outlive a test, so chapters, wins and the chapter shown
  // would leak into the next one. The test that loops over cases also calls this between them.
  void ResetActivity() {
    auto& act = *OnlineALevelCtrl::I();
    act.chapterDatas.clear();
    act.levelIndexsInfo.clear();
    act.curComLevelIndexInfo.clear();
    act.curChapterData.reset();
    act.isComLevelBackUI = false;
    act.SetCurLevelIndex(1);
    OnlineLevelPuzzleUICtrl::Instance().curChapterIndex = 1;
  }
  void TearDown() override {
    // The screens close while the home stage still exists, before the chapters they show are
    // cleared.
    if (ui) ui->CloseAllNow();
    OnlineALevelCtrl::I()->chapterDatas.clear();
    HomeStage::TearDown();
  }
  // A chapter of side x side levels, the first `won` of them won.
  std::shared_ptr<ChapterData> Chapter(int side, int won, const std::string& name) {
    // Each call appends to the activity, so the order of calls fixes the chapter numbers and the
    // level positions.
    auto& act = *OnlineALevelCtrl::I();
    auto c = std::make_shared<ChapterData>(static_cast<int>(act.chapterDatas.size()) + 1);
    c->index = static_cast<int>(act.chapterDatas.size()) + 1;
    c->LevelNum = side * side;
    c->comLevelNum = won;
    c->tolvaneNameKey = name;
    // The picture is handed over directly, so the screen can show the chapter without a download.
    c->SetShowTex(picture);
    for (int k = 0; k < c->LevelNum; ++k) {
      // Ids run on from 100 across all chapters: a first chapter of four gets 100 to 103 and the
      // next starts at 104. No level is shared, so a win counts for one chapter only.
      const Tolvane::LevelCirData l{static_cast<int>(act.levelIndexsInfo.size()) + 100, 0};
      act.levelIndexsInfo.push_back(l);
      if (k < won) act.curComLevelIndexInfo.push_back(l);
    }
    act.chapterDatas.push_back(c);
    return c;
  }
  // Flags and pieces arrive over several frames and the buttons are bound after the body has
  // scaled in. The default of 40 frames waits for that; a small number catches the screen half
  // built.
  std::shared_ptr<OnlineLevelPuzzleUI> Open(int frames = 40) {
    auto s = std::static_pointer_cast<OnlineLevelPuzzleUI>(ui->Open("Tolvane.UI.MainMenu", "OnlineLevelPuzzleUI", {}));
    Frames(frames);
    return s;
  }
  // A missing object and an inactive one both count as not shown.
  static bool Shown(OnlineLevelPuzzleUI& s, const char* name) { return s.Get(name) && s.Get(name)->activeSelf(); }
  static std::string TextOf(OnlineLevelPuzzleUI& s, const char* name) { return s.Get<engine::Text>(name)->text(); }
  static OnlineLevelPuzzleUICtrl& Ctrl() { return OnlineLevelPuzzleUICtrl::Instance(); }
  std::shared_ptr<engine::Texture2D> picture;
};

TEST_F(OnlineChapterScreen, PiecesStandForLevelsAcrossTheActivityAndTheArrowsStopAtTheEnds) {
  // Four, nine and four levels give positions 1 to 4, 5 to 13 and 14 to 17.
  Chapter(2, 4, "Chapter_A");
  Chapter(3, 1, "Chapter_B");
  Chapter(2, 0, "Chapter_C");
  OnlineALevelCtrl::I()->SetCurLevelIndex(6);
  auto s = Open();
  ASSERT_TRUE(s);
  EXPECT_EQ(Ctrl().curChapterIndex, 2) << "the first chapter still open";
  ASSERT_EQ(Ctrl().chapterLoaders.size(), 3u);
  const auto& pieces = Ctrl().chapterLoaders[1]->sPBlockItems;
  ASSERT_EQ(pieces.size(), 9u);
  EXPECT_TRUE(Ctrl().chapterLoaders[0]->sPBlockItems.empty()) << "a complete chapter shows its whole picture";
  // A piece is named by row and column, both from zero: index 5 in a grid three wide is row 1,
  // column 2.
  EXPECT_EQ(pieces[0]->gameObject()->Name(), "00");
  EXPECT_EQ(pieces[5]->gameObject()->Name(), "12");
  EXPECT_EQ(pieces[0]->levelIndex, 5) << "after the four levels of chapter 1";
  EXPECT_FALSE(pieces[0]->IsCanClick()) << "its level is won";
  EXPECT_TRUE(pieces[1]->isSelect) << "the current level's piece";
  EXPECT_EQ(TextOf(*s, "texPro"), "1/9");
  EXPECT_EQ(Ctrl().chapterFlagImgs.size(), 3u);
  EXPECT_TRUE(Shown(*s, "btnPre"));
  EXPECT_TRUE(Shown(*s, "btnNext"));

  // The click passes the position in the whole activity: 8 less the chapter's first position 5 is
  // piece 3.
  Ctrl().chapterLoaders[1]->ClickBlockImg(8);
  EXPECT_EQ(OnlineALevelCtrl::I()->CurLevelIndex(), 8);
  EXPECT_TRUE(pieces[3]->isSelect);
  EXPECT_FALSE(pieces[1]->isSelect);

  Ctrl().ShowNextChapter();
  Frames(2);
  EXPECT_EQ(Ctrl().curChapterIndex, 3);
  EXPECT_FALSE(Shown(*s, "btnNext"));
  Ctrl().ShowNextChapter();
  EXPECT_EQ(Ctrl().curChapterIndex, 3) << "nothing after the last";
  EXPECT_EQ(OnlineALevelCtrl::I()->CurLevelIndex(), 14) << "the level shown moves to the chapter's first open piece";
  // All four levels of chapter 1 are won, so the completed text takes the place of the start
  // button.
  Ctrl().ShowChapter(1);
  EXPECT_FALSE(Shown(*s, "btnPre"));
  EXPECT_TRUE(Shown(*s, "texCom"));
  EXPECT_FALSE(Shown(*s, "btnStart"));
  Ctrl().ShowPreChapter();
  EXPECT_EQ(Ctrl().curChapterIndex, 1) << "nothing before the first";
  // The flag of the chapter shown is opaque and the others are fully transparent, so all three
  // objects stay in place.
  EXPECT_EQ(Ctrl().chapterFlagImgs[0]->color().a, 1.0f);
  EXPECT_EQ(Ctrl().chapterFlagImgs[2]->color().a, 0.0f);
}

TEST_F(OnlineChapterScreen, OneChapterShowsNoFlagsAndNoArrows) {
  Chapter(2, 0, "Chapter_A");
  auto s = Open();
  ASSERT_TRUE(s);
  EXPECT_TRUE(Ctrl().chapterFlagImgs.empty());
  EXPECT_FALSE(Shown(*s, "btnPre"));
  EXPECT_FALSE(Shown(*s, "btnNext"));
  EXPECT_TRUE(Shown(*s, "btnStart"));
  EXPECT_EQ(TextOf(*s, "texPuzzleName"), OnlineLevelPuzzleUICtrl::GetCurChapterName("Chapter_A"));
  // A name with no translation is kept as it is and set between two dashes.
  EXPECT_EQ(OnlineLevelPuzzleUICtrl::GetCurChapterName("Flowers"), "\u2014 Flowers \u2014");
}

// Back from a won level: which chapter shows, with the other chapters open or not.
TEST_F(OnlineChapterScreen, AfterAWonLevelTheChapterJustPlayedShowsUnlessLaterRunsMoveOn) {
  struct Case {
    int otherOpen;
    int shown;
  };
  // With one other chapter open it is chapter 1, before the one played, and chapter 2 still shows.
  // With two, chapter 3 is open as well, and the screen goes to chapter 1, the first open one.
  for (const Case& c : {Case{0, 2}, Case{1, 2}, Case{2, 1}}) {
    SCOPED_TRACE(c.otherOpen);
    ResetActivity();
    Chapter(2, c.otherOpen >= 1 ? 0 : 4, "Chapter_A");
    auto played = Chapter(2, 4, "Chapter_B");
    Chapter(2, c.otherOpen >= 2 ? 0 : 4, "Chapter_C");
    auto& act = *OnlineALevelCtrl::I();
    act.curChapterData = played;
    act.isComLevelBackUI = true;
    auto s = Open(60);
    ASSERT_TRUE(s);
    EXPECT_EQ(Ctrl().curChapterIndex, c.shown);
    // Opening the screen uses the flag up; left set, a later opening would be taken for another
    // return from a won level.
    EXPECT_FALSE(act.isComLevelBackUI);
    if (c.shown == 2) {
      EXPECT_TRUE(Shown(*s, "texCom"));
      EXPECT_TRUE(Ctrl().chapterLoaders[1]->spuzzleImg) << "the whole picture";
    }
    s->CloseSelf();
    Frames(2);
  }
}

TEST_F(OnlineChapterScreen, StartPlaysAnOpenLevelOfTheChapterShownAndClosesBothScreens) {
  Chapter(2, 2, "Chapter_A");
  Chapter(2, 0, "Chapter_B");
  auto& act = *OnlineALevelCtrl::I();
  act.SetCurLevelIndex(1);  // a won level of another chapter
  auto s = Open();
  ASSERT_TRUE(s);
  Ctrl().ShowChapter(2);
  // Set after ShowChapter because that call moves the position itself and would overwrite the
  // stale value.
  act.SetCurLevelIndex(2);  // stale: still won and not in the chapter shown
  s->OnStartClick();
  Frames(5);
  // Chapter 1 holds positions 1 to 4, so 5 is the first open level of chapter 2.
  EXPECT_EQ(act.CurLevelIndex(), 5);
  EXPECT_EQ(act.curChapterData, act.chapterDatas[1]);
  // A level is starting, so the home must not bring up its next pop-up.
  EXPECT_FALSE(s->isShowNextPopUI);
  EXPECT_EQ(ui->GetUI("OnlineLevelPuzzleUI"), nullptr);
  EXPECT_TRUE(Ctrl().chapterLoaders.empty()) << "the views went back with the screen";
  EXPECT_TRUE(Ctrl().chapterFlagImgs.empty());
}

TEST_F(OnlineChapterScreen, ClosingWhileFlagsAndPiecesArriveSendsTheLateOnesBack) {
  Chapter(7, 0, "Chapter_A");
  Chapter(7, 0, "Chapter_B");
  // Two chapters of 49 pieces are far from built after three frames, so the close falls in the
  // middle of their arrival.
  auto s = Open(3);
  ASSERT_TRUE(s);
  TapOutlet(*s, "btnExit");  // not bound before the body scaled in
  s->CloseSelf();
  // Long enough for the late flags and pieces to arrive; they must not be added to the lists the
  // close has emptied.
  Frames(120);
  EXPECT_TRUE(s->isShowNextPopUI) << "closing lets the home show its next pop-up";
  EXPECT_TRUE(Ctrl().chapterLoaders.empty());
  EXPECT_TRUE(Ctrl().chapterFlagImgs.empty());
}

#ifdef TOLVANE_WITH_SDL
TEST_F(OnlineChapterScreen, AHalfWonChapterOnTheShippedLayout) {
  Chapter(3, 4, "Chapter_A");
  Chapter(3, 0, "Chapter_B");
  // Four of nine levels are won, so position 5 is the first open one and its piece is the selected
  // one in the picture.
  OnlineALevelCtrl::I()->SetCurLevelIndex(5);
  auto s = Open(60);
  ASSERT_TRUE(s);
  testsupport::ShootUi(testsupport::ShotPath("online-shots", "OnlineLevelPuzzleUI.png"));
}
#endif

}  // namespace
}  // namespace hometest
