#pragma once
// The prompts around a restart: confirm it, wait before a timed level's clock
// runs again, and the tap-to-go-on mask after a dead-end replay.

#include "ui/core/BaseUI.h"
#include "ui/core/UtilityPopUIBase.h"

namespace Tolvane::UI::MainMenu {

class GameRestartUI : public UtilityPopUIBase {
 public:
  GameRestartUI();
  void Awake() override;
  void OnShowAnimOver() override;
  void Cancel();
  void Restart();
};

class GameContinueUI : public UtilityPopUIBase {
 public:
  GameContinueUI();
  void Awake() override;
  void OnShowAnimOver() override;
  void Continue();
};

class ContinueGameUI : public GameFramework::BaseUI {
 public:
  ContinueGameUI();
  void Awake() override;
};

}  // namespace Tolvane::UI::MainMenu
