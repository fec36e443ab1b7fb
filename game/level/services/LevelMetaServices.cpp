#include "game/level/services/LevelMetaServices.h"

namespace Tolvane {

GameFramework::Seam<ILevelMetaServices>& LevelMetaServices() {
  static GameFramework::Seam<ILevelMetaServices> s("LevelMetaServices", [] { return std::make_unique<FreshPlayerMeta>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (LevelMetaServices(), true);
}  // namespace

}  // namespace Tolvane
