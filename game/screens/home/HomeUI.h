#pragma once
// The title screen a returning player sees before the home hub: background,
// start and settings buttons, the platform's entries. Two looks derive from
// it: the iOS-style title and the fixed-picture title.

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/foundation/pictures/LoadSpriteCtrl.h"
#include "ui/core/BaseUI.h"

namespace Tolvane::UI::MainMenu {

class HomeUI : public GameFramework::BaseUI {
 public:
  HomeUI();
  void InitializeComponent() override;
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;
  // Arms the title: shows the buttons and attaches their clicks.
  void StartGame();

  virtual void ShowAntiAddiction();
  // The background skin in use on "imgBg".
  virtual void RefreshBgSkin();
  virtual void CloseAntiAddiction();

  bool startAtOpen = false;
  bool startClicked = false;

 protected:
  // An outlet a look may leave out (the iOS-style title has no platform row).
  engine::GameObject* Optional(const std::string& name) const;

 private:
  void OnStart();
  void OnSetting();
};

}  // namespace Tolvane::UI::MainMenu

namespace Tolvane::UI::MainMenu_IOS {

// Its own logo, and the minors' notice inside the screen.
class HomeUI : public MainMenu::HomeUI {
 public:
  void OpenLater() override;
  void ShowAntiAddiction() override;
  void CloseAntiAddiction() override;
};

}  // namespace Tolvane::UI::MainMenu_IOS

namespace Tolvane::UI::MainMenu_01 {

// A fixed logo and background, whatever skin is worn.
class HomeUI : public MainMenu::HomeUI {
 public:
  void RefreshBgSkin() override;

 protected:
  LoadSpriteCtrl pictures_;
};

}  // namespace Tolvane::UI::MainMenu_01
