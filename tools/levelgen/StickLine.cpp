/*
 * Builds the stick line with the dealing, solving and text helpers of the water line, but with its
 * own shapes, filter and rewards. BuildStickLine places one fixed board, then redeals for each id
 * until a board is mixed, solvable and long enough, and RowOf turns it into a row. Rejected deals
 * advance the same generator as accepted ones.
 */
#include <algorithm>

#include "tools/levelgen/LevelLine.h"

namespace levelgen {

namespace {

using Board = std::vector<std::vector<int>>;

struct StickShape {
  int colours;
  int capacity;
};

// Ball levels grow slower than water levels: fewer colours, and a short stick now and then.
StickShape StickShapeOf(int level) {
  static const int steps[][2] = {{4, 2}, {10, 3}, {20, 4}, {35, 5}, {55, 6}, {75, 7}, {90, 8}, {110, 9}};
  int colours = kMaxStickColours;
  for (const auto& s : steps)
    if (level <= s[0]) {
      colours = s[1];
      break;
    }
  StickShape shape{colours, 4};
  // No level meets both this rule and the next: these levels are multiples of 3, while the others
  // leave 2 when divided by 3. Level 33 gets three layers; level 59 gets five layers and 6 colours
  // instead of 7.
  if (level > 8 && level % 6 == 3) shape.capacity = 3;
  if (level > 30 && level % 9 == 5) {
    shape.capacity = 5;
    shape.colours = std::max(3, shape.colours - 1);
  }
  return shape;
}

bool Mixed(const Board& board) {
  for (const auto& s : board)
    if (!s.empty() && std::all_of(s.begin(), s.end(), [&](int c) { return c == s[0]; })) return false;
  return true;
}

LevelRow RowOf(int id, const Board& board, int capacity, int depth) {
  LevelRow row;
  row.id = id;
  for (const auto& s : board) row.waters.push_back(TubeString(s));
  row.cups = BoardRows(static_cast<int>(board.size()));
  row.cpuLine = static_cast<int>(row.cups.size());
  row.cupWaterNum = capacity;
  row.Difficult = 0;  // ordinary: the ball line has no special levels
  // The bands count sticks, including the two empty ones of a dealt board, so 4 colours give 1, 5
  // to 7 give 2, and 8 or more give 3.
  row.diffType = board.size() <= 6 ? 1 : board.size() <= 9 ? 2 : 3;
  row.levelDiffId = row.diffType;
  row.passCoinNum = 10 + std::min(20, id / 20);
  row.savePortCoin = 5 + std::min(10, id / 40);
  row.greatStepNum = depth;
  row.comStepNum = depth / 2 + 5;
  return row;
}

}  // namespace

std::vector<LevelRow> BuildStickLine(int count, std::uint64_t seed, std::string& report) {
  Rng rng(seed);
  std::vector<LevelRow> rows;
  // The first level teaches the move: three moves on three sticks.
  {
    const Board first = {{1, 1, 2, 2}, {2, 2, 1, 1}, {}};
    int depth = 0;
    SolveLevel(first, 4, depth);
    rows.push_back(RowOf(1, first, 4, depth));
  }
  int rejected = 0;
  for (int id = 2; id <= count; ++id) {
    const StickShape shape = StickShapeOf(id);
    for (;;) {
      Board board = ShuffledBoard(rng, shape.colours, shape.capacity);
      if (!Mixed(board)) {
        ++rejected;
        continue;
      }
      // The two empty sticks must be in place before solving, since the dealt ones are all full.
      board.emplace_back();
      board.emplace_back();
      int depth = 0;
      // SolveLevel fills depth before the second test reads it. A board of 5 colours passes from 5
      // moves up.
      if (!SolveLevel(board, shape.capacity, depth) || depth < shape.colours) {
        ++rejected;
        continue;
      }
      rows.push_back(RowOf(id, board, shape.capacity, depth));
      break;
    }
  }
  report = std::to_string(rows.size()) + " stick levels, " + std::to_string(rejected) + " deals rejected";
  return rows;
}

}  // namespace levelgen
