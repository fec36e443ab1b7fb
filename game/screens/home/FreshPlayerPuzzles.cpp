/*
 * Gives the caller sole ownership of a new FreshPlayerPuzzles.
 */
#include "game/screens/home/FreshPlayerPuzzles.h"

namespace Tolvane {

std::unique_ptr<IPuzzleServices> MakeFreshPlayerPuzzles() { return std::make_unique<FreshPlayerPuzzles>(); }

}  // namespace Tolvane
