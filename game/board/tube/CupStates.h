/*
 * Declares the states a tube moves through, from rest through lift, pour and receive. Each
 * constructor fixes the state's CupState id and hands it, with the tube's controller, to
 * CupStateBase. The machine then drives a state through the OnEnter, OnUpdate and OnLeave
 * overrides declared here. What one visit must remember lies in public fields, so code outside the
 * state can read and set it.
 */
#pragma once
// The nine tube states.

#include "engine/tween/Tween.h"
#include "game/board/tube/CupStateBase.h"

namespace Tolvane {

class CupIdelState : public CupStateBase {
 public:
  explicit CupIdelState(CupItemCtrl* c) : CupStateBase(c, CupState::CupIdel) {}
  // These initialisers run once, when the state object is built. If the same object is entered
  // again, it still holds the values of the last visit unless something has reset them.
  bool allPourOver = false;
  bool canReceiveFlag = false;
  bool tapSwitchFlag = false;
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float dt, float realDt) override;
  void OnLeave(Fsm* fsm, bool isShutdown) override;
  void OnCupClick();
  void OnCupClickDown();
  void OnCupClickUp();

 private:
  void HintAutoPlay();
  void PourHintFlag();
};

class CupUpState : public CupStateBase {
 public:
  explicit CupUpState(CupItemCtrl* c) : CupStateBase(c, CupState::CupUp) {}
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float dt, float realDt) override;
  void OnLeave(Fsm* fsm, bool isShutdown) override;
  // Public, unlike Finish in CupPushOverState, so code outside the state can report the end of the
  // lift.
  void OnCupUpOver();
};

// Has no OnLeave of its own, so leaving it runs the base class's version.
class CupWaitPushState : public CupStateBase {
 public:
  explicit CupWaitPushState(CupItemCtrl* c) : CupStateBase(c, CupState::WaitPush) {}
  bool switchedToTap = false;
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float dt, float realDt) override;
};

class CupDownState : public CupStateBase {
 public:
  explicit CupDownState(CupItemCtrl* c) : CupStateBase(c, CupState::CupDown) {}
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float dt, float realDt) override;
  void OnLeave(Fsm* fsm, bool isShutdown) override;
  void OnCupDownOver();
};

class CupParePushWaterState : public CupStateBase {
 public:
  explicit CupParePushWaterState(CupItemCtrl* c) : CupStateBase(c, CupState::ParePushWater) {}
  // isMoving and moveTime belong together and start as not moving at time zero.
  bool isMoving = false;
  float moveTime = 0.0f;
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float dt, float realDt) override;
};

class CupPushWaterState : public CupStateBase {
 public:
  explicit CupPushWaterState(CupItemCtrl* c) : CupStateBase(c, CupState::PushWater) {}
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float dt, float realDt) override;
  void OnLeave(Fsm* fsm, bool isShutdown) override;
};

class CupPushOverState : public CupStateBase {
 public:
  explicit CupPushOverState(CupItemCtrl* c) : CupStateBase(c, CupState::PushOver) {}
  bool isMoving = false;
  float moveTime = 0.0f;
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float dt, float realDt) override;

 private:
  void Finish();
};

class CupWaitReceiState : public CupStateBase {
 public:
  explicit CupWaitReceiState(CupItemCtrl* c) : CupStateBase(c, CupState::WaitReceive) {}
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float dt, float realDt) override;
};

class CupReceiveWaterState : public CupStateBase {
 public:
  explicit CupReceiveWaterState(CupItemCtrl* c) : CupStateBase(c, CupState::ReceiveWater) {}
  // Starts true, unlike the other flags in these states.
  bool hasEmptyLayer = true;
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float dt, float realDt) override;
  void OnLeave(Fsm* fsm, bool isShutdown) override;
};

}  // namespace Tolvane
