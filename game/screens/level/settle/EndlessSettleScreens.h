#pragma once
// The screens that close an endless run: the timed run's result, the total
// of an endless mode, and the untimed mode's restart prompt.

#include "engine/tween/Tween.h"
#include "ui/core/BaseUI.h"
#include "ui/core/UtilityPopUIBase.h"

namespace Tolvane::UI::MainMenu {

// Shared by the two endless results: a fixed ratio offer over the run's coins.
class EndlessResultBase : public GameFramework::BaseUI {
 public:
  EndlessResultBase();
  void OpenLater() override;
  void CloseBefore() override;
  void OnPanelShown();
  void OnRatioVideoClick(bool active);
  virtual void OnNextClick() = 0;
  virtual void OnRatioVideoResult(bool ok) = 0;

  bool isLeaving = false;
  int rewardCoin = 0;
  int ratio = 0;

 protected:
  // Pays (flag: the mode's total) and fills the texts; returns the amount.
  void ShowReward(bool endFlag, const char* tipKey, int tipCount);
  bool videoPending_ = false;
  engine::Tween popIn_;
};

class GameSettle_EndLessUI : public EndlessResultBase {
 public:
  void Awake() override;
  void Refresh() override;
  void ShowEndlessReward();
  void OnNextClick() override;
  void OnRatioVideoResult(bool ok) override;
  void LeaveSettle();
};

class EndLessEndUI : public EndlessResultBase {
 public:
  void Awake() override;
  void Refresh() override;
  void CloseBefore() override;
  void ShowEndlessResult();
  void OnNextClick() override;
  void OnRatioVideoResult(bool ok) override;
  void Leave();
};

class EndlessRestartPopUI : public UtilityPopUIBase {
 public:
  EndlessRestartPopUI();
  void Awake() override;
  void Refresh() override;
  void OnShowAnimOver() override;
  void OnRestartClick();
  void OnBackGameClick();
};

}  // namespace Tolvane::UI::MainMenu
