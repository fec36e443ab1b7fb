#pragma once
// The every-day challenge's entry: today's date, the progress towards the last
// reward stage with a marker per stage, whether today's level is done, and
// the start button. The markers come from the shared stage list controller.

#include "ui/core/UtilityPopUIBase.h"

namespace engine {
class GameObject;
}

namespace Tolvane::UI::MainMenu {

class EveryChallLevelUI : public UtilityPopUIBase {
 public:
  EveryChallLevelUI();
  void Awake() override;
  void Refresh() override;
  void OnShowAnimOver() override;
  void CloseBefore() override;
  void Dispose() override;

  // Date, buttons and progress; the every-day control calls it on a day change.
  void RefreshTimeShow();
  bool startClicked = false;

  // The date line: year, two-digit month and day.
  static std::string DateText(int year, int month, int day);
  // The bar's fill for progress p of the last stage m.
  static float ProgressFill(int p, int m, bool todayDone);
  // A stage's marker sits 32 units left of its point on a bar of width w.
  static float MarkerX(float w, int stage, int m);

 private:
  void RefreshProgressShow();
  void OnLevelItemLoaded(engine::GameObject* go, int stage);
  void OnStartClick();
  void OnCloseClick();
  void OnMaskClick();
  bool bound_ = false;
};

}  // namespace Tolvane::UI::MainMenu
