#pragma once
// The trophy calendar screens over the calendar controller: the month title
// and trophy, paging, the day grid and the start of the picked day. The
// inserted calendar sits in a page of the home; TrophyChallUI is the
// full-screen one the home opens from its trophy entry.

#include "ui/core/BaseUI.h"

namespace Tolvane::UI::MainMenu {

class TrophyChall_insertUI : public GameFramework::BaseUI {
 public:
  TrophyChall_insertUI();
  void Awake() override;
  void OpenLater() override;
  void CloseBefore() override;

  void RefreshStartBtn();
  void RefreshChangeTab();
  static std::string MonthText(int year, int month);

 private:
  void OnPreClick();
  void OnNextClick();
  void OnStartClick();
  void OnVideoClick();
  void OnCloseClick();
  bool videoBusy_ = false;
  bool started_ = false;
};

class TrophyChallUI : public TrophyChall_insertUI {
 public:
  TrophyChallUI();
};

}  // namespace Tolvane::UI::MainMenu
