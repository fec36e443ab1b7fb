/*
 * Follows the chapter collection from unlock to reward: passing a level opens chapters and binds
 * their pieces to levels, wins uncover the pieces, and the last win moves the chapter to the
 * collected list. The fixture swaps in a recording pop-up queue, selects the flow in which the
 * collection runs and can restart the control from its saved records. The control and the window
 * share singleton state, so both are renewed on each start. The plain LevelPuzzleUICtrl tests need
 * no fixture, as they work on page flags and sorting alone.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/LocalClock.h"
#include "framework/settings/AppSetting.h"
#include "game/meta/puzzles/collection/SpuzzleLevelControl.h"
#include "game/meta/puzzles/views/LevelPuzzleUICtrl.h"
#include "game/screens/home/NHomeMenuUICtrl.h"
#include "tests/game/meta/puzzles/PuzzleTestSupport.h"

namespace puzzles_test {
namespace {

using GameFramework::LocalDateTime;

// The ball home's pop-up queue as the level hub reaches it.
struct BallHomeQueue final : ClassicHomeQueue {
  // Keeps each request in order so that tests can count them; nothing is displayed.
  std::vector<PopUIType> ballHome;
  void AddInPopUI_NHome(PopUIType type) override { ballHome.push_back(type); }
};

class SpuzzleTest : public PuzzleTest {
 protected:
  // The queue and the flow have to be in place before the control starts, because StartCollection
  // runs its set-up at once.
  void SetUp() override {
    PuzzleTest::SetUp();
    auto q = std::make_unique<BallHomeQueue>();
    // The raw pointer is taken before the move, as the service owns the queue afterwards and the
    // tests still need to look into it.
    queue = q.get();
    LevelHomeServices().Install(std::move(q));
    GameFramework::AppSetting::SetProcessFlow(NHomeMenuUICtrl::kOwnFlow);
    RegisterSpuzzleLevelControl();
    StartCollection();
  }
  // The clock source and the process flow are global, so both are put back or they would leak into
  // later tests.
  void TearDown() override {
    GameFramework::LocalClock::SetSource({});
    PuzzleTest::TearDown();
    GameFramework::AppSetting::SetProcessFlow(0);
  }
  // A new process: the records are read again and the control starts.
  void StartCollection() {
    // The window singleton is overwritten too, or chapters listed before the restart would still
    // be there. The picture loader is replaced ahead of OnInit, so that no load started by the
    // set-up reaches a real one.
    Restart();
    SpuzzleLevelControl::ResetInstance();
    LevelPuzzleUICtrl::Instance() = LevelPuzzleUICtrl{};
    NoPictures(ctrl().Pictures());
    ctrl().OnInit();
  }
  void SaveAll() { GameFramework::DataManagerPool::Instance().SaveData(); }
  // The main line has just passed level `passed`.
  void Pass(int passed) {
    // The hub's index is the level to play next, so having passed 25 means an index of 26.
    hub().SetCurLevelIndex(passed + 1);
    ctrl().CheckTolvaneUnlock();
  }
  int QueuedStart() const {
    const auto& q = queue->ballHome;
    return static_cast<int>(std::count(q.begin(), q.end(), static_cast<PopUIType>(SpuzzleLevelControl::kStartPopUI)));
  }
  // Not owned; valid only while the installed service keeps this queue.
  BallHomeQueue* queue = nullptr;
  // Wins every covered piece of the current chapter, in order.
  void WinAll() {
    while (ctrl().curChapterData && !ctrl().curChapterData->AllPiecesCom()) ctrl().ComOneLevel();
  }
  // Looks the instance up on each call, because ResetInstance would leave a stored reference
  // dangling.
  SpuzzleLevelControl& ctrl() { return *SpuzzleLevelControl::I(); }
};

TEST_F(SpuzzleTest, PassingTheUnlockLevelOpensItsChaptersBindsTheirPiecesAndQueuesThePopUpOnce) {
  Pass(24);
  EXPECT_TRUE(ctrl().unlockChapters.empty()) << "level 25 is the unlock level";
  Pass(25);
  ASSERT_EQ(ctrl().unlockChapters.size(), 2u);
  const auto& first = *ctrl().unlockChapters[0];
  const auto& second = *ctrl().unlockChapters[1];
  EXPECT_EQ(first.acticityNameKey, "SpuzzleAct_1");
  EXPECT_EQ(first.showActivityNum, 2);
  EXPECT_EQ(first.spuzzleLevelDataRecords.size(), 4u);
  EXPECT_EQ(second.spuzzleLevelDataRecords.size(), 9u);
  // Numbers run on across chapters: four pieces take 1 to 4, the next nine take 5 to 13, and 14 is
  // the next one free.
  EXPECT_EQ(first.reportLevelIndex, (std::vector<int>{1, 2, 3, 4})) << "a fresh record hands out 1 onward";
  EXPECT_EQ(second.reportLevelIndex.front(), 5);
  EXPECT_EQ(second.reportLevelIndex.back(), 13);
  EXPECT_EQ(ctrl().CurReportMaxLevelInex(), 14);
  for (const auto& piece : second.spuzzleLevelDataRecords) {
    const LevelConfig* l = ctrl().dicLevel.Find(piece.realIndex);
    ASSERT_NE(l, nullptr) << piece.realIndex;
    EXPECT_TRUE(l->levelDiffId >= 1 && l->levelDiffId <= 3);
  }
  EXPECT_EQ(LevelPuzzleUICtrl::Instance().curNeedShowChapterDatas.size(), 2u);
  ASSERT_NE(ctrl().curUnlockConfig, nullptr);
  EXPECT_EQ(QueuedStart(), 1);
  Pass(25);
  EXPECT_EQ(ctrl().unlockChapters.size(), 2u) << "a second pass of the same level unlocks nothing";
  EXPECT_EQ(QueuedStart(), 1);
}

TEST_F(SpuzzleTest, UnlockedChaptersSurviveARestartWithTheirBindings) {
  Pass(25);
  // A copy and not a reference, since the restart below replaces the control and its chapters.
  const auto before = *ctrl().unlockChapters[1];
  SaveAll();
  StartCollection();
  ASSERT_EQ(ctrl().unlockChapters.size(), 2u);
  const auto& after = *ctrl().unlockChapters[1];
  EXPECT_EQ(after.tolvaneNameKey, before.tolvaneNameKey);
  EXPECT_EQ(after.reportLevelIndex, before.reportLevelIndex);
  ASSERT_EQ(after.spuzzleLevelDataRecords.size(), before.spuzzleLevelDataRecords.size());
  for (size_t i = 0; i < after.spuzzleLevelDataRecords.size(); ++i) {
    EXPECT_EQ(after.spuzzleLevelDataRecords[i].realIndex, before.spuzzleLevelDataRecords[i].realIndex);
    EXPECT_EQ(after.spuzzleLevelDataRecords[i].cirParam, before.spuzzleLevelDataRecords[i].cirParam);
  }
  // The next free number is restored as well; starting at 1 again would give new pieces numbers
  // already in use.
  EXPECT_EQ(ctrl().CurReportMaxLevelInex(), 14);
  EXPECT_EQ(LevelPuzzleUICtrl::Instance().curNeedShowChapterDatas.size(), 2u);
}

TEST_F(SpuzzleTest, OnTheClassicHomeNothingUnlocksAndNothingIsWritten) {
  GameFramework::AppSetting::SetProcessFlow(0);
  // The control was started under the other flow in SetUp, so it has to start again to run wholly
  // under this one.
  StartCollection();
  Pass(25);
  EXPECT_TRUE(ctrl().unlockChapters.empty());
  EXPECT_EQ(QueuedStart(), 0);
  SaveAll();
  EXPECT_EQ(ReadSaved("SpuzzleLevelManager"), "");
}

TEST_F(SpuzzleTest, APieceWinUncoversItAndTheLastWinCollectsTheChapterWithItsDate) {
  // A fixed clock lets the collection date be compared exactly, also after the restart.
  GameFramework::LocalClock::SetSource([] { return LocalDateTime::FromCivil(2026, 5, 4, 10, 30); });
  Pass(25);
  ctrl().curChapterData = ctrl().unlockChapters[1];
  auto chapter = ctrl().curChapterData;
  // Piece 4 is won out of turn, so that the step back to piece 0 shows a search from the start and
  // not a plain increment.
  ctrl().curSPBlockItemIndex = 4;
  ctrl().ComOneLevel();
  EXPECT_TRUE(chapter->spuzzleLevelDataRecords[4].isCom);
  EXPECT_EQ(LevelPuzzleUICtrl::Instance().curComLevelBlockIndex, 4);
  EXPECT_EQ(ctrl().curSPBlockItemIndex, 0) << "the first covered piece is next";
  WinAll();
  EXPECT_EQ(ctrl().curSPBlockItemIndex, 0);
  ASSERT_EQ(ctrl().getChapters.size(), 1u);
  EXPECT_EQ(ctrl().getChapters[0], chapter);
  EXPECT_EQ(ctrl().unlockChapters.size(), 1u);
  EXPECT_EQ(chapter->getTimeDateTime, LocalDateTime::FromCivil(2026, 5, 4, 10, 30));
  EXPECT_TRUE(LevelPuzzleUICtrl::Instance().isChapterComBack);
  EXPECT_EQ(ctrl().CurGetSpuzzleNum(), 1);
  SaveAll();
  // The control is created anew without OnInit here, so no chapter lists have been filled and the
  // count has to come from the stored lines.
  SpuzzleLevelControl::ResetInstance();
  EXPECT_EQ(ctrl().CurGetSpuzzleNum(), 1) << "before its set-up the control counts the saved lines";
  StartCollection();
  ASSERT_EQ(ctrl().getChapters.size(), 1u);
  EXPECT_EQ(ctrl().getChapters[0]->getTimeDateTime, LocalDateTime::FromCivil(2026, 5, 4, 10, 30));
  EXPECT_EQ(ctrl().CurGetSpuzzleNum(), 1);
}

TEST_F(SpuzzleTest, TheCurrentPiecePicksTheLevelItsReportNumberAndItsRotation) {
  Pass(25);
  ctrl().curChapterData = ctrl().unlockChapters[1];
  auto& piece = ctrl().curChapterData->spuzzleLevelDataRecords[2];
  ctrl().curSPBlockItemIndex = 2;
  piece.cirParam = 2;
  ASSERT_NE(ctrl().GetModelLevelConfig(), nullptr);
  EXPECT_EQ(ctrl().GetModelLevelConfig()->id, piece.realIndex);
  // The second chapter's report numbers start at 5, so its piece at index 2 has number 7, which is
  // added to 720000.
  EXPECT_EQ(ctrl().GetLevelReportIndex(), 720000 + 7);
  ctrl().RefreshCirMixParam();
  EXPECT_EQ(ctrl().curCirMixParam, 2);
  piece.realIndex = 99999;
  ASSERT_NE(ctrl().GetModelLevelConfig(), nullptr);
  EXPECT_EQ(ctrl().GetModelLevelConfig()->id, 1) << "a level gone from the table plays level 1";
}

TEST_F(SpuzzleTest, EnteringTheModePlaysThePieceLevelOnTheHub) {
  Pass(25);
  ctrl().curChapterData = ctrl().unlockChapters[0];
  ctrl().curSPBlockItemIndex = 1;
  ctrl().EnterModel();
  EXPECT_EQ(hub().CurLevelModelType(), LevelModelType::SpuzzleLevel);
  ASSERT_NE(hub().curLevelConfig, nullptr);
  EXPECT_EQ(hub().curLevelConfig->id, ctrl().unlockChapters[0]->spuzzleLevelDataRecords[1].realIndex);
  EXPECT_EQ(hub().CurModelLevelIndex(), 720000 + 2);
}

TEST_F(SpuzzleTest, AWonPieceOutOfTheChapterUncoversNothing) {
  Pass(25);
  ctrl().curChapterData = ctrl().unlockChapters[0];
  // The first chapter has four pieces, indices 0 to 3, so 9 points at none of them.
  ctrl().curSPBlockItemIndex = 9;
  ctrl().ComOneLevel();
  for (const auto& p : ctrl().unlockChapters[0]->spuzzleLevelDataRecords) EXPECT_FALSE(p.isCom);
  EXPECT_TRUE(ctrl().getChapters.empty());
}

TEST(LevelPuzzleUICtrl, TheFlagsShowAWindowOfAtMostFiveChapters) {
  // The current chapter sits in the middle with two on either side, and the window shifts at the
  // ends: 4 of 8 gives 2 to 6, 2 of 8 gives 1 to 5 and 7 of 8 gives 4 to 8. A lone chapter gets no
  // flags.
  struct Case {
    int chapters, current;
    std::vector<int> flags;
  } cases[] = {
      {8, 6, {4, 5, 6, 7, 8}}, {8, 7, {4, 5, 6, 7, 8}}, {8, 8, {4, 5, 6, 7, 8}}, {8, 2, {1, 2, 3, 4, 5}},
      {8, 4, {2, 3, 4, 5, 6}}, {3, 2, {1, 2, 3}},       {1, 1, {}},
  };
  for (const auto& c : cases) {
    LevelPuzzleUICtrl ui;
    for (int i = 0; i < c.chapters; ++i) ui.curNeedShowChapterDatas.push_back(std::make_shared<ChapterData_S>());
    ui.curChapterIndex = c.current;
    EXPECT_EQ(ui.FlagChapterNums(), c.flags) << c.chapters << " chapters, current " << c.current;
  }
}

TEST(LevelPuzzleUICtrl, RewardsSortNewestFirstOrByNumberWithThePlaceholderLast) {
  auto chapter = [](int number, int day) {
    auto c = std::make_shared<ChapterData_S>();
    c->spuzzleIndex = number;
    // Day 0 gives the earliest date, which puts such a chapter behind the dated ones when sorting
    // newest first.
    c->getTimeDateTime = day ? LocalDateTime::FromCivil(2026, 1, day) : LocalDateTime::FromCivil(1, 1, 1);
    return c;
  };
  auto placeholder = std::make_shared<ChapterData_S>();
  placeholder->isEmpty = true;
  auto numbers = [](const std::vector<SpuzzleChapterPtr>& v) {
    std::vector<int> out;
    for (const auto& c : v) out.push_back(c->isEmpty ? -1 : c->spuzzleIndex);
    return out;
  };
  const std::vector<SpuzzleChapterPtr> cells = {chapter(3, 5), chapter(1, 9), chapter(4, 5), chapter(6, 0),
                                                chapter(2, 0), placeholder};
  auto byDate = cells;
  LevelPuzzleUICtrl::SortRewardByTime(byDate, true);
  // Chapter 1 has the latest day, 3 and 4 share day 5 and 2 and 6 share the earliest date. Equal
  // dates fall back to the lower number, whatever the order of the input.
  EXPECT_EQ(numbers(byDate), (std::vector<int>{1, 3, 4, 2, 6, -1}));
  auto byNumber = cells;
  LevelPuzzleUICtrl::SortRewardByTime(byNumber, false);
  EXPECT_EQ(numbers(byNumber), (std::vector<int>{1, 2, 3, 4, 6, -1}));
}

TEST_F(SpuzzleTest, ThePagesStartAtTheFirstChapterWithACoveredPieceOrTheNewestAfterAnUnlock) {
  Pass(25);
  auto& ui = LevelPuzzleUICtrl::Instance();
  ctrl().curChapterData = ctrl().unlockChapters[0];
  WinAll();
  ctrl().curChapterData = nullptr;
  ui.isChapterComBack = false;
  ui.ChooseCurChapter();
  EXPECT_EQ(ui.curChapterIndex, 2) << "chapter 1 is finished";
  // The finished chapter has left unlockChapters, so index 0 is now the former second one. The
  // window's own list still holds both, hence page 2, counted from 1.
  EXPECT_EQ(ctrl().curChapterData, ctrl().unlockChapters[0]);
  // With this flag up the newest chapter is chosen whatever page was open. Choosing also lowers
  // the flag, so the jump happens once.
  ui.isUnlockBack = true;
  ui.curChapterIndex = 1;
  ui.ChooseCurChapter();
  EXPECT_EQ(ui.curChapterIndex, 2);
  EXPECT_EQ(ctrl().curSPBlockItemIndex, 0);
  EXPECT_FALSE(ui.isUnlockBack);
}

}  // namespace
}  // namespace puzzles_test
