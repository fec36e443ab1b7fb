// The home's mode screens: every-day challenge, endgame picker, trophy
// calendar, championship standings and dragon-year market, each opened from
// the hub by a tap and showing what its feature answers.
#include "tests/game/screens/home/ModeScreenStage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MsgDispatcher.h"
#include "game/level/LevelControl.h"
#include "game/level/modes/EndgameLevelContrl.h"
#include "game/screens/home/ChampionshipProShowUI.h"
#include "game/screens/home/DairlyChallLevelUI.h"
#include "game/screens/home/DragonMarketUI.h"
#include "game/foundation/util/LangSource.h"
#include "game/screens/level/TipUI.h"
#include "game/screens/home/EndgameSelectUI.h"
#include "game/screens/home/EndgameSelectUICtrl.h"
#include "game/screens/home/EveryChallLevelUI.h"
#include "game/screens/home/RaceProShowUICtrl.h"
#include "game/screens/home/TrophyChallUI.h"
#include "game/foundation/pictures/LoadSpriteCtrl.h"
#include "game/screens/home/TrophyChall_insertUICtrl.h"

namespace hometest {
namespace {

using UI::MainMenu::DragonMarketUI;
using UI::MainMenu::EveryChallLevelUI;

// Null for a null object and for one whose transform is not a RectTransform.
engine::RectTransform* RectOf(engine::GameObject* go) {
  return go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
}

// --- number cases ---

TEST(EveryChallNumbers, DateFillAndMarkers) {
  // Month and day are padded to two digits, so 3 becomes "03".
  EXPECT_EQ(EveryChallLevelUI::DateText(2027, 3, 5), "2027.03.05");
  EXPECT_EQ(EveryChallLevelUI::DateText(2027, 12, 31), "2027.12.31");
  // Progress over the last stage, 3/5 = 0.6, held at 1 when it runs over, as with 7/5. A full
  // count without the done flag gives 0, since a new day's challenge has not been played yet. A
  // last stage of 0 gives 0 and no division.
  struct Fill {
    int p, m;
    bool done;
    float fill;
  } fills[] = {{0, 5, false, 0}, {3, 5, false, 0.6f}, {5, 5, true, 1}, {5, 5, false, 0}, {7, 5, true, 1}, {0, 0, false, 0}};
  for (const auto& f : fills)
    EXPECT_FLOAT_EQ(EveryChallLevelUI::ProgressFill(f.p, f.m, f.done), f.fill) << f.p << "/" << f.m << " " << f.done;
  // The marker sits at its share of the width less 32: 500 * 5/5 - 32 = 468 and 500 * 2/5 - 32 =
  // 168. With a last stage of 0 the share counts as 0, which leaves -32.
  EXPECT_FLOAT_EQ(EveryChallLevelUI::MarkerX(500, 5, 5), 468);
  EXPECT_FLOAT_EQ(EveryChallLevelUI::MarkerX(500, 2, 5), 168);
  EXPECT_FLOAT_EQ(EveryChallLevelUI::MarkerX(500, 2, 0), -32);
}

TEST(EndgameScroll, TopRowOrEnd) {
  // 3 cells a row, 2 rows visible (v = 6), 20 levels; rows 100 high, gap 10.
  struct Case {
    int s;
    float y;
  } cases[] = {{1, 0}, {5, 0}, {6, 0}, {7, 220}, {10, 330}, {15, 440}, {16, 800 - 200}, {17, 800 - 200}, {20, 600}};
  // Levels 1 to 6 fit in the first view and need no scrolling. After that the selected row goes to
  // the top at 110 a row: level 7 is in row 2 counted from 0, so 220, and level 15 in row 4, so
  // 440. Levels 16 to 20 fill the last two rows and take the end, 800 - 200 = 600, past which the
  // list would show empty space.
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(EndgameSelectUICtrl::ScrollPosition(c.s, 20, 3, 100, 10, 200, 800), c.y) << "selection " << c.s;
}

TEST(TrophyCalendar, FirstCellMonthsAndPictures) {
  struct First {
    int year, month;
    int y, m, d;  // the first cell's date
  } firsts[] = {
      {2026, 11, 2026, 11, 1},  // starts on a Sunday: its first in the first cell
      {2027, 5, 2027, 4, 25},   // starts on a Saturday: six days of April first
      {2027, 3, 2027, 2, 28},   // a Monday
      {2027, 1, 2026, 12, 27},  // across a year
      {2028, 2, 2028, 1, 30},
  };
  for (const auto& f : firsts) {
    // The grid goes back from the first of the month to the nearest Sunday, day of week 0. 1 March
    // 2027 is a Monday, so it goes back one day to 28 February; a month that starts on a Sunday
    // goes back none.
    const auto d = TrophyChall_insertUICtrl::FirstShowDate(f.year, f.month);
    EXPECT_EQ(DataInfo({d.Year(), d.Month(), d.Day()}), DataInfo({f.y, f.m, f.d})) << f.year << "-" << f.month;
    EXPECT_EQ(d.DayOfWeek(), 0);
  }
  // A day the target month lacks is cut to that month's last: 31 January plus one month is 28
  // February, and 31 March 2028 less one is the 29th in a leap year. The year moves along in both
  // directions.
  struct Page {
    DataInfo from;
    int by;
    DataInfo to;
  } pages[] = {{{2027, 1, 31}, 1, {2027, 2, 28}}, {{2028, 3, 31}, -1, {2028, 2, 29}},
               {{2027, 1, 15}, -1, {2026, 12, 15}}, {{2026, 12, 1}, 1, {2027, 1, 1}}};
  for (const auto& p : pages) EXPECT_EQ(TrophyChall_insertUICtrl::AddMonths(p.from, p.by), p.to);
  // A number above 100 stands for the grey picture of the number less 100, so 103 gives "3_gray".
  // 100 itself is not above the limit and keeps the plain form.
  EXPECT_EQ(TrophyChall_insertUICtrl::TrophyImgPath(3), "Trophy/3.png");
  EXPECT_EQ(TrophyChall_insertUICtrl::TrophyImgPath(103), "Trophy/3_gray.png");
  EXPECT_EQ(TrophyChall_insertUICtrl::TrophyImgPath(100), "Trophy/100.png");
}

TEST(DragonMarketNumbers, RowDatesAndBanner) {
  // Cells plus the gaps between them: 5 * 180 + 4 * 16 = 964. One cell has no gap, and an empty
  // row is 0 wide, not -16.
  EXPECT_FLOAT_EQ(DragonMarketUI::RowWidth(5, 180, 16), 964);
  EXPECT_FLOAT_EQ(DragonMarketUI::RowWidth(1, 180, 16), 180);
  EXPECT_FLOAT_EQ(DragonMarketUI::RowWidth(0, 180, 16), 0);
  // No padding here, unlike the every-day date, and the year is written for the start alone.
  EXPECT_EQ(DragonMarketUI::DateLine(2027, 2, 1, 2, 20), "2027.2.1-2.20");
  EXPECT_TRUE(DragonMarketUI::BannerFits(40, 760, 150, 1280));
  EXPECT_FALSE(DragonMarketUI::BannerFits(40, 1100, 150, 1280));
  // A centred panel that would reach into the banner's band moves up.
  EXPECT_FLOAT_EQ(DragonMarketUI::PanelY(40, 1000, 0, 150, 1280), -(640 - 500 - 150 - 40));
  EXPECT_FLOAT_EQ(DragonMarketUI::PanelY(40, 760, 0, 150, 1280), 0);
}

TEST(ChampionshipRows, NameEntrySplitsAtTheSemicolon) {
  auto d = RaceProShowUICtrl::MakeRecord({"AIName_12;Lina", 7, 2, "frame3", false});
  EXPECT_EQ(d.nameKey, "AIName_12");
  EXPECT_EQ(d.name, "Lina");
  EXPECT_EQ(d.rank, 2);
  EXPECT_FLOAT_EQ(d.proRatio, 7);
  // Without a semicolon the whole entry is the key and the name stays empty; the split must not
  // fail on it.
  auto k = RaceProShowUICtrl::MakeRecord({"Player_Me", 0, 1, "", true});
  EXPECT_EQ(k.nameKey, "Player_Me");
  EXPECT_EQ(k.name, "");
}

// --- screens from the hub ---

class ModeScreens : public ModeScreenStage {};

TEST_F(ModeScreens, EveryDayEntryShowsTodayAndProgressAndStartsTodaysLevelOnce) {
  // The switch, the unlock and the level are set before the hub opens, because OpenFromHub needs
  // the entry to be showing by the time it taps.
  ProcessControl::I()->curProcessData.isOpenNEveryChall = true;
  act->everyChallUnlocked = true;
  cur = max = 12;
  act->everyPro = 2;
  act->rewardStage = {1, 2, 4};
  auto every = OpenFromHub<EveryChallLevelUI>("btnNEveryChallModel");
  ASSERT_NE(every, nullptr);
  EXPECT_EQ(TextOf(*every, "texTime"), "2027.03.05");
  EXPECT_TRUE(every->Get("btnStart")->activeSelf());
  EXPECT_FALSE(every->Get("objAlreadyCom")->activeSelf());
  // Two of the last stage's 4, so half. The last entry of rewardStage is the full length of the
  // bar, not the number of stages.
  EXPECT_FLOAT_EQ(every->Get<engine::Image>("imgProValue")->fillAmount(), 0.5f);
  auto& markers = DarilyChallLevelUICtrl::Instance().levelItems;
  ASSERT_EQ(markers.size(), 3u);
  const float w = RectOf(every->Get("objItems"))->rect().width;
  // The third marker stands for stage 4 of 4, so its share is the whole width and the MarkerX rule
  // leaves w - 32.
  EXPECT_FLOAT_EQ(RectOf(markers[2]->gameObject())->anchoredPosition().x, w - 32);
  // The backdrop never closes this screen.
  TapOutlet(*every, "imgMask");
  Frames(3);
  EXPECT_NE(ui->GetUI<EveryChallLevelUI>(), nullptr);
  auto* start = every->Get<engine::Button>("btnStart");
  // Two presses with no frame between them, as a quick double tap would give. The handler has to
  // block the second one itself, because the screen may still be there; otherwise the day would be
  // entered twice.
  start->onClick.Invoke();
  start->onClick.Invoke();
  EXPECT_EQ(act->everyEntered, 1);
  Frames(3);
  EXPECT_EQ(ui->GetUI<EveryChallLevelUI>(), nullptr);
}

TEST_F(ModeScreens, EveryDayDoneShowsTheSignAndADayChangeBringsTheStartBack) {
  act->everyDone = true;
  act->everyPro = 4;
  act->rewardStage = {2, 4};
  // Opened by name, not through the hub, so no switch or unlock is needed for the entry.
  ui->Open("Tolvane.UI.MainMenu", "EveryChallLevelUI");
  Frames(20);
  auto every = ui->GetUI<EveryChallLevelUI>();
  ASSERT_NE(every, nullptr);
  EXPECT_FALSE(every->Get("btnStart")->activeSelf());
  EXPECT_TRUE(every->Get("objAlreadyCom")->activeSelf());
  EXPECT_FLOAT_EQ(every->Get<engine::Image>("imgProValue")->fillAmount(), 1);
  act->everyDone = false;
  // One second past midnight on the next day. RefreshTimeShow then has to read both the clock and
  // the feature again, since the date, the button and the bar all change.
  GameFramework::LocalClock::SetSource([] { return GameFramework::LocalDateTime::FromCivil(2027, 3, 6, 0, 0, 1); });
  every->RefreshTimeShow();
  EXPECT_EQ(TextOf(*every, "texTime"), "2027.03.06");
  EXPECT_TRUE(every->Get("btnStart")->activeSelf());
  EXPECT_FLOAT_EQ(every->Get<engine::Image>("imgProValue")->fillAmount(), 0);  // last stage, not done today
}

class EndgameScreen : public ModeScreenStage {
 protected:
  void SetUp() override {
    ModeScreenStage::SetUp();
    mode = EndgameLevelContrl::I();
    for (int i = 1; i <= 6; ++i) {
      LevelConfig row;
      row.id = i;
      // Level i needs main level 35 + 5 * i, so level 2 asks for 45, the number the picker's tip
      // shows below. The coins are 10 * i, shown as "+30" for level 3.
      row.unlockLvCon = 35 + 5 * i;
      row.cups = {4, 4};
      row.cupWaterNum = 4;
      row.passCoinNum = 10 * i;
      row.waters = row.waters_endgame = {"1/1/1/1", "2/2/2/2", "#"};
      mode->dicLevel.Add(row);
    }
    LevelControl::I()->RegisterMode(LevelModelType::EndgameLevel, mode);
    // The three lists together give each level its state: 1 is completed, 2 is unlocked and has
    // been started, 3 is unlocked and not started yet, and 4 to 6 are in no list and so locked.
    mode->AlreadyComLevelIndexs() = {1};
    mode->AlreadyUnlockLevelIndexs() = {1, 2, 3};
    mode->UnlockButNotStartIndexs() = {3};
    // The service takes ownership, so the plain pointer is kept for reading the record afterwards.
    auto l = std::make_unique<HeadlessLevelUi>();
    levelUi = l.get();
    LevelUiServices().Install(std::move(l));
    ProcessControl::I()->curProcessData.isOpenEndgameLevelModel = true;
    mode->SetIsAreadyUnlock(true);
    cur = max = 60;
  }
  std::shared_ptr<UI::MainMenu::EndgameSelectUI> OpenPicker() {
    auto pick = OpenFromHub<UI::MainMenu::EndgameSelectUI>("btnEndgameLevelModel");
    // The cells arrive over several frames. The wait ends at six cells or after 200 frames, and it
    // does not fail by itself: the tests check the count before they index the list.
    for (int i = 0; i < 200 && EndgameSelectUICtrl::Instance().levelItems.size() < 6; ++i) Frames(1);
    return pick;
  }
  // Levels count from 1 and the list from 0. It calls the cell's own callback, so a cell outside
  // the visible part can be picked too. The list must already hold that level.
  void Pick(int level) { EndgameSelectUICtrl::Instance().levelItems[static_cast<size_t>(level - 1)]->onClick(level); }
  EndgameLevelContrl* mode = nullptr;
  HeadlessLevelUi* levelUi = nullptr;
};

TEST_F(EndgameScreen, TheGridShowsEachLevelsStateAndAnUnplayedLevelStartsFree) {
  auto pick = OpenPicker();
  ASSERT_NE(pick, nullptr);
  ASSERT_EQ(EndgameSelectUICtrl::Instance().levelItems.size(), 6u);
  EXPECT_EQ(mode->CurSelectLevelIndex(), 2);  // the lowest not completed
  // Level 2 was entered before and left unfinished: the video start.
  EXPECT_TRUE(pick->Get("objStartAD")->activeSelf());
  EXPECT_FALSE(pick->Get("btnStart")->activeSelf());
  EXPECT_EQ(TextOf(*pick, "texUnlockTip"), "通过第45关解锁");
  struct Case {
    int level;
    // Each row allows at most one of the four: a completed level shows its note, an unplayed one
    // the free start, a locked one the lock note.
    bool start, video, com, lock;
  } cases[] = {{1, false, false, true, false}, {3, true, false, false, false}, {5, false, false, false, true}};
  for (const auto& c : cases) {
    Pick(c.level);
    EXPECT_EQ(pick->Get("btnStart")->activeSelf(), c.start) << c.level;
    EXPECT_EQ(pick->Get("objStartAD")->activeSelf(), c.video) << c.level;
    EXPECT_EQ(pick->Get("texComTip")->activeSelf(), c.com) << c.level;
    EXPECT_EQ(pick->Get("texLockTip")->activeSelf(), c.lock) << c.level;
    EXPECT_TRUE(pick->Get("texUnlockTip")->activeSelf());
  }
  // Level 5 is still selected from the last case, so its number has the selected colour although
  // the level is locked.
  auto* cell5 = EndgameSelectUICtrl::Instance().levelItems[4].get();
  EXPECT_EQ(cell5->Get<engine::Graphic>("texIndex")->color(), EndgameSelectUICtrl::selectCol);
  EXPECT_TRUE(cell5->Get("imgLockBg")->activeSelf());
  Pick(3);
  // Starting level 3 takes it off the not-started list. From then on it counts as tried, like
  // level 2, and its next start would ask for the video.
  TapOutlet(*pick, "btnStart");
  Frames(5);
  EXPECT_EQ(mode->CurSelectLevelIndex(), 3);
  EXPECT_TRUE(mode->UnlockButNotStartIndexs().empty());
  EXPECT_NE(std::find(levelUi->open.begin(), levelUi->open.end(), "MainFunUI"), levelUi->open.end());
  EXPECT_EQ(ui->GetUI<UI::MainMenu::EndgameSelectUI>(), nullptr);
  EXPECT_TRUE(EndgameSelectUICtrl::Instance().levelItems.empty());
}

TEST_F(EndgameScreen, EachCellShowsItsStateTileItsCoinsWhileUnlockedAndTheFrameWhereSelected) {
  auto pick = OpenPicker();
  ASSERT_NE(pick, nullptr);
  ASSERT_EQ(EndgameSelectUICtrl::Instance().levelItems.size(), 6u);
  // The coin text is filled in for each state, but objCoin is shown just for the level still to be
  // won. The frame turns on at each selection, yet is fully clear on completed and locked tiles,
  // so its active state alone does not say whether a player sees it.
  struct Case {
    int level;
    const char* tile;
    bool coin;
    const char* coins;
    engine::Color number;  // while another cell is selected
    float frameAlpha;      // once this cell is selected
  } cases[] = {
      {1, "imgComBg", false, "+10", EndgameSelectUICtrl::unlockCol, 0},
      {3, "imgUnlockBg", true, "+30", EndgameSelectUICtrl::unlockCol, 1},
      {5, "imgLockBg", false, "+50", EndgameSelectUICtrl::lockCol, 0},
  };
  auto& cells = EndgameSelectUICtrl::Instance().levelItems;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // Moves the selection off the cell under test first: level 2 when testing level 1, otherwise
    // level 1. The number's colour and the hidden frame can then be read in the unselected state.
    Pick(c.level == 1 ? 2 : 1);
    auto* cell = cells[static_cast<size_t>(c.level - 1)].get();
    for (const char* tile : {"imgComBg", "imgUnlockBg", "imgLockBg"})
      EXPECT_EQ(cell->Get(tile)->activeSelf(), std::string(tile) == c.tile) << tile;
    EXPECT_EQ(cell->Get("objCoin")->activeSelf(), c.coin);
    EXPECT_EQ(cell->Get<engine::Text>("texCoin")->text(), c.coins);
    EXPECT_EQ(cell->Get<engine::Text>("texIndex")->color(), c.number);
    EXPECT_FALSE(cell->Get("imgSelectBg")->activeSelf());
    Pick(c.level);
    engine::GameObject* frame = cell->Get("imgSelectBg");
    EXPECT_TRUE(frame->activeSelf());
    // Selecting moves the frame under the tile that is active for the cell's state. As the first
    // child it is drawn before its siblings and so lies behind them.
    EXPECT_EQ(frame->transform().parent(), &cell->Get(c.tile)->transform());
    EXPECT_EQ(frame->transform().GetSiblingIndex(), 0);
    EXPECT_FLOAT_EQ(frame->GetComponent<engine::Graphic>()->color().a, c.frameAlpha);
    EXPECT_EQ(cell->Get("objCoinEff")->activeSelf(), c.coin);
  }
  // The pooled cells come back with their frame where the layout has it.
  TapOutlet(*pick, "btnExit");
  Frames(30);
  // cells is a reference to the controller's own list, so after the reopening it sees the new
  // cells. The cells went back to the pool with frames that had been moved to other tiles, which
  // is why the frame's parent is checked again.
  pick = OpenPicker();
  ASSERT_EQ(cells.size(), 6u);
  Pick(3);
  engine::GameObject* frame = cells[2]->Get("imgSelectBg");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->transform().parent(), &cells[2]->Get("imgUnlockBg")->transform());
}

