#pragma once
// The puzzles as a fresh player meets them before their owner is installed:
// no diamonds, no chapter, the mini-game centre switched off. The puzzles
// owner answers every question in the running game.

#include <memory>

#include "game/foundation/services/PuzzleServices.h"

namespace Tolvane {

class FreshPlayerPuzzles : public NoPuzzles {};

std::unique_ptr<IPuzzleServices> MakeFreshPlayerPuzzles();

}  // namespace Tolvane
