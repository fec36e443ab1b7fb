#pragma once
// The rule a stick move follows: the target needs free room (pieces already
// flying to it count as taken) and must be empty or show the moved colour; the
// whole top run rises, and as many pieces go as the target has room for.

namespace Tolvane {

enum class StickPickTip { None = 0, DiffTip = 1, FillTip = 2 };

struct StickPickVerdict {
  bool allowed = false;
  // The tip a refused move shows while the stick tips are switched on.
  StickPickTip tip = StickPickTip::None;
};

// What the rule reads of a target stick.
struct StickPickTarget {
  int room = 0;         // capacity - (pieces on it + pieces flying to it)
  bool empty = false;   // no piece on it
  int colorId = 0;      // the colour it shows or is about to receive
};

class StickPickRule {
 public:
  // hasTarget false: no stick to move onto.
  static StickPickVerdict Check(bool hasTarget, const StickPickTarget& target, int sourceColorId);
  // Pieces that go: the top run, limited by the target's room (never negative).
  static int MoveAmount(int topRun, int targetRoom);
};

}  // namespace Tolvane
