#include "game/meta/puzzles/PuzzlesOwner.h"

#include "game/foundation/services/PuzzleServices.h"
#include "game/meta/puzzles/online/OnlineALevelCtrl.h"
#include "game/meta/puzzles/online/OnlineInstall.h"

namespace Tolvane {

PuzzlesOwner::PuzzlesOwner() = default;
PuzzlesOwner::~PuzzlesOwner() = default;

// --- Online chapters and the limited-time daily activity.
void PuzzlesOwner::OnlineComOneLevel() { OnlineALevelCtrl::I()->ComOneLevel(); }
bool PuzzlesOwner::OnlineIsOpenModel() { return OnlineALevelCtrl::I()->IsOpenModel(); }
bool PuzzlesOwner::OnlineIsUnlocked() { return OnlineALevelCtrl::I()->IsAlreadyUnlock(); }
void PuzzlesOwner::OnlineUnlockDairlyModel() { OnlineALevelCtrl::I()->UnlockDairlyModel(); }

void PuzzlesInstall::Install() {
  OnlineInstall::Install();
  PuzzleServices().Install(std::make_unique<PuzzlesOwner>());
}

}  // namespace Tolvane
