#pragma once
// The play screen of the ball-on-stick board: the in-level screen without its
// lipstick and level-up parts, with a background effect and the count-down
// warnings taken from the settings.

#include "engine/tween/Tweens.h"
#include "game/screens/level/MainFunUI.h"

namespace Tolvane::UI::MainMenu {

class MainFun_StickModelUI : public MainFunUI {
 public:
  void InitializeComponent() override;
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;
  void RefreshBgSkin() override;
  void RefreshEndlessTimeShow(int seconds, bool running) override;
  void RefreshLipstickLevelShow() override {}

 private:
  // The ball line's introduction on its first guided ball level.
  void ShowStickModelIntro();
  engine::Tween stickTipTimer_;
};

}  // namespace Tolvane::UI::MainMenu
