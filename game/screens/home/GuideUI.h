#pragma once
// The in-level guide step's screen: a dark mask over the board (tube steps)
// or the whole screen (booster steps), a pulsing hand at the lifted target
// and the step's text above the board.

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "ui/core/BaseUI.h"

namespace Tolvane::UI::MainMenu {

class GuideUI : public GameFramework::BaseUI {
 public:
  GuideUI();
  void Refresh() override;
  void CloseBefore() override;
  // Draws the current step of the guide control; nothing when there is none.
  void RefreshGuideShow();

  int shownTargetType = -1;

 private:
  void PulseHand(engine::RectTransform* hand);
  engine::Tween handTween_;
};

}  // namespace Tolvane::UI::MainMenu
