#pragma once
// The home hub between levels: the top bar with settings, coin count and
// add-coin, the start button that enters the current level, the tab bar and
// the mode and feature entries. Its logic lives in HomeMenuUICtrl.

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/MsgDispatcher.h"
#include "ui/core/BaseUI.h"

namespace Tolvane::UI::MainMenu {

class HomeMenuUI : public GameFramework::BaseUI {
 public:
  HomeMenuUI();
  ~HomeMenuUI() override;
  void InitializeComponent() override;
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;

  void RefreshCoinShow();
  void RefreshEntries();
  bool isLeaving = false;

 private:
  void BindButtons();
  void OnStart();
  void OnSetting();
  void OnNotBuilt(const std::string& what);
  void OnRefreshCoin(const GameFramework::ArgList& args);

  engine::Ref<engine::Text> coinText_;
  engine::Ref<engine::Text> levelText_;
  bool bound_ = false;
  GameFramework::MsgDispatcher::EventHandler coinHandler_;
};

}  // namespace Tolvane::UI::MainMenu