TEST_F(EndgameScreen, ATriedLevelStartsAfterAWatchedVideoOnly) {
  auto pick = OpenPicker();
  ASSERT_NE(pick, nullptr);
  // Level 2 is selected on opening and has the video start. A video that is not finished must
  // leave the picker open and count nothing, so the same button can be tried again at once.
  ads->videoResult = false;
  TapOutlet(*pick, "btnStartAD");
  Frames(3);
  EXPECT_NE(ui->GetUI<UI::MainMenu::EndgameSelectUI>(), nullptr);
  EXPECT_EQ(rewards->videos, 0);
  ads->videoResult = true;
  TapOutlet(*pick, "btnStartAD");
  Frames(5);
  EXPECT_EQ(rewards->videos, 1);
  EXPECT_NE(std::find(levelUi->open.begin(), levelUi->open.end(), "MainFunUI"), levelUi->open.end());
  EXPECT_EQ(ui->GetUI<UI::MainMenu::EndgameSelectUI>(), nullptr);
}

TEST_F(EndgameScreen, ClosingWhileCellsArriveStopsAndRecyclesThem) {
  auto home = OpenHub();
  ASSERT_NE(home, nullptr);
  // Set once the hub is up: on opening, the hub itself would start its guide to the entry.
  mode->isInGuiding = true;
  TapOutlet(*home, "btnEndgameLevelModel");
  Frames(20);
  auto pick = ui->GetUI<UI::MainMenu::EndgameSelectUI>();
  ASSERT_NE(pick, nullptr);
  // Opening the picker while the guide runs shows the hand and ends the guide in the same step: it
  // is marked complete and the running flag is cleared, so it does not start again.
  EXPECT_TRUE(pick->Get("imgGuideHand")->activeSelf());
  EXPECT_TRUE(mode->IsComGuide());
  EXPECT_FALSE(mode->isInGuiding);
  const size_t made = EndgameSelectUICtrl::Instance().levelItems.size();
  // Makes sure the close below really happens while cells are still arriving. If the list were
  // built faster, this line would fail first, and the rest would no longer test an interrupted
  // build.
  EXPECT_LT(made, 6u);
  TapOutlet(*pick, "btnExit");
  // Long enough for further cells to arrive if the build were still going; one that did would put
  // an entry back into the emptied list.
  Frames(30);
  EXPECT_EQ(ui->GetUI<UI::MainMenu::EndgameSelectUI>(), nullptr);
  EXPECT_TRUE(EndgameSelectUICtrl::Instance().levelItems.empty());
}

