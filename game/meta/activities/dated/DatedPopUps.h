#pragma once
// The dated modes' own pop-ups: the trophy calendar's unlock notice, its
// rules (the last step of its first-time guide) and one month's trophy, and
// the dragon-year festival's opening notice.

#include <string>

#include "game/screens/home/ModeUnlockPopUI.h"
#include "ui/core/UtilityPopUIBase.h"

namespace Tolvane::UI::MainMenu {

class TrophyChallUnlockPopUI : public ModeUnlockPopUI {
 public:
  TrophyChallUnlockPopUI() : ModeUnlockPopUI(false) {}
  void OnShowAnimOver() override;

 protected:
  void MarkAnnounced() override;
  // Without the guide done, the home's guide to the trophy entry starts.
  void AfterClose() override;
  bool OpensNextOnClose() const override;
};

// The rules; while the guide runs, closing it ends the guide and leads on to the calendar.
class TrophyChaIntroUI : public ModeUnlockPopUI {
 public:
  TrophyChaIntroUI() : ModeUnlockPopUI(false) {}
  void OnShowAnimOver() override;
  // The forced guide over the back button was tapped through.
  void GuideEnd();

 protected:
  // Shows today's month's trophy.
  void MarkAnnounced() override;
  void AfterClose() override;
  bool OpensNextOnClose() const override;

 private:
  bool ranGuide_ = false;
};

// One month's trophy, opened with (year, month) for a month whose every day is won.
class TrophyIntroUI : public UtilityPopUIBase {
 public:
  TrophyIntroUI();
  void Awake() override;
  void Refresh() override;
  void OnShowAnimOver() override;
  void CloseBefore() override;
  // The month line: the calendar's format filled with the year and the month number.
  static std::string GetTimeText(int year, int month);
  int year = 0, month = 0;

 private:
  bool bound_ = false;
};

// The dragon-year festival's opening notice: it stands at once with the
// guide hand pulsing on its start button, which leads into the market; the
// market, not the notice, hands back to the home queue.
class DiagonActivityUnlockUI : public ModeUnlockPopUI {
 public:
  void OpenLater() override;
  void OnStartClick();

 protected:
  void MarkAnnounced() override;
  bool OpensNextOnClose() const override { return false; }
};

void RegisterDatedPopUps();

}  // namespace Tolvane::UI::MainMenu
