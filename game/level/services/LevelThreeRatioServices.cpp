/*
 * Keeps the one seam through which level code reaches the triple pour-speed offer, with
 * NoThreeRatio as the implementation its factory builds.
 */
#include "game/level/services/LevelThreeRatioServices.h"

namespace Tolvane {

namespace {
const bool kListed = (LevelThreeRatioServices(), true);
}  // namespace

GameFramework::Seam<ILevelThreeRatioServices>& LevelThreeRatioServices() {
  static GameFramework::Seam<ILevelThreeRatioServices> s("LevelThreeRatioServices",
                                                          [] { return std::make_unique<NoThreeRatio>(); });
  return s;
}

}  // namespace Tolvane