// The calendar with its entry unlocked, at a level where the hub shows it, and with the paths of
// the pictures it asks for kept in order.
class TrophyScreen : public ModeScreenStage {
 protected:
  void SetUp() override {
    ModeScreenStage::SetUp();
    ProcessControl::I()->curProcessData.isOpenTrophyChall_N = true;
    act->trophyUnlocked = true;
    cur = max = 18;
    // Records the path and answers at once with no texture, so a test can check which picture was
    // chosen without loading it.
    TrophyChall_insertUICtrl::Instance().sprites().loadTexture = [this](const std::string& path, auto done) {
      pictures.push_back(path);
      done(nullptr);
    };
  }
  std::vector<std::string> pictures;
  std::shared_ptr<UI::MainMenu::TrophyChallUI> OpenCalendar() {
    auto cal = OpenFromHub<UI::MainMenu::TrophyChallUI>("btnNThropyChallModel");
    // Six weeks of seven days make 42 cells, whatever the month's length. They arrive over several
    // frames, so this waits for the last one, for 60 frames at most.
    for (int i = 0; i < 60 && TrophyChall_insertUICtrl::Instance().dayItems.size() < 42; ++i) Frames(1);
    return cal;
  }
  static DataInfo CellDate(int i) { return TrophyChall_insertUICtrl::Instance().dayItems[static_cast<size_t>(i)]->date; }
};

