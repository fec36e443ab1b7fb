/*
 * Forwards the blind-level question to the hub and reads unlock states from the booster set.
 */
#include "game/level/LevelConfigHelperServices.h"

#include "game/level/LevelControl.h"
#include "game/level/boosters/MainFunProps.h"

namespace Tolvane {

bool LevelConfigHelperServices::CurIsBlindlessModel() { return LevelControl::I()->CurIsBlindlessModel(); }

bool LevelConfigHelperServices::IsBoosterUnlocked(int itemKind) {
  auto& props = MainFunProps::Instance();
  // Has to come before Get; a kind with no booster then counts as locked.
  props.CreateAll();
  const PropControlBase* prop = props.Get(static_cast<ItemType>(itemKind));
  return prop && prop->IsUnlock();
}

}  // namespace Tolvane
