#include "game/level/services/LevelMetaServices.h"

namespace Tolvane {

GameFramework::Seam<ILevelMetaServices>& LevelMetaServices() {
  static GameFramework::Seam<ILevelMetaServices> s("LevelMetaServices", [] { return std::make_unique<FreshPlayerMeta>(); });
  return s;
}

}  // namespace Tolvane