TEST_F(TrophyScreen, TheMonthGridStartsOnASundayMarksWonDaysAndStartsThePickedDay) {
  act->won = {{2027, 3, 1}, {2027, 3, 2}};
  auto cal = OpenCalendar();
  ASSERT_NE(cal, nullptr);
  auto& ctrl = TrophyChall_insertUICtrl::Instance();
  ASSERT_EQ(ctrl.dayItems.size(), 42u);
  EXPECT_EQ(CellDate(0), DataInfo({2027, 2, 28}));
  // Cell 0 is 28 February, so cell n is n March up to 31, and cell 41 is 41 - 31 = 10 April.
  EXPECT_EQ(CellDate(41), DataInfo({2027, 4, 10}));
  EXPECT_EQ(TextOf(*cal, "texData"), "2027年03月");
  ASSERT_FALSE(pictures.empty());
  EXPECT_EQ(pictures.back(), "Trophy/3.png");
  EXPECT_FALSE(cal->Get("btnNext")->activeSelf());  // the current month
  EXPECT_TRUE(cal->Get("btnPre")->activeSelf());
  // Today is 5 March; the grid's first cell is a February day, seen by no one.
  struct Day {
    int cell;
    bool won, picked, today;
    float alpha;
  } days[] = {{0, false, false, false, 0}, {1, true, false, false, 1}, {2, true, false, false, 1},
              {5, false, true, true, 1},   {6, false, false, false, 1}, {34, false, false, false, 0}};
  for (const auto& d : days) {
    SCOPED_TRACE(d.cell);
    auto* item = ctrl.dayItems[static_cast<size_t>(d.cell)].get();
    EXPECT_EQ(item->Get("imgComFlg")->activeSelf(), d.won);
    EXPECT_EQ(item->Get("imgSelectFlg")->activeSelf(), d.picked);
    EXPECT_EQ(item->Get("imgCurDataFlg")->activeSelf(), d.today);
    EXPECT_FLOAT_EQ(item->Get<engine::Text>("texDay")->color().a, d.alpha);
  }
  EXPECT_EQ(ctrl.dayItems[4]->Get<engine::Text>("texDay")->color(), TrophyChall_insertUICtrl::curMonthCol);
  EXPECT_EQ(ctrl.dayItems[5]->Get<engine::Text>("texDay")->color(), TrophyChall_insertUICtrl::selectCol);
  EXPECT_EQ(ctrl.dayItems[6]->Get<engine::Text>("texDay")->color(), TrophyChall_insertUICtrl::otherMonthCol)
      << "a day to come has its own colour";
  EXPECT_TRUE(cal->Get("btnStart")->activeSelf());
  // A won day hides the start; a day to come cannot be picked.
  TapAt(CenterOf(ctrl.dayItems[2]->gameObject()));
  EXPECT_EQ(ctrl.curSelectDataInfo, DataInfo({2027, 3, 2}));
  EXPECT_FALSE(cal->Get("btnStart")->activeSelf());
  EXPECT_TRUE(cal->Get("objCom")->activeSelf());
  // Cell 20 is 20 March, after the clock's day, so the tap must leave the pick on the 2nd. The
  // pick was moved off today beforehand, so a reset to today would be noticed as well.
  TapAt(CenterOf(ctrl.dayItems[20]->gameObject()));
  EXPECT_EQ(ctrl.curSelectDataInfo, DataInfo({2027, 3, 2}));
  TapAt(CenterOf(ctrl.dayItems[0]->gameObject()));
  EXPECT_EQ(ctrl.curSelectDataInfo, DataInfo({2027, 3, 2})) << "a day of the month before is not played from here";
  // Cell 4 is 4 March, a past day of the current month that is not won. It starts with the plain
  // button, without a video.
  TapAt(CenterOf(ctrl.dayItems[4]->gameObject()));
  TapOutlet(*cal, "btnStart");
  Frames(5);
  EXPECT_EQ(act->trophyEntered, 1);
  EXPECT_EQ(act->enteredDay, DataInfo({2027, 3, 4}));
  EXPECT_TRUE(ctrl.dayItems.empty());
}

