#include "game/foundation/services/LevelHubServices.h"

#include <memory>

namespace Tolvane {

GameFramework::Seam<ILevelHubServices>& LevelHubServices() {
  static GameFramework::Seam<ILevelHubServices> s("LevelHubServices", [] { return std::make_unique<NoLevelHub>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (LevelHubServices(), true);
}  // namespace

}  // namespace Tolvane
