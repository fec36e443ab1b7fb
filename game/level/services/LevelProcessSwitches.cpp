#include "game/level/services/LevelProcessSwitches.h"

namespace Tolvane {

GameFramework::Seam<ILevelProcessSwitches>& LevelProcessSwitches() {
  static GameFramework::Seam<ILevelProcessSwitches> s("LevelProcessSwitches",
                                                       [] { return std::make_unique<DefaultFlowSwitches>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (LevelProcessSwitches(), true);
}  // namespace

}  // namespace Tolvane
