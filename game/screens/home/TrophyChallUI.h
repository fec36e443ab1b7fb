#pragma once
// The trophy calendar screens over the calendar controller: the month title
// and trophy, paging, the day grid and the start of the picked day. The
// inserted calendar sits in a page of the home; TrophyChallUI is the
// full-screen one the home opens from its trophy entry.

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "ui/core/BaseUI.h"

namespace Tolvane::UI::MainMenu {

class TrophyChall_insertUI : public GameFramework::BaseUI {
 public:
  TrophyChall_insertUI();
  void Awake() override;
  void OpenLater() override;
  void Refresh() override;
  void CloseBefore() override;
  // The page area the calendar was inserted into, or none.
  engine::RectTransform* host() const { return host_.Get(); }

  void RefreshStartBtn();
  void RefreshChangeTab();
  // The first-time guide's last step: the hand pulses on the start button.
  void StartGuide();
  bool guideShown() const { return handTween_.IsActive(); }
  // The month title: the localised calendar format with the year and the month's name.
  static std::string MonthText(int year, int month);
  // "2026.11": the title when the language table gives no format.
  static std::string NumericMonthText(int year, int month);

 private:
  void OnPreClick();
  void OnNextClick();
  void OnVideoClick();
  void OnIntroClick();
  void InsertIntoHost();

 protected:
  virtual void OnStartClick();
  virtual void OnVideoStartResult(bool success);
  virtual void OnTrophyClick();
  bool videoBusy_ = false;
  bool started_ = false;
  engine::Tween handTween_;
  engine::Ref<engine::RectTransform> host_;
};

class TrophyChallUI : public TrophyChall_insertUI {
 public:
  TrophyChallUI();
  void Awake() override;
  void OpenLater() override;
  void CloseBefore() override;
  void OnShowAnimOver();
  bool lightTurning() const { return lightTween_.IsActive(); }

 protected:
  void OnStartClick() override;
  void OnVideoStartResult(bool success) override;
  void OnTrophyClick() override;

 private:
  bool shown_ = false;
  engine::Tween lightTween_;
};

}  // namespace Tolvane::UI::MainMenu
