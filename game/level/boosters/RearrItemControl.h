#pragma once
// The rearrange booster: the colours of the mixed tubes are shuffled and
// dealt out again while the re-rank effect plays.

#include "game/level/boosters/MainFunPropControl.h"

namespace Tolvane {

class RearrItemControl : public MainFunPropControl<RearrItemManager> {
 public:
  RearrItemControl() : MainFunPropControl(ItemType::RearrItem) {}
  void InitProp() override;
  void CheckUnlockItem() override;
  bool IsCanClickItem() override;
  void PropOperate() override;
  void RearrangeOver();
};

}  // namespace Tolvane
