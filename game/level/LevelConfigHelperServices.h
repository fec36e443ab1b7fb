#pragma once
// Level control's answers to the configuration lookups: the blind level and
// the boosters' unlock state.

#include "game/foundation/config/ConfigHelperServices.h"

namespace Tolvane {

class LevelConfigHelperServices final : public IConfigHelperServices {
 public:
  bool CurIsBlindlessModel() override;
  bool IsBoosterUnlocked(int itemKind) override;
};

}  // namespace Tolvane