TEST_F(TrophyScreen, AfterTheRulesOfTheFirstGuideTheHandPulsesOnTheStartTwoSecondsThenHides) {
  struct Case {
    bool guide, hand;
  } cases[] = {{false, false}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.guide);
    // The flag lives on the shared controller and has to be set before the calendar opens, which
    // reads it once and clears it.
    TrophyChall_insertUICtrl::Instance().isOpenBtnGuide = c.guide;
    auto cal = OpenCalendar();
    ASSERT_NE(cal, nullptr);
    EXPECT_EQ(cal->Get("imgGuideHand")->activeSelf(), c.hand);
    EXPECT_EQ(cal->guideShown(), c.hand);
    EXPECT_FALSE(TrophyChall_insertUICtrl::Instance().isOpenBtnGuide) << "the guide is asked for once";
    // Four pulses take 4 * 30 = 120 frames, so 140 is past the end of the hand's time.
    Frames(140);  // four half-second pulses
    EXPECT_FALSE(cal->Get("imgGuideHand")->activeSelf());
    EXPECT_FALSE(cal->guideShown());
    // Closes the calendar before the next case, so that the second round builds it again and reads
    // the new flag.
    ui->CloseForName("TrophyChallUI");
    Frames(5);
  }
}

TEST_F(TrophyScreen, PagingBackShowsTheOlderMonthAndItsDaysNeedAVideo) {
  auto cal = OpenCalendar();
  ASSERT_NE(cal, nullptr);
  TapOutlet(*cal, "btnPre");
  auto& ctrl = TrophyChall_insertUICtrl::Instance();
  EXPECT_EQ(TextOf(*cal, "texData"), "2027年02月");
  // 1 February 2027 is a Monday, so the grid starts one day earlier, on 31 January. The pick moves
  // to the first of the new month, because the old day belongs to the month just left.
  EXPECT_EQ(CellDate(0), DataInfo({2027, 1, 31}));
  EXPECT_EQ(ctrl.curSelectDataInfo, DataInfo({2027, 2, 1}));
  EXPECT_TRUE(cal->Get("btnNext")->activeSelf());
  EXPECT_FALSE(cal->Get("btnStart")->activeSelf());
  EXPECT_TRUE(cal->Get("btnStartAD")->activeSelf());
  // Three more steps go through January and December to November 2026, the fake's minMonth. There
  // the back button goes away, which is what keeps the paging inside the range.
  for (int i = 0; i < 3; ++i) TapOutlet(*cal, "btnPre");
  EXPECT_EQ(TextOf(*cal, "texData"), "2026年11月");
  EXPECT_TRUE(ctrl.IsMinMonth());
  EXPECT_FALSE(cal->Get("btnPre")->activeSelf());
  TapOutlet(*cal, "btnStartAD");
  Frames(5);
  EXPECT_EQ(rewards->videos, 0);  // the full-screen calendar counts no video; the inserted one does
  EXPECT_EQ(act->enteredDay, DataInfo({2026, 11, 1}));
}

