/*
 * Builds queues of "rank;name;score" rows from the worst rank to the best. Rows below a given rank
 * are generated first and rows above it after, with names taken from whichever deque curNames
 * points to and scores from valueGen. AroundPlayer places the player's own row between the two
 * groups, while the settle window joins up to four sections for a climb. The sections share state:
 * spare names are used up from one to the next, and lastValue carries the score reached by the
 * rows above.
 */
#include "game/screens/widgets/ranks/DymicRankInfo.h"

#include <algorithm>
#include <cstdlib>

namespace Tolvane {

using GameFramework::BigNumExtension;
using Big = DymicRankInfo::Big;

DymicRankInfo::DymicRankInfo(int minStep, int maxStep, int maxJumpRows)
    : maxJumpRows(maxJumpRows), valueGen(minStep, maxStep) {}

void DymicRankInfo::Fresh(int count, const Names& exclusions) {
  auto drawn = namePicker.RandAIInfo(count, exclusions, false);
  ownNames_.assign(drawn.begin(), drawn.end());
  curNames = &ownNames_;
}

// Spare names are consumed in place, so each section sees only what earlier ones left over.
void DymicRankInfo::UseSpareOrDraw(int need, const Names& exclusions) {
  if (static_cast<int>(spareNames.size()) >= need) curNames = &spareNames;
  else Fresh(need, exclusions);
}

std::string DymicRankInfo::NextName() {
  if (curNames->empty()) return ";";
  std::string n = std::move(curNames->front());
  curNames->pop_front();
  return n;
}

void DymicRankInfo::Enqueue(std::queue<HeDataType>& q, int rank, const std::string& score) {
  text_.clear();
  text_ += std::to_string(rank);
  text_ += ';';
  text_ += NextName();
  text_ += ';';
  text_ += score;
  q.emplace(text_);
}

// The stack reverses the generated scores, and the rank follows its remaining size. With rankBase
// 10 and 3 values the ranks are 13, 12, 11; shifted makes them 12, 11, 10, so the last row takes
// rankBase itself.
void DymicRankInfo::EnqueueRowsBelow(std::queue<HeDataType>& q, int count, int rankBase, const Big& base,
                                     bool bounded, const Big& bound, bool shifted, Steps steps) {
  if (count < 1) return;
  valueStack = {};
  if (steps.point) valueGen.GetRomdomRankAIScore(valueStack, count, base, false, steps.units, steps.ratio, steps.scale);
  else valueGen.GetRomdomRankAIScore(valueStack, count, base, false, bounded, bound);
  while (!valueStack.empty()) {
    const int rank = rankBase + static_cast<int>(valueStack.size()) - (shifted ? 1 : 0);
    std::string score = std::move(valueStack.top());
    valueStack.pop();
    Enqueue(q, rank, score);
  }
}

void DymicRankInfo::EnqueueRowsAbove(std::queue<HeDataType>& q, int count, int rankBase, const Big& base,
                                     bool bounded, const Big& bound, Steps steps) {
  if (count < 1) return;
  // Each score is generated from the one before it, and the topmost one stays in lastValue for the
  // settle window to use as a floor.
  lastValue = base;
  int rank = rankBase - 1;
  for (int i = 0; i < count; ++i, --rank) {
    lastValue = steps.point ? valueGen.GetRomdomRankAIScore(lastValue, true, steps.units, steps.ratio, steps.scale)
                            : valueGen.GetRomdomRankAIScore(lastValue, true, bounded, bound);
    Enqueue(q, rank, BigNumExtension::BigToString(lastValue));
  }
}

std::queue<HeDataType> DymicRankInfo::AroundPlayer(int total, int playerRank, const Big& score,
                                                   const HeDataType& playerRow, int upPlusOne,
                                                   const Names& exclusions, Steps steps) {
  std::queue<HeDataType> q;
  Fresh(total, exclusions);
  // Below, player and above add up to total. With total 50 and upPlusOne 5, rank 100 gives 45 + 1
  // + 4 rows and rank 3 gives 47 + 1 + 2.
  EnqueueRowsBelow(q, std::max(total - playerRank, total - upPlusOne), playerRank, score, false, 0, false, steps);
  q.push(playerRow);
  EnqueueRowsAbove(q, std::min(upPlusOne - 1, playerRank - 1), playerRank, score, false, 0, steps);
  return q;
}

std::queue<HeDataType> DymicRankInfo::InitRandomRankInfo(int total, int playerRank, const Big& playerScore,
                                                         const HeDataType& playerRow, int upPlusOne,
                                                         const Names& exclusions) {
  return AroundPlayer(total, playerRank, playerScore, playerRow, upPlusOne, exclusions, {});
}

std::queue<HeDataType> DymicRankInfo::InitRandomRankInfo(int total, int playerRank, const Big& points,
                                                         const HeDataType& playerRow, int upPlusOne,
                                                         const Names& exclusions, int stepUnits, int ratio,
                                                         int scale) {
  return AroundPlayer(total, playerRank, points, playerRow, upPlusOne, exclusions, {true, stepUnits, ratio, scale});
}

std::queue<HeDataType>& DymicRankInfo::InitRandomRankInfo(int showNum, int oldRank, const Big& oldScore, int newRank,
                                                          const Big& newScore, const Names& exclusions) {
  // The returned reference is to this member, so the next call replaces the rows a caller still
  // holds. A zero count or rank yields an empty queue.
  rowQueue = {};
  if (showNum == 0 || oldRank == 0 || newRank == 0) return rowQueue;
  const int half = showNum / 2;
  auto spare = namePicker.RandAIInfo(2 * showNum, exclusions, true);
  spareNames.assign(spare.begin(), spare.end());

  // Near the top there are few rows above, so more go below: with showNum 6, old rank 100 gives 4
  // rows (103 to 100) and old rank 2 gives 5 (6 to 2).
  const int low = std::max(showNum - oldRank + 1, half + 1);
  UseSpareOrDraw(low, exclusions);
  EnqueueRowsBelow(rowQueue, low, oldRank, oldScore, false, 0, true, {});

  if (oldRank != newRank) {
    const int d = oldRank - newRank;
    // A long climb is shortened. With showNum 6, maxJumpRows 20 and a move from 100 to 40, pass is
    // 3 (ranks 99 to 97) and near is 20 (59 to 40); the ranks between are skipped. A drop in rank
    // makes both counts zero or less and adds nothing here.
    const int pass = std::max(0, std::min(half, d - half));
    if (pass > 0) {
      UseSpareOrDraw(pass, exclusions);
      EnqueueRowsAbove(rowQueue, pass, oldRank, oldScore, true, newScore, {});
    }
    const int near = std::min(d - pass, std::min(maxJumpRows, std::abs(d)));
    if (near > 0) {
      Fresh(near, exclusions);
      // Swaps leftover spare names in for fresh ones but keeps half of them back for the rows
      // above the new rank. Fresh must run first: it points curNames at ownNames_, so names move
      // between two separate deques.
      while (static_cast<int>(spareNames.size()) > half && !curNames->empty()) {
        curNames->pop_front();
        curNames->push_back(std::move(spareNames.front()));
        spareNames.pop_front();
      }
      // Without rows passed on the way the old score is the floor: a value
      // left by an earlier window could lie above the new score.
      const Big floor = pass > 0 ? lastValue : oldScore;
      EnqueueRowsBelow(rowQueue, near, newRank, newScore, true, floor, true, {});
    }
  }

  // Rank 1 has nothing above it, so the count is also limited by newRank - 1.
  const int top = std::min(half, newRank - 1);
  if (top > 0) {
    UseSpareOrDraw(top, exclusions);
    EnqueueRowsAbove(rowQueue, top, newRank, newScore, false, 0, {});
  }
  return rowQueue;
}

}  // namespace Tolvane
