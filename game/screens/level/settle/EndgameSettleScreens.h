#pragma once
// The result of a won endgame level, and the celebration pop-up of a level
// passed on the first try (shown once, from the home's queue).

#include "ui/core/BaseUI.h"
#include "ui/core/UtilityPopUIBase.h"

namespace Tolvane::UI::MainMenu {

class Endgame_GameSettleUI : public UtilityPopUIBase {
 public:
  Endgame_GameSettleUI();
  void Awake() override;
  void Refresh() override;
  void OnShowAnimOver() override;
  void CloseBefore() override;
  void OnExitClick();
  void OnRatioVideoClick(bool active);
  void OnRatioVideoResult(bool ok);
  void LeaveSettle();

  bool isLeaving = false;

 private:
  int passCoin_ = 0;
  bool videoPending_ = false;
};

class FirstPassLevelUI : public GameFramework::BaseUI {
 public:
  FirstPassLevelUI();
  void Awake() override;
  void OpenLater() override;
  void CloseBefore() override;

  int effectId = -1;
};

}  // namespace Tolvane::UI::MainMenu
