#pragma once
// The five booster controls of the in-level screen, created once for the
// life of the game, and the factory that makes a control by item type.

#include <memory>

#include "game/level/boosters/AddCupItemControl.h"
#include "game/level/boosters/RearrItemControl.h"
#include "game/level/boosters/RevoItemControl.h"
#include "game/level/boosters/TapItemControl.h"
#include "game/level/boosters/TipItemControl.h"

namespace Tolvane {

class MainFunPropFactory {
 public:
  // Null for a type that is not a booster.
  static std::unique_ptr<PropControlBase> GetMainFunPropControl(ItemType type);
};

class MainFunProps {
 public:
  static MainFunProps& Instance();
  static void Reset();

  // Creates the five (add tube, undo, hint, tap, rearrange) once.
  void CreateAll();
  PropControlBase* Get(ItemType type) const;
  // Ends the tap, hint and rearrange uses (level restart or end).
  void ItemUseOver();
  // Ends the tap use alone (a restart).
  void TapUseOverIfActive();
  // A level starts: the step list empties, the add-tube flags follow its list.
  void OnLevelStart();
  // Per frame: the buttons' machines and the hint's day check.
  void Update(float elapse);

  std::unique_ptr<AddCupItemControl> addCup;
  std::unique_ptr<RevoItemControl> revo;
  std::unique_ptr<TipItemControl> tip;
  std::unique_ptr<TapItemControl> tap;
  std::unique_ptr<RearrItemControl> rearr;

 private:
  float daySecond_ = 1.0f;
};

// The level managers of this game with the data-manager pool.
void RegisterLevelDataManagers();

}  // namespace Tolvane
