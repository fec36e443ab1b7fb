#pragma once
// The tap-pour booster: one pour taken from the bottom of a tube. The first
// uses open the guide screen, whose confirm then spends one.

#include "game/level/boosters/MainFunPropControl.h"

namespace Tolvane {

class TapItemControl : public MainFunPropControl<TapItemManager> {
 public:
  TapItemControl() : MainFunPropControl(ItemType::AddTap) {}
  void InitProp() override;
  void CheckUnlockItem() override { PropControlBase::CheckUnlockItem(); }
  bool IsCanClickItem() override;
  void Use(int num, bool fromButton) override;
  void PropOperate() override;
  void UseOver() override;
  void SetTapState();

  int ShowGuideTime() const { return manager ? manager->data.showGuideTime : 0; }
  void SetShowGuideTime(int n);

  bool haveTapOpera = false;
};

}  // namespace Tolvane
