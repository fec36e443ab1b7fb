#include "game/level/services/LevelProcessSwitches.h"

namespace Tolvane {

GameFramework::Seam<ILevelProcessSwitches>& LevelProcessSwitches() {
  static GameFramework::Seam<ILevelProcessSwitches> s("LevelProcessSwitches",
                                                       [] { return std::make_unique<DefaultFlowSwitches>(); });
  return s;
}

}  // namespace Tolvane
