#pragma once
// The endgame level picker: a grid of the endgame levels, the picked level's
// done, locked or open signs, a free start for a fresh level and a start
// after a rewarded video for one already tried.

#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "ui/core/UtilityPopUIBase.h"

namespace Tolvane::UI::MainMenu {

class EndgameSelectUI : public UtilityPopUIBase {
 public:
  EndgameSelectUI();
  void Awake() override;
  void OnShowAnimOver() override;
  void CloseBefore() override;

  void RefreshSelect();
  void StartGuide();
  bool guideShown() const { return handTween.IsActive(); }

  engine::Tween handTween;
  engine::RoutineHandle loadRoutine;

 private:
  void OnCloseClick();
  void OnStartClick();
  void OnVideoClick();
  void OnVideoResult(bool success);
  void EnterSelectedLevel();
  void HideGuideHand();
  bool bound_ = false;
  bool videoBusy_ = false;
};

}  // namespace Tolvane::UI::MainMenu
