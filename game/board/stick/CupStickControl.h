#pragma once
// The stick mode's shared objects: whether sticks are on the board, the piece
// measures and speeds read from the settings row, each colour's random looks,
// and the stick board of the level.

#include <memory>
#include <unordered_map>

#include "game/board/core/StickMeasures.h"

namespace Tolvane {

class StickItemControl;

class CupStickControl : public StickMeasures {
 public:
  static CupStickControl& Instance();
  static bool HasInstance();
  static void ResetInstance();

  CupStickControl();
  ~CupStickControl();

  bool isInModel = false;
  std::unique_ptr<StickItemControl> itemControl;

  // The layout's current stick height.
  static float CurStickH();
  float FoodUpH() const { return StickMeasures::FoodUpH(CurStickH()); }
  int GetImgCapNum(int colorId) const { return StickMeasures::GetImgCapNum(colorId, CurStickH()); }

 private:
  // Resource rows converted once per colour.
  mutable std::unordered_map<int, StickResLook> looks_;
};

}  // namespace Tolvane
