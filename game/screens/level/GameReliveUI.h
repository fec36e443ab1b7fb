#pragma once
// Offered when the moves or the time of a level run out: extra moves (or
// seconds) for coins or a video, or giving up.

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/core/BaseUI.h"

namespace Tolvane::UI::MainMenu {

class GameReliveUI : public GameFramework::BaseUI {
 public:
  GameReliveUI();
  void Awake() override;
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;
  void RefreshCoinShow();

  bool isTimeRelive = false;
  int coinPrice = 0;
  int addStep = 0;
  int addTime = 0;

  void OnReliveCoin();
  void OnReliveVideo(bool watched);
  void OnExit();
  static void OnNoCoin();

 private:
  void LayOutTipLine();
  void BindButtons();
  void ApplyRelive();
  engine::Tween popIn_;
};

}  // namespace Tolvane::UI::MainMenu
