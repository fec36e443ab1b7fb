#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/game/board/core/SolverHarness.h"
#include "tests/game/board/core/SolverReference.h"

namespace {

using Board = std::vector<std::vector<int>>;

// Boards a player meets (every colour capacity times, some tubes empty) and
// stranger ones (short tubes, colours that do not add up, full mixed tubes).
Board RandomBoard(std::mt19937& rng, int& capacity) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const bool large = pick(0, 4) == 0;  // a board of a real level's size
  capacity = large ? pick(4, 5) : pick(2, 5);
  const int colours = large ? pick(5, 9) : pick(1, capacity >= 5 ? 4 : 5);
  const int empties = large ? 2 : pick(0, 3);
  const bool dealt = large || pick(0, 3) != 0;
  Board board;
  if (dealt) {
    std::vector<int> layers;
    for (int c = 1; c <= colours; ++c)
      for (int k = 0; k < capacity; ++k) layers.push_back(c);
    std::shuffle(layers.begin(), layers.end(), rng);
    board.assign(static_cast<std::size_t>(colours), {});
    for (std::size_t i = 0; i < layers.size(); ++i) board[i / static_cast<std::size_t>(capacity)].push_back(layers[i]);
  } else {
    const int tubes = pick(1, 5);
    for (int t = 0; t < tubes; ++t) {
      // Now and then a tube holds more than the capacity (a damaged board).
      std::vector<int> tube(static_cast<std::size_t>(pick(0, capacity + (pick(0, 9) == 0 ? 1 : 0))));
      for (auto& c : tube) c = pick(0, colours);
      board.push_back(tube);
    }
  }
  for (int e = 0; e < empties; ++e) board.insert(board.begin() + pick(0, static_cast<int>(board.size())), {});
  return board;
}

TEST(SortArithmeticDifferential, AnswersMatchThePlainSearch) {
  std::mt19937 rng(20240611);
  boardtest::ReferenceSolver reference;
  Tolvane::SortArithmetic solver;
  int solvedBoards = 0;
  int pausingBoards = 0;
  int compared = 0;
  for (int round = 0; round < 3000; ++round) {
    int capacity = 4;
    const Board start = RandomBoard(rng, capacity);
    const bool tap = round % 3 == 0;
    const bool memo = round % 2 == 0;
    Board expectBoard = start;
    const auto expect = reference.Solve(expectBoard, capacity, tap, 60000);
    if (expect.gaveUp) continue;
    ++compared;
    Board gotBoard = start;
    solver.SetNoWayMemo(memo);
    const auto got = boardtest::RunToEnd(solver, gotBoard, capacity, tap);
    SCOPED_TRACE(::testing::Message() << "round " << round << " capacity " << capacity << " tap " << tap);
    ASSERT_EQ(got.calls, 1);
    ASSERT_EQ(got.solved, expect.solved);
    ASSERT_EQ(got.stepNull, expect.stepNull);
    ASSERT_EQ(got.depth, expect.depth);
    if (!got.stepNull) {
      ASSERT_EQ(got.from, expect.from);
      ASSERT_EQ(got.to, expect.to);
    }
    // The lists end solved after a found way and as they started otherwise.
    ASSERT_EQ(gotBoard, expectBoard);
    if (!memo) {
      ASSERT_EQ(got.pauses, expect.pauses);
      ASSERT_EQ(got.frames, (got.pauses + 1) / 2);
    }
    solvedBoards += got.solved ? 1 : 0;
    pausingBoards += got.pauses > 0 ? 1 : 0;
  }
  // The sample must exercise both answers and the pause.
  EXPECT_GT(compared, 2400);
  EXPECT_GT(solvedBoards, 400);
  EXPECT_LT(solvedBoards, compared - 400);
  EXPECT_GT(pausingBoards, 0);
}

}  // namespace
