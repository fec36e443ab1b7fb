/*
 * Declares one class per step of the pick-and-move cycle, all built on a common base that holds
 * the stick and its state id. StickStateCtrl creates them together and starts the machine in idle.
 * The states keep hardly any data of their own; what passes between sticks lives in the stick
 * controllers and the board's selection.
 */
#pragma once
// The seven states of a stick and the holder of its machine.

#include <string>

#include "game/board/tube/CupStateOf.h"
#include "game/foundation/util/ComFsmManager.h"

namespace Tolvane {

class StickItemCtrl;

class StickStateCtrl : public ComFsmManager<StickStateCtrl> {
 public:
  // Registers the states under a new name and enters idle, so the stick's fields must be ready
  // before the call.
  void CreateAndStart(StickItemCtrl* stick);
  CupState curCupState();
  bool HasMachine() const { return fsm_ != nullptr; }
};

class CupStateBase_P : public CupStateOf<StickStateCtrl, StickItemCtrl> {
 public:
  using CupStateOf::CupStateOf;

  // Does nothing without an owning machine or for a state that sticks do not have.
  void ChangeStateTo(CupState next);

 protected:
  void Log(const std::string& text) const;
  // Threads pieces that arrived and starts them.
  void DropArrived();
};

class CupIdelState_P : public CupStateBase_P {
 public:
  explicit CupIdelState_P(StickItemCtrl* s) : CupStateBase_P(s, CupState::CupIdel) {}
  // Values last passed to ShowFlag; leaving idle hides the flag using the second one.
  bool flagShown = false;
  bool flagCanReceive = false;
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float dt, float realDt) override;
  void OnLeave(Fsm* fsm, bool isShutdown) override;
  void OnIdleClick();

 private:
  void Hint();
  void PutFlags();
};

// Owns the selection while the pieces rise.
class CupUpState_P : public CupStateBase_P {
 public:
  explicit CupUpState_P(StickItemCtrl* s) : CupStateBase_P(s, CupState::CupUp) {}
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float dt, float realDt) override;
  void OnLeave(Fsm* fsm, bool isShutdown) override;
};

// Holds the lifted pieces until a target, a second click or a reset arrives.
class CupWaitPushState_P : public CupStateBase_P {
 public:
  explicit CupWaitPushState_P(StickItemCtrl* s) : CupStateBase_P(s, CupState::WaitPush) {}
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float dt, float realDt) override;
};

class CupDownState_P : public CupStateBase_P {
 public:
  explicit CupDownState_P(StickItemCtrl* s) : CupStateBase_P(s, CupState::CupDown) {}
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float dt, float realDt) override;
  void OnLeave(Fsm* fsm, bool isShutdown) override;
  void OnDownClick();
};

// Giver's side of the move, over after one update.
class CupParePushWaterState_P : public CupStateBase_P {
 public:
  explicit CupParePushWaterState_P(StickItemCtrl* s) : CupStateBase_P(s, CupState::ParePushWater) {}
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float dt, float realDt) override;
  void OnLeave(Fsm* fsm, bool isShutdown) override;
};

// Receiver's side before pieces have arrived.
class CupWaitReceiState_P : public CupStateBase_P {
 public:
  explicit CupWaitReceiState_P(StickItemCtrl* s) : CupStateBase_P(s, CupState::WaitReceive) {}
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float dt, float realDt) override;
};

// Stays active across several givers and ends when none is left.
class CupReceiveWaterState_P : public CupStateBase_P {
 public:
  explicit CupReceiveWaterState_P(StickItemCtrl* s) : CupStateBase_P(s, CupState::ReceiveWater) {}
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float dt, float realDt) override;
  void OnLeave(Fsm* fsm, bool isShutdown) override;
};

}  // namespace Tolvane
