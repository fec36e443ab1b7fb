#pragma once
// The level modes' answers to the game's texts: the endless type and the
// endgame mode being played.

#include "game/foundation/config/LangConfigHelperServices.h"

namespace Tolvane {

class LevelLangConfigHelperServices final : public ILangConfigHelperServices {
 public:
  bool IsInEndlessMode() override;
  int CurEndlessType() override;
  bool IsInEndgameMode() override;
};

}  // namespace Tolvane
