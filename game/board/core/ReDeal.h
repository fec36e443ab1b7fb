#pragma once
// The rearrange booster's re-deal of a board's colours, on plain colour
// columns (bottom first): the colour pool of the tubes that are not kept,
// the shuffle, the breaking of long runs, the deal and the dead-end fix.

#include <functional>
#include <vector>

namespace Tolvane {

struct ReDealTube {
  std::vector<int> colours;  // bottom first; its length is the tube's layer count
  int capacity = 0;
};

struct ReDealResult {
  bool hadEmpty = false;
  int repeated = 0;   // the repeated colour R, 0 when none repeats
  int spare = -1;     // first dealt tube that is not full
  int firstR = -1;    // first two dealt tubes that received R
  int secondR = -1;
};

class ReDeal {
 public:
  // A tube that is pure with more than one layer keeps its water.
  static bool Keeps(const ReDealTube& t);
  // Four equal colours in a row are broken up by exchanges with positions
  // whose neighbours both differ; the pool keeps its colours.
  static void BreakColorRuns(std::vector<int>& pool);
  // Collect, shuffle (shuffle gets the pool), break runs and deal in place.
  static ReDealResult Deal(std::vector<ReDealTube>& tubes, const std::function<void(std::vector<int>&)>& shuffle);
  // Brings the colour to the top of a tube (the layer under it, where
  // possible, of another colour).
  static void ChangeColTop(std::vector<int>& colours, int colour);
  // The dead end after a deal; returns the index of the tube that took the
  // spare role when the spare was missing, else -1.
  static int FixDeadDeal(std::vector<ReDealTube>& tubes, const ReDealResult& r);
};

}  // namespace Tolvane
