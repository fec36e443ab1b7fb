#pragma once
// The solver's whole path over a board, for tests that play a level by taps.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/board/core/SortArithmetic.h"

namespace boardtest {

// The solver's whole path as (from, to) pairs, found on a copy of the board.
inline std::vector<std::pair<int, int>> SolverPath(std::vector<std::vector<int>> board, int capacity) {
  std::vector<std::pair<int, int>> path;
  for (int guard = 0; guard < 200; ++guard) {
    bool solved = false;
    int from = -1, to = -1;
    bool answered = false;
    auto copy = board;
    Tolvane::SortArithmetic::Instance().GetSolution(
        copy, capacity,
        [&](Tolvane::IStep* step, bool ok, int) {
          answered = true;
          solved = ok;
          if (step) {
            from = step->from();
            to = step->to();
          }
        },
        false);
    // A large board pauses at frame ends; run it through here.
    if (!answered) Tolvane::SortArithmetic::Instance().ResumeUntilDone();
    EXPECT_TRUE(answered);
    if (!solved || from < 0) break;
    path.emplace_back(from, to);
    // Apply the pour of the game's rule: the top run, as much as fits.
    auto& s = board[static_cast<std::size_t>(from)];
    auto& t = board[static_cast<std::size_t>(to)];
    const int colour = s.back();
    while (!s.empty() && s.back() == colour && static_cast<int>(t.size()) < capacity) {
      t.push_back(colour);
      s.pop_back();
    }
  }
  return path;
}

}  // namespace boardtest
