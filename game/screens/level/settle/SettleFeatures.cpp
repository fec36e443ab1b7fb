#include "game/screens/level/settle/SettleFeatures.h"

#include <memory>

namespace Tolvane {

// A use before the owner installs its own is logged by the seam; the answers
// are a fresh player's.
GameFramework::Seam<ISettlePuzzleServices>& SettlePuzzleServices() {
  static GameFramework::Seam<ISettlePuzzleServices> s("SettlePuzzleServices", [] { return std::make_unique<NoPuzzlesOpen>(); });
  return s;
}

namespace {
const bool kListed = (SettlePuzzleServices(), true);
}

}  // namespace Tolvane
