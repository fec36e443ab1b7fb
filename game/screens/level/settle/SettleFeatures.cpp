#include "game/screens/level/settle/SettleFeatures.h"

#include <memory>

#include "game/screens/level/settle/DailyUnlockRecord.h"

namespace Tolvane {

bool NoActivitiesRunning::DairlyIsAlreadyUnlock() { return DailyUnlockRecord::IsAlreadyUnlock(); }

// A use before the owner installs its own is logged by the seam; the answers
// are a fresh player's.
GameFramework::Seam<ISettleActivityServices>& SettleActivityServices() {
  static GameFramework::Seam<ISettleActivityServices> s("SettleActivityServices",
                                                        [] { return std::make_unique<NoActivitiesRunning>(); });
  return s;
}
GameFramework::Seam<ISettlePuzzleServices>& SettlePuzzleServices() {
  static GameFramework::Seam<ISettlePuzzleServices> s("SettlePuzzleServices", [] { return std::make_unique<NoPuzzlesOpen>(); });
  return s;
}

namespace {
const bool kListed = (SettleActivityServices(), SettlePuzzleServices(), true);
}

}  // namespace Tolvane
