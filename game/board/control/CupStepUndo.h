#pragma once
// The undo list of a level as the board sees it: every accepted pour goes
// into the board record first, then its step text is appended; the last step
// can be taken back on the record and on the two tubes' layer views. The undo
// booster takes its steps back on the views through TakeBack.

#include <string>
#include <vector>

namespace Tolvane {

class CupStepUndo {
 public:
  // Applies the pour to the board record and appends its step; returns the step's index.
  static int Record(std::vector<std::string>& steps, int from, int to, int count, int colorId, int pourType, int flag);
  // Takes the last step back while every tube is at rest; false (nothing changed) otherwise.
  static bool UndoLast(std::vector<std::string>& steps);
  // The views' half of a step whose record is already reverted: the receiver's
  // top count layers (or balls) go back onto the giver, on top unless the step
  // was a tap pour. False, with a log line, when either tube is missing.
  static bool TakeBack(int from, int to, int count, int colorId, bool onTop);
};

}  // namespace Tolvane
