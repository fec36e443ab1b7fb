#pragma once
// The settings pop-up of the title screen, the home hub and the level: sound,
// music and vibration switches, each change applied and saved at once;
// continue, back to the title from the hub, and out of the level from the
// play screen.

#include "engine/core/Object.h"
#include "ui/core/BaseUI.h"

namespace Tolvane::UI::MainMenu {

enum class UI_Name { HomeUI = 0, MainFun_2UI = 1, HomeMenuUI = 2 };

class NewSettingUI : public GameFramework::BaseUI {
 public:
  NewSettingUI();
  void InitializeComponent() override;
  void Refresh() override;
  void OpenLater() override;

  UI_Name placement = UI_Name::HomeUI;

  void ClickSound();
  void ClickMusic();
  void ClickVibration();
  // The pour-speed switch: the next factor of 1, 2, 3, then 1 again.
  void ClickThreeRatio();

 private:
  void DrawSwitches();
  // Applies a pour-speed factor and shows it on the slider and as "X" and the number.
  void SetThreeRatio(int ratio);
  static bool RatioSwitchesOn();
  // In a level: the exit (a mode's own text where it goes back to its list), never in a lipstick run.
  void SetInMainFunUI();
  void OnHome();
  void OnExitGame();
  void OnContinue();
  bool bound_ = false;
  float bodyHeight_ = 0;
};

}  // namespace Tolvane::UI::MainMenu
