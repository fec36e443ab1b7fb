#pragma once
// The failure screen and the two dead-end offers of a level.

#include "engine/tween/Tween.h"
#include "game/screens/level/LevelPlayServices.h"
#include "ui/core/BaseUI.h"
#include "ui/core/UtilityPopUIBase.h"

namespace Tolvane::UI::MainMenu {

// Back to the home screen, or play again.
class GameFailUI : public GameFramework::BaseUI {
 public:
  GameFailUI();
  void Awake() override;
  void OpenLater() override;
  void CloseBefore() override;

 private:
  void BindButtons();
  engine::Tween popIn_;
};

// The board has no useful pour left: keep looking, or restart. Pauses the game.
class GameEndPopUI : public UtilityPopUIBase {
 public:
  GameEndPopUI();
  void Awake() override;
  void OnShowAnimOver() override;
  void Dismiss();
};

// The alternative dead-end offer: a booster for coins or a video, or a replay.
class DeadReplayUI : public GameFramework::BaseUI {
 public:
  DeadReplayUI();
  void Awake() override;
  void OpenLater() override;
  void CloseBefore() override;
  int offeredProp = 4;  // ItemType: 2 tap pour, 4 one more tube

  void OnCoinGet();
  void GrantProp();
  // Run by the restart once the board is reset.
  void AfterRestart();

 private:
  void BindButtons();
  int price_ = 0;
  engine::Tween popIn_;
};

// Shows the dead-end tip on the open play screen.
void ShowDeadEndTip();

}  // namespace Tolvane::UI::MainMenu
