#pragma once
// The play screen's answers to level control: the open in-level screen and
// its controller; the settle flags go to the settle controller.

#include "game/level/services/LevelScreenServices.h"

namespace Tolvane {

class PlayScreenLevelServices final : public ILevelScreenServices {
 public:
  bool IsMainFunOpen() override;
  void RefreshStepShow() override;
  void RefreshLevelIndexShow(bool flag) override;
  void RefreshThreeRatioShow() override;
  void SetFullMask(bool on) override;
  // While quick pass pours, its mask takes the board's taps and restart is off.
  void RefreshQuickMask() override;
  void LoadLevelShow(bool flag) override;
  void CheckHideThreeRatio() override;
  void RefreshLvStateTip(bool show, const std::string& text, bool timed) override;
  bool HasCupArea() override;
  void CheckCurLevelIsHaveWay() override;
  void HideBtnEnterLipModelShow() override { ShowOutlet("btnEnterLipModel", false); }
  void RefreshRestartTipShow(bool show) override { ShowOutlet("objRestartTip", show); }
  void RefreshRestartGuideTipShow(bool show) override { ShowOutlet("objRestartGuideTip", show); }
  void PlayReRankEff(std::function<void()> onOver) override;
  void SetCanPopEndUI(bool on) override;
  void CheckPropItemIsLoadOver() override;
  void ClearIsLevelUp() override;
  void SetIsSkipLevel(bool on) override;
  // The booster guide pop-up is open, or its demo board is animating.
  bool IsItemUseGuideOpen() override;
  bool IsGuideAniming() override;

 private:
  // Shows or hides one of the open in-level screen's objects.
  void ShowOutlet(const char* name, bool on);
};

}  // namespace Tolvane
