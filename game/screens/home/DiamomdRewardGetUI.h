#pragma once
// The reward pop-up that shows an amount just won by a video and flies that
// many icons to the level's counter before it closes and play goes on. The
// diamond one is the rewards' own; the dragon-year festival shows its gold
// coins through the same pop-up with its own layout.

#include <memory>

#include "ui/core/BaseUI.h"

namespace GameFramework {
class FlyCoinAnima;
}

namespace Tolvane::UI::MainMenu {

// Every image under a fly root (inactive ones too, in order) is seen when its
// index is below n and clear otherwise: n icons fly.
void ShowFirstFlyIcons(engine::GameObject* root, int n);

class DiamomdRewardGetUI : public GameFramework::BaseUI {
 public:
  DiamomdRewardGetUI();
  ~DiamomdRewardGetUI() override;
  void Awake() override;
  void OpenLater() override;
  void Refresh() override;
  void CloseBefore() override;

  // Shows the first n icons under the fly root, hides the rest, and flies
  // them; the pop-up closes when they arrive.
  void FlyIcons(int n);
  int rewardNum = 0;

 private:
  void OnContinueClick();
  std::unique_ptr<GameFramework::FlyCoinAnima> flyAnim_;
  bool flying_ = false;
};

class DragonActRewardGetUI : public DiamomdRewardGetUI {};

}  // namespace Tolvane::UI::MainMenu
