#pragma once
// Tells the player the ball line is open. The panel scales in, then OK, the
// close button and the backdrop close it; closing either starts the ball
// line's guide on the home hub or hands on to the next queued pop-up.

#include "ui/core/BaseUI.h"

namespace Tolvane::UI::MainMenu {

class StickModelUnlockPopUI : public GameFramework::BaseUI {
 public:
  StickModelUnlockPopUI();
  void Awake() override;  // the creation step
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;
  bool buttonsBound() const { return bound_; }
  int effectId = -1;
  // The panel's y that keeps it clear of a banner of height b on a screen of height S.
  static float PanelY(float bannerH, float panelH, float panelY, float screenH);

 private:
  void OnShowAnimOver();
  bool bound_ = false;
};

}  // namespace Tolvane::UI::MainMenu