TEST_F(ModeScreens, ChampionshipRowsByRankCountdownAndRules) {
  ProcessControl::I()->curProcessData.isOpenChampionship = true;
  cur = max = 20;
  // Given out of rank order on purpose: the rows keep the order of this list, and the rank alone
  // decides the height. Rank 1 sits at 0 and rank 3 two gaps down.
  act->joints = {{"Player_Me;", 3, 2, "", true}, {"AIName_1;Mia", 5, 1, "", false}, {"AIName_2;Leo", 1, 3, "", false}};
  auto champ = OpenFromHub<UI::MainMenu::ChampionshipProShowUI>("btnChampionship");
  ASSERT_NE(champ, nullptr);
  Frames(10);
  auto& rows = RaceProShowUICtrl::Instance().rows;
  ASSERT_EQ(rows.size(), 3u);
  for (const auto& r : rows)
    EXPECT_FLOAT_EQ(RectOf(r->gameObject())->anchoredPosition().y, -(r->data.rank - 1) * RaceProShowUICtrl::kRowGap);
  // The player's entry has a key and nothing after the semicolon, so the row shows the text for
  // the key. The other rows show the name that follows it.
  EXPECT_EQ(rows[0]->Get<engine::Text>("texName")->text(), "我");
  EXPECT_EQ(rows[1]->Get<engine::Text>("texName")->text(), "Mia");
  EXPECT_EQ(TextOf(*champ, "texTime"), "03时 00分");
  EXPECT_TRUE(champ->buttonsBound());
  TapOutlet(*champ, "btnDescri");
  EXPECT_TRUE(champ->Get("objDescrib")->activeSelf());
  // With the rules open, a tap on the backdrop closes the rules and leaves the screen. The frames
  // after it give a wrong close time to happen.
  champ->OnMaskClick();
  EXPECT_FALSE(champ->Get("objDescrib")->activeSelf());
  Frames(3);
  EXPECT_NE(ui->GetUI<UI::MainMenu::ChampionshipProShowUI>(), nullptr);
  // Ticks while the feature is off change nothing; the last tick closes.
  act->champOn = false;
  act->champTime = 0;
  GameFramework::MsgDispatcher::SendMessage("RefreshChampionTShow");
  EXPECT_EQ(TextOf(*champ, "texTime"), "03时 00分");
  act->champOn = true;
  // The same tick with the feature on finds 0 seconds left and closes the screen, which also
  // empties the controller's rows.
  GameFramework::MsgDispatcher::SendMessage("RefreshChampionTShow");
  Frames(5);
  EXPECT_EQ(ui->GetUI<UI::MainMenu::ChampionshipProShowUI>(), nullptr);
  EXPECT_TRUE(rows.empty());
}

