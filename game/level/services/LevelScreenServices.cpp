#include "game/level/services/LevelScreenServices.h"

namespace Tolvane {

GameFramework::Seam<ILevelScreenServices>& LevelScreenServices() {
  static GameFramework::Seam<ILevelScreenServices> s("LevelScreenServices",
                                                      [] { return std::make_unique<NoLevelScreen>(); });
  return s;
}

}  // namespace Tolvane
