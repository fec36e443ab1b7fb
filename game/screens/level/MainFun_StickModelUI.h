#pragma once
// The play screen of the ball-on-stick board: the in-level screen without its
// lipstick and level-up parts, with a background effect and the count-down
// warnings taken from the settings.

#include "game/screens/level/MainFunUI.h"

namespace Tolvane::UI::MainMenu {

class MainFun_StickModelUI : public MainFunUI {
 public:
  void InitializeComponent() override;
  void Refresh() override;
  void OpenLater() override;
  void RefreshBgSkin() override;
  void RefreshEndlessTimeShow(int seconds, bool running) override;
  void RefreshLipstickLevelShow() override {}
};

}  // namespace Tolvane::UI::MainMenu
