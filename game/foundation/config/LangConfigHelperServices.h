#pragma once
// What the game's texts need of the level modes: which endless type is being
// played and whether the endgame mode is, for the no-way tip. Level control
// installs its own on the start-up road.

#include "framework/services/Seam.h"

namespace Tolvane {

class ILangConfigHelperServices {
 public:
  virtual ~ILangConfigHelperServices() = default;
  virtual bool IsInEndlessMode() = 0;  // EndlessLevelFactory.isInModelState
  virtual int CurEndlessType() = 0;    // EndlessLevelFactory.curEndlessType (1 timed)
  virtual bool IsInEndgameMode() = 0;  // EndgameLevelContrl.isInModelState
};

GameFramework::Seam<ILangConfigHelperServices>& LangConfigHelperServices();

}  // namespace Tolvane
