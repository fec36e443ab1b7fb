/*
 * Drives the pausing solver with small hand-made boards and checks its answer, the state it leaves
 * the board in and the way it handles requests. Most tests start a request with GetSolution or
 * RunToEnd, let frame ends pass, then look at the callback's values and the counters. Boards are
 * passed by reference and poured in place, so tests that compare afterwards take a copy first.
 * Where a scheduler is set, it collects the resumes in a list and the test itself decides when a
 * frame ends.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <functional>

#include "tests/game/board/core/SolverHarness.h"

namespace {

using Board = std::vector<std::vector<int>>;
using boardtest::RunToEnd;
using Tolvane::SortArithmetic;

// With nothing to pour, the callback still has to run once, with success, a null step and depth 0.
TEST(SortArithmetic, SolvedBoardAnswersAtOnceWithoutStep) {
  SortArithmetic solver;
  Board board{{1, 1, 1, 1}, {}, {2, 2, 2, 2}};
  const auto answer = RunToEnd(solver, board, 4, false);
  EXPECT_EQ(answer.calls, 1);
  EXPECT_TRUE(answer.solved);
  EXPECT_TRUE(answer.stepNull);
  EXPECT_EQ(answer.depth, 0);
}

TEST(SortArithmetic, BoardWithoutPourAnswersNoSolutionWithNullStep) {
  SortArithmetic solver;
  // Full mixed tubes, nowhere to pour.
  Board board{{1, 2, 1, 2}, {2, 1, 2, 1}};
  const Board before = board;
  const auto answer = RunToEnd(solver, board, 4, false);
  EXPECT_EQ(answer.calls, 1);
  EXPECT_FALSE(answer.solved);
  EXPECT_TRUE(answer.stepNull);
  EXPECT_EQ(board, before);
}

// Three layers each of 1 and 2 cannot fill a tube of four. The step is not null because pours were
// tried, which sets this result apart from a board without any pour.
TEST(SortArithmetic, ExhaustedSearchReportsLastFirstPourAndRestoresBoard) {
  SortArithmetic solver;
  // Colour totals that cannot fill tubes: pours exist, a way does not.
  Board board{{1, 2, 1}, {2, 1, 2}, {}};
  const Board before = board;
  const auto answer = RunToEnd(solver, board, 4, false);
  EXPECT_FALSE(answer.solved);
  EXPECT_FALSE(answer.stepNull);
  EXPECT_EQ(board, before);
}

TEST(SortArithmetic, FoundSolutionGivesFirstPourDepthAndLeavesBoardSolved) {
  SortArithmetic solver;
  Board board{{2, 2, 1, 1}, {1, 1, 2, 2}, {}};
  const auto answer = RunToEnd(solver, board, 4, false);
  ASSERT_TRUE(answer.solved);
  // One way in three pours: the 1s of tube 0 go into the empty tube, the 2s of tube 1 go onto tube
  // 0, and the 1s left in tube 1 join the others.
  EXPECT_EQ(answer.depth, 3);
  // Tube 1's top ranks first as a source (its colour totals sum higher); the empty tube is the only target.
  EXPECT_EQ(answer.to, 2);
  for (const auto& tube : board) {
    if (tube.empty()) continue;
    // The search pours on the caller's board and does not undo a found way, so the solved tubes
    // can be read here.
    EXPECT_EQ(tube.size(), 4u);
    EXPECT_EQ(std::count(tube.begin(), tube.end(), tube[0]), 4);
  }
}

// Two-tube boards whose only possible pours show the search's pour test.
struct PourCase {
  const char* name;
  Board board;
  bool tap;
  bool solved;
  // True when no pour was possible at all; from and to are then fillers that the test does not
  // compare.
  bool stepNull;
  int from;  // the first pour found, or the last first pour tried
  int to;
  int depth;
};
void PrintTo(const PourCase& c, std::ostream* os) { *os << c.name; }

class SortArithmeticPourTest : public ::testing::TestWithParam<PourCase> {};

TEST_P(SortArithmeticPourTest, Answer) {
  const auto& c = GetParam();
  // A working copy, as the row's own board is needed for the comparison after an unsolved search.
  Board board = c.board;
  SortArithmetic solver;
  const auto answer = RunToEnd(solver, board, 4, c.tap);
  ASSERT_EQ(answer.calls, 1);
  EXPECT_EQ(answer.solved, c.solved);
  EXPECT_EQ(answer.stepNull, c.stepNull);
  EXPECT_EQ(answer.depth, c.depth);
  if (!c.stepNull) {
    EXPECT_EQ(answer.from, c.from);
    EXPECT_EQ(answer.to, c.to);
  }
  if (!c.solved) {
    EXPECT_EQ(board, c.board) << "every pour undone";
  }
}

// Capacity is 4 throughout. Five layers of one colour cannot fill whole tubes, so the partial pour
// is tried from both sides and 0 to 1 is the last one reported. For the tap rows the two 2s at the
// bottom need two free places: {4, 2} has them, {4, 4, 2} has one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortArithmeticPourTest,
    ::testing::Values(
        // The run of three does not fit into two free places.
        PourCase{"RunOfThreeDoesNotFitTwo", {{3, 5, 5, 5}, {5, 5}}, false, false, true, 0, 0, 0},
        // All three layers move and fill the target.
        PourCase{"SingleOntoSingleMovesAll", {{5, 5, 5}, {5}}, false, true, false, 0, 1, 1},
        // Both ways between single tubes are tried; each leaves a short tube, no way.
        PourCase{"PartialPourBetweenSingles", {{5, 5}, {5, 5, 5}}, false, false, false, 0, 1, 0},
        PourCase{"SingleIntoEmptyRefused", {{5, 5}, {}}, false, false, true, 0, 0, 0},
        PourCase{"FullSingleNeverMoves", {{5, 5, 5, 5}, {5}}, false, false, true, 0, 0, 0},
        PourCase{"MixedIntoEmptyAllowed", {{3, 5}, {}}, false, false, false, 0, 1, 0},
        PourCase{"DifferentTopsWithoutTap", {{2, 2, 7}, {4, 2}}, false, false, true, 0, 0, 0},
        // Both bottom layers move as a tap pour; the undo restores [2, 2, 7].
        PourCase{"TapPourFromBottom", {{2, 2, 7}, {4, 2}}, true, false, false, 0, 1, 0},
        PourCase{"TapRunMustFit", {{2, 2, 7}, {4, 4, 2}}, true, false, true, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A board that keeps the search busy past several pauses.
Board SlowBoard() { return {{0}, {0, 1, 1, 0}, {1, 1, 0}, {}, {0, 1, 0, 1, 0}}; }

TEST(SortArithmetic, PausesUntilEndOfFrameAfterEveryThousandSteps) {
  SortArithmetic solver;
  // Seven layers of 0 and six of 1 cannot fill tubes of five, so no found way can end the search
  // early.
  Board board = SlowBoard();
  int calls = 0;
  solver.GetSolution(board, 5, [&](Tolvane::IStep*, bool, int) { ++calls; }, false);
  // No scheduler is set here, so the request stays paused until ResumeUntilDone plays the frame
  // ends.
  ASSERT_TRUE(solver.IsPaused());
  EXPECT_EQ(calls, 0);
  EXPECT_GT(solver.stepCount(), 1000);
  EXPECT_LE(solver.stepCount(), 1000 + 64);  // paused at the first level after passing 1000
  int frames = solver.ResumeUntilDone();
  EXPECT_EQ(calls, 1);
  // Each frame's end runs on through two pauses.
  const int pauses = solver.pauseCount() - 1;
  EXPECT_GT(pauses, 2);
  // Rounded up, because a last single pause still needs a frame of its own: 3 pauses take 2
  // frames, and so do 4.
  EXPECT_EQ(frames, (pauses + 1) / 2);
}

TEST(SortArithmetic, AFrameEndRunsTwoSlicesAndAsksForOneResume) {
  SortArithmetic solver;
  std::vector<std::function<void()>> frameEnd;
  // Stores the resume rather than running it, which lets the test stop between two frames.
  solver.SetFrameEndScheduler([&](std::function<void()> resume) { frameEnd.push_back(std::move(resume)); });
  Board board = SlowBoard();
  solver.GetSolution(board, 5, [](Tolvane::IStep*, bool, int) {}, false);
  ASSERT_EQ(frameEnd.size(), 1u);
  // The list is emptied before the call, because the resume adds the next one to it while running;
  // afterwards it holds nothing but new requests.
  auto due = std::move(frameEnd);
  frameEnd.clear();
  due.front()();
  ASSERT_TRUE(solver.IsPaused());
  // The counter starts at 1, so 4 means three pauses: one inside GetSolution and two during this
  // frame's end.
  EXPECT_EQ(solver.pauseCount(), 4) << "paused after 1000, then ran on past 2000 and 3000";
  EXPECT_GT(solver.stepCount(), 3000);
  EXPECT_LE(solver.stepCount(), 3000 + 64);
  EXPECT_EQ(frameEnd.size(), 1u) << "one resume for the next frame's end";
}

TEST(SortArithmetic, ResumeLimitCancelsARequestThatIsStillPaused) {
  SortArithmetic solver;
  Board board = SlowBoard();
  int calls = 0;
  solver.GetSolution(board, 5, [&](Tolvane::IStep*, bool, int) { ++calls; }, false);
  ASSERT_TRUE(solver.IsPaused());
  // The board needs more than two pauses and a frame covers two, so one frame cannot finish it.
  // The limit then drops the request without calling back.
  EXPECT_EQ(solver.ResumeUntilDone(1), 1);
  EXPECT_FALSE(solver.IsPaused());
  EXPECT_EQ(calls, 0);
}

TEST(SortArithmetic, SchedulerResumesAtFrameEnd) {
  SortArithmetic solver;
  std::vector<std::function<void()>> frameEnd;
  solver.SetFrameEndScheduler([&](std::function<void()> resume) { frameEnd.push_back(std::move(resume)); });
  Board board = SlowBoard();
  int calls = 0;
  solver.GetSolution(board, 5, [&](Tolvane::IStep*, bool, int) { ++calls; }, false);
  // A resume may queue another one, so the loop goes on until a round adds none, which is when the
  // search has answered.
  while (!frameEnd.empty()) {
    auto due = std::move(frameEnd);
    frameEnd.clear();
    for (auto& resume : due) resume();
  }
  EXPECT_EQ(calls, 1);
}

TEST(SortArithmetic, NewerRequestAbandonsOlderOneWhichNeverReportsNorTouchesBoard) {
  SortArithmetic solver;
  std::vector<std::function<void()>> frameEnd;
  solver.SetFrameEndScheduler([&](std::function<void()> resume) { frameEnd.push_back(std::move(resume)); });
  Board first = SlowBoard();
  const Board firstBefore = first;
  int firstCalls = 0;
  solver.GetSolution(first, 5, [&](Tolvane::IStep*, bool, int) { ++firstCalls; }, false);
  ASSERT_TRUE(solver.IsPaused());

  Board second{{2, 2, 1, 1}, {1, 1, 2, 2}, {}};
  int secondCalls = 0;
  bool secondSolved = false;
  // This small board is answered before GetSolution returns, while the first request's resume
  // still waits in the list.
  solver.GetSolution(second, 4, [&](Tolvane::IStep*, bool solved, int) {
    ++secondCalls;
    secondSolved = solved;
  }, false);
  // Taken after the second answer, so that any change made by the old resume would show.
  const Board secondAfter = second;
  // The old request's pending resume runs at the frame's end and must do nothing.
  for (auto& resume : frameEnd) resume();
  EXPECT_EQ(firstCalls, 0);
  EXPECT_EQ(secondCalls, 1);
  EXPECT_TRUE(secondSolved);
  EXPECT_EQ(second, secondAfter);
  // The first board must look untouched although its search was stopped halfway through.
  EXPECT_EQ(first, firstBefore);
}

TEST(SortArithmetic, CallbackMayStartTheNextRequest) {
  SortArithmetic solver;
  Board a{{2, 2, 1, 1}, {1, 1, 2, 2}, {}};
  Board b{{1, 1, 1, 1}};
  int inner = 0;
  // The inner request starts while the outer callback is still running, so the solver has to be
  // ready for new work by the time it calls back. Board b is already solved, hence the null step.
  solver.GetSolution(a, 4, [&](Tolvane::IStep*, bool, int) {
    solver.GetSolution(b, 4, [&](Tolvane::IStep* step, bool solved, int) {
      ++inner;
      EXPECT_TRUE(solved);
      EXPECT_EQ(step, nullptr);
    }, false);
  }, false);
  EXPECT_EQ(inner, 1);
}

TEST(SortArithmetic, RequestIdWrapsSkippingIntMax) {
  SortArithmetic solver;
  EXPECT_EQ(solver.requestId(), INT_MIN);
  // Two below INT_MAX: the next id is 2147483646, and the one after skips 2147483647 and goes on
  // at INT_MIN.
  solver.SetRequestId(2147483645);
  Board board{{2, 2, 1, 1}, {1, 1, 2, 2}, {}};
  for (int expected : {2147483646, INT_MIN, INT_MIN + 1}) {
    Board copy = board;
    const auto answer = RunToEnd(solver, copy, 4, false);
    EXPECT_EQ(solver.requestId(), expected);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.solved);
  }
}

TEST(SortArithmetic, ColourIdsOutsideZeroToNinetyNineStillAnswer) {
  // Resumed boards carry stored ids as they are; any id is just a colour.
  SortArithmetic solver;
  Board plain{{2, 2, 1, 1}, {1, 1, 2, 2}, {}};
  // The plain board with 2 replaced by -7 and 1 by 250, so the search must take the same course.
  Board odd{{-7, -7, 250, 250}, {250, 250, -7, -7}, {}};
  Board plainCopy = plain;
  const auto expect = RunToEnd(solver, plainCopy, 4, false);
  const auto got = RunToEnd(solver, odd, 4, false);
  EXPECT_EQ(got.calls, 1);
  EXPECT_EQ(got.solved, expect.solved);
  EXPECT_EQ(got.depth, expect.depth);
  EXPECT_EQ(got.from, expect.from);
  EXPECT_EQ(got.to, expect.to);
  // Sizes are compared rather than layers, because the ids differ between the two boards.
  EXPECT_EQ(odd[expect.to].size(), plainCopy[expect.to].size());
}

TEST(SortArithmetic, CancelledRequestNeverAnswers) {
  SortArithmetic solver;
  Board board = SlowBoard();
  int calls = 0;
  solver.GetSolution(board, 5, [&](Tolvane::IStep*, bool, int) { ++calls; }, false);
  solver.Cancel();
  // Plays a frame end that arrives after the cancel; it must neither resume the search nor call
  // back.
  solver.ResumeAtFrameEnd();
  EXPECT_FALSE(solver.IsPaused());
  EXPECT_EQ(calls, 0);
}

TEST(SortArithmetic, InstanceIsLazyAndResettable) {
  auto& a = SortArithmetic::Instance();
  // Marks the shared instance with an id that a new one would not have. The reference is not used
  // again after the reset.
  a.SetRequestId(5);
  SortArithmetic::ResetInstance();
  EXPECT_EQ(SortArithmetic::Instance().requestId(), INT_MIN);
}

}  // namespace
