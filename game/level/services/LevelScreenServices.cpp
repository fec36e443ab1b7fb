#include "game/level/services/LevelScreenServices.h"

#include "game/level/modes/EndlessLevelFactory.h"

namespace Tolvane {

void NoLevelScreen::PlayReRankEff(std::function<void()> onOver) {
  if (onOver) onOver();
  EndlessLevelFactory::Instance().isReRanking = false;
}

GameFramework::Seam<ILevelScreenServices>& LevelScreenServices() {
  static GameFramework::Seam<ILevelScreenServices> s("LevelScreenServices",
                                                      [] { return std::make_unique<NoLevelScreen>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (LevelScreenServices(), true);
}  // namespace

}  // namespace Tolvane
