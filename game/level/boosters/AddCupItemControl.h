#pragma once
// The add-tube booster: one empty tube at the end of the last row, once per
// level number; the numbers are saved so a restart brings the tube back.

#include <vector>

#include "game/level/boosters/MainFunPropControl.h"

namespace Tolvane {

class AddCupItemControl : public MainFunPropControl<AddCupManager> {
 public:
  AddCupItemControl() : MainFunPropControl(ItemType::AddCup) {}
  void InitProp() override;
  std::string GetGuideStr() override;
  std::string GetGrayTipStr() override;
  bool IsCanClickItem() override;
  void PropOperate() override;
  virtual void AddOneCup(bool deadReplay);

  void SetIconName();
  void RecodeAddCupLevel();
  const std::vector<int>& UseAddCupLevels() const;
  bool UsedOnThisLevel() const;

  bool isDeadReplayAdd = false;
  bool isLock = false;
};

}  // namespace Tolvane
