#pragma once
// What the configuration lookups need of level control: whether the level
// being played is a blind level (the water colours change) and whether a
// booster is unlocked (locked boosters are left out of reward draws). Level
// control installs its own on the start-up road.

#include "framework/services/Seam.h"

namespace Tolvane {

class IConfigHelperServices {
 public:
  virtual ~IConfigHelperServices() = default;
  virtual bool CurIsBlindlessModel() = 0;  // LevelControl.CurIsBlindlessModel
  // The booster of an item kind (1 undo, 2 tap, 3 hint, 4 add tube) is unlocked.
  virtual bool IsBoosterUnlocked(int itemKind) = 0;
};

GameFramework::Seam<IConfigHelperServices>& ConfigHelperServices();

}  // namespace Tolvane
