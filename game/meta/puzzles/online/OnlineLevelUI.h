#pragma once
// The online chapter activity's start pop-up: its icon, title, description
// and countdown. Before the run it only informs; during the run its start
// button opens the chapter screen, with a hand guide pulsing the first time.

#include "engine/tween/Tween.h"
#include "ui/core/UtilityPopUIBase.h"

namespace Tolvane::UI::MainMenu {

class OnlineLevelUI : public UtilityPopUIBase {
 public:
  OnlineLevelUI();
  static void Register();
  // The open one, or null.
  static std::shared_ptr<OnlineLevelUI> Current();

  void Awake() override;
  void Refresh() override;
  void CloseBefore() override;
  void OnShowAnimOver() override;
  void RefreshTime();
  void OnStartClick();

  bool isPreState = false;
  // On closing, the home shows its next queued pop-up; not after the start button.
  bool isShowNextPopUI = true;
  engine::Tween guideHandTween;

 private:
  void StartGuide();
};

}  // namespace Tolvane::UI::MainMenu
