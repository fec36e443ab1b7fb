#pragma once
// The dated modes' own pop-ups: the trophy calendar's unlock notice and its
// rules (the last step of its first-time guide), and the dragon-year
// festival's opening notice.

#include "game/screens/home/ModeUnlockPopUI.h"

namespace Tolvane::UI::MainMenu {

class TrophyChallUnlockPopUI : public ModeUnlockPopUI {
 public:
  TrophyChallUnlockPopUI() : ModeUnlockPopUI(false) {}

 protected:
  void MarkAnnounced() override;
  // Without the guide done, the home's guide to the trophy entry starts.
  void AfterClose() override;
};

// The rules; while the guide runs, closing it ends the guide and leads on to the calendar.
class TrophyChaIntroUI : public ModeUnlockPopUI {
 public:
  TrophyChaIntroUI() : ModeUnlockPopUI(false) {}
  void OnShowAnimOver() override;

 protected:
  void MarkAnnounced() override {}
  void AfterClose() override;
};

class DiagonActivityUnlockUI : public ModeUnlockPopUI {
 protected:
  void MarkAnnounced() override;
};

void RegisterDatedPopUps();

}  // namespace Tolvane::UI::MainMenu
