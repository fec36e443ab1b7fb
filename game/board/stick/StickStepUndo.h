#pragma once
// Takes the last stick move back: the board record first, then the pieces go
// back from the receiver onto the giver and both sticks re-check completion.

#include <string>
#include <vector>

namespace Tolvane {

class StickStepUndo {
 public:
  // False (nothing changed) while a stick is busy, a completion awaits its
  // level check, or there is no readable step.
  static bool UndoLast(std::vector<std::string>& steps);
  // The pieces of a move taken back (the record already reverted): the
  // receiver's top count pieces go back onto the giver, which re-stacks them.
  // False when either stick is missing or the receiver holds too few.
  static bool MovePiecesBack(int giver, int receiver, int count);
};

}  // namespace Tolvane
