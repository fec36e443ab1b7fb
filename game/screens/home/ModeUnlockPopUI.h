#pragma once
// The pop-ups that tell the player a mode is now open. The acknowledge ones
// scale their panel in, bind their buttons once it has grown, mark the mode
// announced, and hand back to the home queue when they close.

#include "engine/tween/Tween.h"
#include "ui/core/BaseUI.h"

namespace Tolvane::UI::MainMenu {

class ModeUnlockPopUI : public GameFramework::BaseUI {
 public:
  explicit ModeUnlockPopUI(bool maskCloses = true);
  void InitializeComponent() override;
  void OpenLater() override;
  void CloseBefore() override;
  virtual void OnShowAnimOver();
  void OnCloseClick();
  bool buttonsBound() const { return bound_; }
  // The go pop-ups' guide hand "imgGuiHand" pulses until the pop-up closes.
  void StartHandPulse();
  engine::Tween handTween;

 protected:
  // On opening: the mode's control records that the player was told.
  virtual void MarkAnnounced() = 0;
  // After the queue was asked for its next pop-up.
  virtual void AfterClose() {}
  // False while a guide is about to start: the next pop-up would cover it.
  virtual bool OpensNextOnClose() const { return true; }
  bool maskCloses_;
  bool bound_ = false;
};

class DairlyModelUnlockPopUI : public ModeUnlockPopUI {
 public:
 protected:
  // So the settle step queues it no more.
  void MarkAnnounced() override;
  // The daily activity's phases start.
  void AfterClose() override;
};

class EveryChallUnlockPopUI : public ModeUnlockPopUI {
 public:
  EveryChallUnlockPopUI() : ModeUnlockPopUI(false) {}

 protected:
  void MarkAnnounced() override;
  // The hub's entry shows with its guide hand pulsing.
  void AfterClose() override;
};

class EndLessUnlockPopUI : public ModeUnlockPopUI {
 public:
  void OpenLater() override;
  void CloseBefore() override;
  int unlockEffectId = -1;

 protected:
  void MarkAnnounced() override;
};

// The mini-game centre: shown, it starts the guide to the home's entry; its
// button opens the centre.
class EnterH5UnlockPopUI : public ModeUnlockPopUI {
 public:
  void OnShowAnimOver() override;

 protected:
  void MarkAnnounced() override;
};

// Endgame levels: closing starts the guide to the new entry unless it was done.
class EndgameLevelUnlockPopUI : public ModeUnlockPopUI {
 public:
 protected:
  void MarkAnnounced() override;
  void AfterClose() override;
  // The first visit's guide runs alone; the queue goes on when it is done.
  bool OpensNextOnClose() const override;
};

}  // namespace Tolvane::UI::MainMenu
