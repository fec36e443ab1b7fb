#pragma once
// The race standings screen and its championship form: one row per
// participant by rank, the live countdown and a rules text shown on demand.

#include "framework/MsgDispatcher.h"
#include "ui/core/BaseUI.h"

namespace Tolvane::UI::MainMenu {

class RaceProShowUI : public GameFramework::BaseUI {
 public:
  RaceProShowUI();
  void Awake() override;
  void Refresh() override;
  void CloseBefore() override;
  virtual void OnShowAnimOver();
  virtual void OnMaskClick();
  bool buttonsBound() const { return bound_; }

 protected:
  void OnCloseClick();
  void RefreshTip();
  bool bound_ = false;
};

class ChampionshipProShowUI : public RaceProShowUI {
 public:
  ChampionshipProShowUI();
  ~ChampionshipProShowUI() override;
  void Awake() override;
  void Refresh() override;
  void CloseBefore() override;
  void OnShowAnimOver() override;
  void OnMaskClick() override;

  void OnRefreshChampionTShow(const GameFramework::ArgList& args);
  void OnDescribeClick();

 private:
  void RefreshTimeShow();
  GameFramework::MsgDispatcher::EventHandler timeHandler_;
  bool listening_ = false;
};

}  // namespace Tolvane::UI::MainMenu
