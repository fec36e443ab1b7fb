// Level loading and the board's flow: rows and places, the tubes to
// complete, a resumed board, the level check that waits for a returning
// pour, the endless refresh flag, and the solver's pauses over frames.

#include "tests/game/board/BoardFixture.h"

namespace boardtest {
namespace {

class BoardFlowTest : public BoardFixture {};

TEST_F(BoardFlowTest, RowsOfFourAndThreeFillTheirRowsInIndexOrder) {
  SetLevel({4, 3}, 4, {"1/1", "2/2", "5", "#", "", "3/3/3", "4/4"});
  Load();
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(Tube(i).cupItemData.lineIndex, i < 4 ? 0 : 1) << i;
    EXPECT_EQ(Tube(i).itemRect()->parent()->GetChild(i < 4 ? i : i - 4), Tube(i).itemRect()) << i;
  }
  // "5", "#" and "" do not count; the others do.
  EXPECT_EQ(CupCtrl::Instance().levelLoader->curNeedComCups, 4);
  // Places of a row are symmetric about its middle.
  const float mid = area->rect().width / 2.0f;
  EXPECT_NEAR(Tube(0).initPos().x + Tube(3).initPos().x, 2 * mid, 0.01f);
  EXPECT_NEAR(Tube(4).initPos().x + Tube(6).initPos().x, 2 * mid, 0.01f);
  EXPECT_NEAR(Tube(5).initPos().x, mid, 0.01f);
}

TEST_F(BoardFlowTest, ARowOfOneTubeStandsInTheMiddleOfASingleRowArea) {
  SetLevel({1}, 4, {"1/1/1"});
  Load();
  EXPECT_NEAR(Tube(0).initPos().x, area->rect().width / 2.0f, 0.01f);
  auto* row = static_cast<engine::RectTransform*>(Tube(0).itemRect()->parent());
  EXPECT_NEAR(row->anchoredPosition().y, -area->rect().height * 0.5f, 0.01f);
}

TEST_F(BoardFlowTest, AResumedNormalBoardIsNotRotatedAgain) {
  level->mixRotates = true;
  SetLevel({3}, 4, {"1/1", "2/2", "3/3"});
  // A fresh board is rotated by its mode.
  Load();
  EXPECT_EQ(RecordOf(0), (std::vector<int>{2, 2}));
  // The board saved before a detour comes back as it was saved.
  level->haveRecord = true;
  level->savedBoard = {"3_0/3_0/0_0/0_0", "1_0/1_0/0_0/0_0", "2_0/2_0/0_0/0_0"};
  CupCtrl::Instance().levelLoader->lastLevelModel = LevelModelType::LipstickLevel;
  Load();
  EXPECT_EQ(RecordOf(0), (std::vector<int>{3, 3}));
  EXPECT_EQ(RecordOf(1), (std::vector<int>{1, 1}));
  EXPECT_EQ(RecordOf(2), (std::vector<int>{2, 2}));
}

TEST_F(BoardFlowTest, TheLevelCheckWaitsForAPourThatIsStillReturning) {
  SetLevel({3}, 4, {"1/1/1/2", "2/2/2", "1"});
  Load();
  auto& board = CupCtrl::Instance();
  BoardSettings timing = board.settings();
  timing.cupResetPosT = 30.0f;  // the way back takes its full second
  timing.waterOriFlowSp = 20.0f;
  board.SetSettings(timing);
  Tap(0);
  Frames(12);
  Tap(1);
  Frames(12);
  ASSERT_TRUE(Settle());
  Tap(0);
  Frames(12);
  Tap(2);
  // The last pour completes tube 2 while tube 0 is still on its way back.
  bool sawPending = false;
  for (int i = 0; i < 400 && ui->opened.empty(); ++i) {
    Frames(1);
    sawPending = sawPending || board.levelComCheck->pendingCheckCom();
  }
  EXPECT_TRUE(board.levelDataRecoder->levelCom());
  EXPECT_TRUE(sawPending) << "the check found the pour still returning";
  EXPECT_EQ(ui->opened, std::vector<std::string>{"GameSettleUI"});
}

struct EndlessLevel : FakeLevel {
  bool doub = false;
  bool EndlessInModelState() override { return true; }
  bool EndlessCheckIsNeedRefreshDoub() override { return doub; }
};

TEST_F(BoardFlowTest, AnEndlessPourThatFillsItsTargetWithOneColourRecordsItsRefreshKind) {
  auto l = std::make_unique<EndlessLevel>();
  EndlessLevel* endless = l.get();
  endless->pool = &pool;
  endless->uiRoot = level->uiRoot;
  level = endless;
  BoardLevelServices().Install(std::move(l));
  SetLevel({3}, 4, {"3/1/1/0", "1/1/0/0", "2/2/1/0"});
  Load();
  endless->doub = true;
  Tap(2);
  Frames(12);
  Tap(1);  // 1 onto 1/1: not full yet
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(Tube(1).isRefreshDou);
  Tap(0);
  Frames(12);
  Tap(1);  // 1/1 onto 1/1/1: fills it with one colour
  ASSERT_TRUE(Settle());
  ASSERT_EQ(level->records.size(), 2u);
  EXPECT_EQ(level->records[0], "2_1_1_1_0_4_0");
  EXPECT_EQ(level->records[1], "0_1_1_1_0_4_2");
  EXPECT_TRUE(Tube(1).isRefreshDou);
  EXPECT_EQ(Tube(1).recodeIndex, 1);
}

TEST_F(BoardFlowTest, TheSolverPausesAtTheEndOfTheFrameAndANewerRequestAbandonsTheOlder) {
  SetLevel({2}, 4, {"1/1", "#"});
  Load();
  // A board whose search counts thousands of steps before it answers.
  const std::vector<std::vector<int>> slow = {{0}, {0, 1, 1, 0}, {1, 1, 0}, {}, {0, 1, 0, 1, 0}};
  auto first = slow;
  int firstAnswers = 0;
  SortArithmetic::Instance().GetSolution(first, 5, [&](IStep*, bool, int) { ++firstAnswers; }, false);
  ASSERT_TRUE(SortArithmetic::Instance().IsPaused()) << "the search pauses after its first thousand steps";
  const int pausesBefore = SortArithmetic::Instance().pauseCount();
  Frames(1);
  ASSERT_EQ(firstAnswers, 0);
  EXPECT_GT(SortArithmetic::Instance().pauseCount(), pausesBefore) << "resumed at the end of the frame";
  ASSERT_TRUE(SortArithmetic::Instance().IsPaused());
  std::vector<std::vector<int>> easy = {{1, 1, 1}, {1}};
  int easyAnswers = 0;
  bool solved = false;
  SortArithmetic::Instance().GetSolution(easy, 4, [&](IStep*, bool ok, int) {
    ++easyAnswers;
    solved = ok;
  }, false);
  for (int i = 0; i < 5; ++i) Frames(1);
  EXPECT_EQ(easyAnswers, 1);
  EXPECT_TRUE(solved);
  EXPECT_EQ(firstAnswers, 0) << "the abandoned request never answers";
}

}  // namespace
}  // namespace boardtest