TEST_F(ModeScreens, DragonMarketLinesUpItsRewardsAndExchangesCoins) {
  act->dragonInAct = true;
  cur = max = 3;
  act->rewards = {11, 12, 13, 14, 15};
  act->gold = 150;
  act->owned = {12};
  auto market = OpenFromHub<DragonMarketUI>("btnDragonMarket");
  ASSERT_NE(market, nullptr);
  Frames(10);
  EXPECT_EQ(TextOf(*market, "texCoinNum"), "150");
  EXPECT_EQ(TextOf(*market, "texData"), "完成关卡收集金币兑换奖励2027.2.1-2.20");
  // Five cells of 180 with gaps of 16, the RowWidth case from above, so the middle part is exactly
  // as wide as its rewards.
  EXPECT_FLOAT_EQ(RectOf(market->Get("objMid"))->rect().width, 964);
  ASSERT_EQ(market->rewardItems.size(), 5u);
  // Each cell starts 180 + 16 = 196 after the one before it.
  const float xs[] = {0, 196, 392, 588, 784};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(RectOf(market->rewardItems[i]->gameObject())->anchoredPosition().x, xs[i]);
    EXPECT_EQ(market->rewardItems[i]->rewardId, act->rewards[i]);
  }
  EXPECT_TRUE(market->rewardItems[1]->Get("objAlreadyGet")->activeSelf());
  EXPECT_FALSE(market->rewardItems[1]->Get("btnGet")->activeSelf());
  EXPECT_FALSE(market->rewardItems[0]->Get("objAlreadyGet")->activeSelf());
  // The balance over the price. It is green because 150 covers 100; the cells left to buy turn red
  // once 50 remains.
  EXPECT_EQ(market->rewardItems[0]->Get<engine::Text>("texUnlockGCoin")->text(), "<color=\"#5AB775\">150</color>/100");
  // The hub stays open below the market, so its dot must follow a purchase made there without
  // being opened again.
  auto home = HomeMenuUICtrl::Instance().homeMenuUI();
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(home->Get("objDragonMarhetRP")->activeSelf()) << "the hub's dot: a reward can be bought";
  // Costs 100 of the 150. That leaves 50, below the price, so the coin text, the dot and this
  // cell's sign all have to change in the same call, with no frame in between.
  market->rewardItems[0]->Get<engine::Button>("btnGet")->onClick.Invoke();
  EXPECT_EQ(TextOf(*market, "texCoinNum"), "50");
  EXPECT_FALSE(home->Get("objDragonMarhetRP")->activeSelf()) << "the dot follows the coins left";
  EXPECT_TRUE(market->rewardItems[0]->Get("objAlreadyGet")->activeSelf());
  // Too few coins: the balance in red, and a tap only says so.
  EXPECT_EQ(market->rewardItems[2]->Get<engine::Text>("texUnlockGCoin")->text(), "<color=\"#FE6D4B\">50</color>/100");
  // No tip may be open before the tap, or the check after it could pass on one left by the
  // exchange.
  EXPECT_EQ(ui->GetUI<UI::MainMenu::TipUI>(), nullptr);
  market->rewardItems[2]->Get<engine::Button>("btnGet")->onClick.Invoke();
  Frames(2);
  EXPECT_NE(ui->GetUI<UI::MainMenu::TipUI>(), nullptr);
  EXPECT_FALSE(market->rewardItems[2]->Get("objAlreadyGet")->activeSelf());
  TapOutlet(*market, "btnGotoGet");
  Frames(5);
  EXPECT_EQ(ui->GetUI<DragonMarketUI>(), nullptr);
  EXPECT_TRUE(market->rewardItems.empty());
}

