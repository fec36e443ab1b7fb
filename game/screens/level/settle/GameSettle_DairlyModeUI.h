#pragma once
// The result of a daily or every-day challenge level: the level settle
// screen's coins, pot and multiplier, with the challenge's progress bar and
// its reward stages in place of the rank list and the task banner.

#include "game/screens/level/settle/GameSettleUI.h"

namespace Tolvane::UI::MainMenu {

class GameSettle_DairlyModeUI : public GameSettleUI {
 public:
  GameSettle_DairlyModeUI();
  void Awake() override;
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;
  void ShowCoinReward() override;
  void ShowRatioOffer() override;
  void LeaveSettle() override;

  void OnStageItemLoaded(engine::GameObject* marker, int progress);
  void OnMaskClick();
};

}  // namespace Tolvane::UI::MainMenu
