#pragma once
// The play screen's answers to level control: the open in-level screen and
// its controller. The settle controller's two flags are kept here until the
// settle screens hold them.

#include "game/level/services/LevelScreenServices.h"

namespace Tolvane {

class PlayScreenLevelServices final : public ILevelScreenServices {
 public:
  bool IsMainFunOpen() override;
  void RefreshStepShow() override;
  void RefreshLevelIndexShow(bool flag) override;
  // The triple-speed offer and the quick-pass mask are not on the screen.
  void RefreshThreeRatioShow() override {}
  void SetFullMask(bool on) override;
  void RefreshQuickMask() override {}
  void LoadLevelShow(bool flag) override;
  void CheckHideThreeRatio() override {}
  void RefreshLvStateTip(bool show, const std::string& text, bool timed) override;
  bool HasCupArea() override;
  void CheckCurLevelIsHaveWay() override;
  void PlayReRankEff(std::function<void()> onOver) override;
  void SetCanPopEndUI(bool on) override;
  void CheckPropItemIsLoadOver() override;
  void SetIsLevelUp(bool on) override { isLevelUp = on; }
  void SetIsSkipLevel(bool on) override { isSkipLevel = on; }
  // The booster guide screen is not built.
  bool IsItemUseGuideOpen() override { return false; }
  bool IsGuideAniming() override;

  bool isLevelUp = false;
  bool isSkipLevel = false;
};

}  // namespace Tolvane