// Each reward shows its own skin: tubes and backgrounds by their page icon,
// avatars and frames by their picture name, each with the name of its kind.
TEST_F(ModeScreens, DragonMarketCellsShowTheirSkinsPictureAndName) {
  act->dragonInAct = true;
  cur = max = 3;
  // The hundreds give the kind and the rest the number within it: 207 is background 7 and 107 is
  // tube 7, which ask for the icons {1, 7} and {0, 7}. 313 and 409 are a frame and an avatar and
  // ask for no page icon, so two requests are expected for four cells.
  act->rewards = {207, 107, 313, 409};
  auto market = OpenFromHub<DragonMarketUI>("btnDragonMarket");
  ASSERT_NE(market, nullptr);
  Frames(10);
  ASSERT_EQ(market->rewardItems.size(), 4u);
  EXPECT_EQ(skins->iconAsks, (std::vector<std::pair<int, int>>{{1, 7}, {0, 7}}));
  const char* names[] = {"DragonMarket_RewardBg", "DragonMarket_RewardCup", "DragonMarket_RewardHF", "DragonMarket_RewardH"};
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(market->rewardItems[i]->Get<engine::Text>("texName")->text(), LangSource::Get(names[i])) << i;
}

TEST_F(ModeScreens, TheDragonEntryStaysHiddenOutsideTheActivity) {
  // Level 30 is well past the level 3 at which the entry opens in the tests above, so it is the
  // missing activity that hides it, not the level.
  cur = max = 30;
  auto home = OpenHub();
  ASSERT_NE(home, nullptr);
  EXPECT_FALSE(home->Get("btnDragonMarket")->activeSelf());
}

}  // namespace
}  // namespace hometest
