#pragma once
// The puzzles as a fresh player meets them while they are not in the game:
// the launch installs FreshPlayerPuzzles over the absent NoPuzzles.

#include <memory>

#include "game/foundation/services/PuzzleServices.h"

namespace Tolvane {

// Entering the mini-game centre shows the "Coming soon" tip.
class FreshPlayerPuzzles : public NoPuzzles {
 public:
  void H5Enter() override;
};

std::unique_ptr<IPuzzleServices> MakeFreshPlayerPuzzles();

}  // namespace Tolvane
