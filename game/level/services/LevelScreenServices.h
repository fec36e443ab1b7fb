#pragma once
// What level control asks of the level screens: the in-level screen and its
// controller, and the settle controller's flags.

#include <functional>
#include <string>

#include "framework/services/Seam.h"

namespace Tolvane {

class ILevelScreenServices {
 public:
  virtual ~ILevelScreenServices() = default;
  // MainFunUICtrl.mainFunUI is not null.
  virtual bool IsMainFunOpen() = 0;
  virtual void RefreshStepShow() = 0;
  virtual void RefreshLevelIndexShow(bool flag) = 0;
  virtual void RefreshThreeRatioShow() = 0;
  virtual void SetFullMask(bool on) = 0;
  virtual void RefreshQuickMask() = 0;
  virtual void LoadLevelShow(bool flag) = 0;
  virtual void CheckHideThreeRatio() = 0;
  virtual void RefreshLvStateTip(bool show, const std::string& text, bool timed) = 0;
  // MainFunUICtrl
  virtual bool HasCupArea() = 0;
  virtual void CheckCurLevelIsHaveWay() = 0;
  // MainFunUI: the lipstick entry button, the endless restart tip and the endgame restart tip.
  virtual void HideBtnEnterLipModelShow() = 0;
  virtual void RefreshRestartTipShow(bool show) = 0;
  virtual void RefreshRestartGuideTipShow(bool show) = 0;
  virtual void PlayReRankEff(std::function<void()> onOver) = 0;
  virtual void SetCanPopEndUI(bool on) = 0;
  virtual void CheckPropItemIsLoadOver() = 0;
  // GameSettleUICtrl. A level starting ends the last settle's "new level";
  // only the settle screen sets it, from the hub's pass, when it opens.
  virtual void ClearIsLevelUp() = 0;
  virtual void SetIsSkipLevel(bool on) = 0;
  // ItemUseGuideUICtrl
  virtual bool IsItemUseGuideOpen() = 0;
  virtual bool IsGuideAniming() = 0;
};

// Before the in-level screen exists: nothing is shown; the re-rank effect ends at once.
class NoLevelScreen : public ILevelScreenServices {
 public:
  bool IsMainFunOpen() override { return false; }
  void RefreshStepShow() override {}
  void RefreshLevelIndexShow(bool) override {}
  void RefreshThreeRatioShow() override {}
  void SetFullMask(bool on) override { fullMask = on; }
  void RefreshQuickMask() override {}
  void LoadLevelShow(bool) override {}
  void CheckHideThreeRatio() override {}
  void RefreshLvStateTip(bool show, const std::string& text, bool) override { stateTip = show ? text : ""; }
  bool HasCupArea() override { return true; }
  void CheckCurLevelIsHaveWay() override {}
  void HideBtnEnterLipModelShow() override {}
  void RefreshRestartTipShow(bool show) override { restartTip = show; }
  void RefreshRestartGuideTipShow(bool show) override { restartGuideTip = show; }
  // The effect's end clears the board's re-deal mark.
  void PlayReRankEff(std::function<void()> onOver) override;
  void SetCanPopEndUI(bool) override {}
  void CheckPropItemIsLoadOver() override {}
  void ClearIsLevelUp() override {}
  void SetIsSkipLevel(bool on) override { isSkipLevel = on; }
  bool IsItemUseGuideOpen() override { return false; }
  bool IsGuideAniming() override { return false; }
  bool fullMask = false;
  bool isSkipLevel = false;
  bool restartTip = false;
  bool restartGuideTip = false;
  std::string stateTip;
};

GameFramework::Seam<ILevelScreenServices>& LevelScreenServices();

}  // namespace Tolvane
