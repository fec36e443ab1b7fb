#pragma once
// The title screen a returning player sees before the home hub: background,
// start and settings buttons, the platform's entries.

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/core/BaseUI.h"

namespace Tolvane::UI::MainMenu {

class HomeUI : public GameFramework::BaseUI {
 public:
  HomeUI();
  void InitializeComponent() override;
  void OpenLater() override;
  // Arms the title: shows the buttons and attaches their clicks.
  void StartGame();

  bool startAtOpen = false;
  bool startClicked = false;

 private:
  void OnStart();
  void OnSetting();
};

}  // namespace Tolvane::UI::MainMenu
