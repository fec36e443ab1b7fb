#include "game/meta/puzzles/PuzzlesOwner.h"

#include "game/foundation/services/PuzzleServices.h"

namespace Tolvane {

PuzzlesOwner::PuzzlesOwner() = default;
PuzzlesOwner::~PuzzlesOwner() = default;

void PuzzlesInstall::Install() { PuzzleServices().Install(std::make_unique<PuzzlesOwner>()); }

}  // namespace Tolvane
