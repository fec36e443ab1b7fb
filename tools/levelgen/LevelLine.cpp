/*
 * Deals random boards, filters them and turns the accepted ones into level rows. BuildLevelLine
 * starts with two fixed boards, then for each later id derives a shape from the level number,
 * deals full tubes, drops dull deals, adds empty tubes and takes the move count from the solver.
 * One generator feeds the whole line and rejected deals draw from it too, so changing a shape or a
 * filter shifts the boards of later levels. The small public wrappers lend the same steps to other
 * builders.
 */
#include "tools/levelgen/LevelLine.h"

#include <algorithm>

#include "game/board/core/SortArithmetic.h"

namespace levelgen {

std::uint32_t Rng::Next() {
  // PCG-style step: 64-bit state, 32-bit output.
  state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
  const auto x = static_cast<std::uint32_t>(((state_ >> 18u) ^ state_) >> 27u);
  const auto rot = static_cast<std::uint32_t>(state_ >> 59u);
  // When rot is 0 the mask turns a shift by 32, which is undefined, into a shift by 0, and x comes
  // out unchanged.
  return (x >> rot) | (x << ((32u - rot) & 31u));
}

namespace {

using Board = std::vector<std::vector<int>>;

struct Shape {
  int colours;
  int capacity;
  int empties;
  int difficult;  // a DiffType: 0 ordinary, 1 hard (one colour more), 3 hidden layers
};

// The first step whose limit reaches the level wins: level 15 gets 4 colours, level 16 gets 5, and
// levels past 650 get the maximum.
int BaseColours(int level) {
  static const int steps[][2] = {{5, 3}, {15, 4}, {35, 5}, {60, 6}, {110, 7}, {180, 8}, {280, 9}, {420, 10}, {650, 11}};
  for (const auto& s : steps)
    if (level <= s[0]) return s[1];
  return kMaxColours;
}

// The rules stack in this order, and later ones see what earlier ones changed. Level 87 starts at
// 7 colours, rises to 8 as a hard level, then drops back to 7 with five-layer tubes. Level 67 also
// gains a colour as a hard level, but ends with difficult 3 because that rule runs last.
Shape ShapeOf(int level) {
  Shape s{BaseColours(level), 4, 2, 0};
  if (level > 12 && level % 5 == 0) s.colours -= 1;  // a breather
  if (level > 20 && level % 10 == 7) {
    s.colours = std::min(s.colours + 1, kMaxColours);
    s.difficult = 1;
  }
  if (level >= 40 && level % 7 == 3) {
    s.capacity = 5;  // taller tubes, fewer colours so the board stays readable
    s.colours = std::max(3, std::min(s.colours - 1, 9));
  }
  if (level >= 15 && level % 9 == 4) s.difficult = 3;
  s.colours = std::clamp(s.colours, 3, kMaxColours);
  return s;
}

std::vector<int> RowsFor(int tubes) {
  if (tubes <= 6) return {tubes};
  return {(tubes + 1) / 2, tubes / 2};
}

// One single-coloured tube rejects the deal. Otherwise equal neighbouring layers are counted
// against a limit that grows with the board: 1 for 3 colours of 4 layers, 6 for 12 colours.
bool Interesting(const Board& board, int capacity, int colours) {
  int sameNeighbours = 0;
  for (const auto& tube : board) {
    if (tube.empty()) continue;
    if (std::all_of(tube.begin(), tube.end(), [&](int c) { return c == tube[0]; })) return false;
    for (std::size_t j = 1; j < tube.size(); ++j) sameNeighbours += tube[j] == tube[j - 1] ? 1 : 0;
  }
  return sameNeighbours <= std::max(1, colours * capacity / 8);
}

struct Solve {
  bool solved = false;
  int depth = 0;
  int pauses = 0;
};

Solve SolveBoard(Board board, int capacity) {
  auto& solver = Tolvane::SortArithmetic::Instance();
  Solve result;
  // The callback writes into the local result by reference, so the answer has to arrive before
  // this function returns. Without one, solved stays false and depth stays 0.
  solver.GetSolution(board, capacity, [&](Tolvane::IStep*, bool solved, int depth) {
    result.solved = solved;
    result.depth = depth;
  }, false);
  // A request cut off at the limit never answers, so it stays unsolved.
  result.pauses = solver.ResumeUntilDone(400);  // keep every shipped level quick to check
  return result;
}

std::string TubeText(const std::vector<int>& tube) {
  if (tube.empty()) return "#";
  std::string text;
  for (std::size_t i = 0; i < tube.size(); ++i) {
    if (i) text += '/';
    text += std::to_string(tube[i]);
  }
  return text;
}

// Skips the Interesting test, which the first teaching board would fail with four equal neighbours
// against a limit of 1. Boards need four-layer tubes, because cupWaterNum keeps its default of 4.
LevelRow Handmade(int id, Board board) {
  const int depth = SolveBoard(board, 4).depth;
  LevelRow row;
  std::vector<std::string> waters;
  for (const auto& tube : board) waters.push_back(TubeText(tube));
  row.id = id;
  row.waters = std::move(waters);
  row.cups = RowsFor(static_cast<int>(row.waters.size()));
  row.cpuLine = static_cast<int>(row.cups.size());
  row.greatStepNum = depth;
  row.comStepNum = depth / 2 + 5;
  return row;
}

}  // namespace

Board ShuffledBoard(Rng& rng, int colours, int capacity) {
  std::vector<int> layers;
  for (int c = 1; c <= colours; ++c)
    for (int k = 0; k < capacity; ++k) layers.push_back(c);
  rng.Shuffle(layers);
  Board board(static_cast<std::size_t>(colours));
  // Integer division cuts the shuffled run into full tubes: with capacity 4, layers 0 to 3 fill
  // the first tube and 4 to 7 the second.
  for (std::size_t i = 0; i < layers.size(); ++i) board[i / static_cast<std::size_t>(capacity)].push_back(layers[i]);
  return board;
}

bool SolveLevel(const std::vector<std::vector<int>>& board, int capacity, int& depth) {
  const Solve s = SolveBoard(board, capacity);
  depth = s.depth;
  return s.solved;
}

std::string TubeString(const std::vector<int>& tube) { return TubeText(tube); }
std::vector<int> BoardRows(int tubes) { return RowsFor(tubes); }

std::vector<LevelRow> BuildLevelLine(int count, std::uint64_t seed, std::string& report) {
  Rng rng(seed);
  std::vector<LevelRow> rows;
  // The first two levels teach the pour: a three-move board and a small one.
  rows.push_back(Handmade(1, {{1, 1, 2, 2}, {2, 2, 1, 1}, {}}));
  rows.push_back(Handmade(2, {{1, 2, 3, 1}, {2, 3, 1, 2}, {3, 1, 2, 3}, {}, {}}));
  int rejected = 0;
  for (int id = 3; id <= count; ++id) {
    const Shape shape = ShapeOf(id);
    for (int attempt = 0;; ++attempt) {
      Board board = ShuffledBoard(rng, shape.colours, shape.capacity);
      if (!Interesting(board, shape.capacity, shape.colours)) {
        ++rejected;
        continue;
      }
      for (int e = 0; e < shape.empties; ++e) board.emplace_back();
      const Solve solve = SolveBoard(board, shape.capacity);
      // Besides unsolved boards this drops ones solved too quickly: a board of 5 colours needs at
      // least 6 moves.
      if (!solve.solved || solve.depth < shape.colours + 1) {
        ++rejected;
        continue;
      }
      LevelRow row;
      row.id = id;
      for (const auto& tube : board) row.waters.push_back(TubeText(tube));
      row.cups = RowsFor(static_cast<int>(board.size()));
      row.cpuLine = static_cast<int>(row.cups.size());
      row.cupWaterNum = shape.capacity;
      row.Difficult = shape.difficult;
      row.diffType = shape.colours <= 6 ? 1 : shape.colours <= 9 ? 2 : 3;
      row.levelDiffId = row.diffType;
      // Rewards grow with the id and level off at 1000: id 300 gives 16 here and 8 below, id 1000
      // gives 30 and 15.
      row.passCoinNum = 10 + std::min(20, id / 50);
      row.savePortCoin = 5 + std::min(10, id / 100);
      row.greatStepNum = solve.depth;
      row.comStepNum = solve.depth / 2 + 5;
      rows.push_back(std::move(row));
      break;
    }
  }
  report = std::to_string(rows.size()) + " levels, " + std::to_string(rejected) + " deals rejected";
  return rows;
}

}  // namespace levelgen
