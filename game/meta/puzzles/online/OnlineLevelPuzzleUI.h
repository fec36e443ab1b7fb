#pragma once
// The online chapter activity's chapter screen: one chapter at a time, its
// picture in pieces or whole, its name, progress and countdown, arrows and
// flags to change chapter, start for the chosen level and a way to the
// collected pictures.

#include <memory>

#include "ui/core/UtilityPopUIBase.h"

namespace Tolvane::UI::MainMenu {

class OnlineLevelPuzzleUI : public UtilityPopUIBase {
 public:
  OnlineLevelPuzzleUI();
  static void Register();
  // The open one, or null.
  static std::shared_ptr<OnlineLevelPuzzleUI> Current();

  void Awake() override;
  void Refresh() override;
  void CloseBefore() override;
  void OnShowAnimOver() override;
  void RefreshTime();
  void RefreshSelectFlag();
  void OnStartClick();
  void OnTrophyClick();

  // On closing, the home shows its next queued pop-up; not after start or the pictures.
  bool isShowNextPopUI = true;
};

}  // namespace Tolvane::UI::MainMenu
