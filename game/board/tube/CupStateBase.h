#pragma once
// Base of the tube states: the tube's controller, the owning machine and the
// state's number; the frame prologue shared by every state.

#include "framework/FsmState.h"
#include "framework/IFsm.h"
#include "game/board/tube/CupState.h"
#include "game/board/tube/CupStateCtrl.h"

namespace Tolvane {

class CupItemCtrl;

class CupStateBase : public GameFramework::FsmState<CupStateCtrl> {
 public:
  using Fsm = GameFramework::IFsm<CupStateCtrl>;
  explicit CupStateBase(CupItemCtrl* ctrl, CupState state) : cupItemCtrl(ctrl), stateValue_(state) {}

  CupItemCtrl* cupItemCtrl;
  Fsm* cupStateOwner = nullptr;
  CupState cupState = CupState::None;

  void OnInit(Fsm* fsm) override { cupStateOwner = fsm; }
  void OnEnter(Fsm* fsm) override { cupState = stateValue_; }
  void ChangeStateTo(CupState state);

 protected:
  // False when the tube may not update this frame.
  bool Prologue(bool checkSound);
  // The tap highlight goes off once the tap booster is not active or spent.
  void TapHighlightRefresh();
  // Layer views follow the board record.
  void Sync();

 private:
  CupState stateValue_;
};

}  // namespace Tolvane
