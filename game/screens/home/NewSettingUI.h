#pragma once
// The settings pop-up of the title screen, the home hub and the level: sound,
// music and vibration switches, each change applied and saved at once; the
// blind-mode and quick-pass switches, the pour-speed factor, the platform's
// link rows; continue, back to the title from the hub, and out of the level
// from the play screen. Over a level it pauses the game and the countdown
// until the player continues.

#include <string>

#include "engine/core/Object.h"
#include "framework/MsgDispatcher.h"
#include "ui/core/UtilityPopUIBase.h"

namespace Tolvane::UI::MainMenu {

enum class UI_Name { HomeUI = 0, MainFun_2UI = 1, HomeMenuUI = 2 };

class NewSettingUI : public UtilityPopUIBase {
 public:
  NewSettingUI();
  ~NewSettingUI() override;
  void InitializeComponent() override;
  void Awake() override;
  void Refresh() override;
  void OpenLater() override;
  void OnShowAnimOver() override;
  void CloseBefore() override;

  virtual void SetInHomeMenu();
  virtual void SetInHomeUI();
  void SetInMainFunUI();

  UI_Name placement = UI_Name::HomeUI;

  void ClickSound();
  void ClickMusic();
  void ClickVibration();
  void ClickBlind();
  void ClickQuickPass();
  void ClickQuickPassIntro();
  // The pour-speed switch: the next factor of 1, 2, 3, then 1 again.
  void ClickThreeRatio();
  void OnContinue();
  void OnMask();

 protected:
  // The sound, music, vibration and blind switches as the stored values say;
  // animated after a click where the layout's switches slide.
  virtual void DrawSwitches(bool animated = false);
  // The saved pour-speed factor and the control that changes it.
  virtual void RefreshRatio();
  virtual void Layout();
  // Drawn above the hub's own pop-up layer.
  void RaiseAboveHub();
  // Applies a pour-speed factor and shows it on the slider and as "X" and the number.
  void SetThreeRatio(int ratio);
  static bool RatioSwitchesOn();
  // The button that binds a handler once the pop-in has ended; a layout may lack it.
  void BindClick(const char* name, void (NewSettingUI::*act)());
  // The height of the active children stacked by a vertical group, its padding included.
  static float StackHeight(engine::GameObject* group);
  // An outlet one of the two layouts leaves out.
  engine::GameObject* Opt(const std::string& name) const;

 private:
  void DrawQuickPass(bool animated);
  static bool InLevelScreenOpen();
  void BindLinks();
  void SetExitLabel(const std::string& key);
  void ContinueStep();
  void OnHome();
  void OnExitGame();
  void OnShare();
  void OnSetPrivacy();
  void OnMoreSetting();
  void OnAccountLogout();
  // An online run's own log-off screen is there.
  static bool AccountLogOff();
  void OnRefreshQuickPassSwift(const GameFramework::ArgList& args);
  void StopListening();

  bool bound_ = false;
  bool listening_ = false;
  bool logOffSubscribed_ = false;
  int logOffId_ = 0;
  GameFramework::MsgDispatcher::EventHandler quickPassHandler_;
};

}  // namespace Tolvane::UI::MainMenu
