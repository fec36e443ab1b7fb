#pragma once
// The pop-ups that tell the player a mode is now open. The acknowledge ones
// scale their panel in, bind their buttons once it has grown, mark the mode
// announced, and hand back to the home queue when they close.

#include <string>

#include "ui/core/BaseUI.h"

namespace Tolvane::UI::MainMenu {

class ModeUnlockPopUI : public GameFramework::BaseUI {
 public:
  explicit ModeUnlockPopUI(std::string mode, bool maskCloses = true);
  void InitializeComponent() override;
  void OpenLater() override;
  void CloseBefore() override;
  virtual void OnShowAnimOver();
  void OnCloseClick();
  bool buttonsBound() const { return bound_; }

 protected:
  // After the queue was asked for its next pop-up.
  virtual void AfterClose() {}
  std::string mode_;
  bool maskCloses_;
  bool bound_ = false;
};

class DairlyModelUnlockPopUI : public ModeUnlockPopUI {
 public:
  DairlyModelUnlockPopUI() : ModeUnlockPopUI("daily challenge") {}
  // Marks the daily challenge announced, so the settle step queues it no more.
  void OpenLater() override;
};

class EveryChallUnlockPopUI : public ModeUnlockPopUI {
 public:
  EveryChallUnlockPopUI() : ModeUnlockPopUI("every-day challenge", false) {}

 protected:
  // The hub's entry shows with its guide hand pulsing.
  void AfterClose() override;
};

class EndLessUnlockPopUI : public ModeUnlockPopUI {
 public:
  EndLessUnlockPopUI() : ModeUnlockPopUI("endless") {}
  void OpenLater() override;
  void CloseBefore() override;
  int unlockEffectId = -1;
};

class EnterH5UnlockPopUI : public ModeUnlockPopUI {
 public:
  EnterH5UnlockPopUI() : ModeUnlockPopUI("mini-game centre") {}
};

// Endgame levels: closing starts the guide to the new entry unless it was done.
class EndgameLevelUnlockPopUI : public ModeUnlockPopUI {
 public:
  EndgameLevelUnlockPopUI() : ModeUnlockPopUI("endgame levels") {}

 protected:
  void AfterClose() override;
};

}  // namespace Tolvane::UI::MainMenu
