#pragma once
// One stage of the game's life: a state of the procedure machine. Entering
// and leaving write "Enter '<class>' procedure." / "Leave '<class>' procedure."
// to the procedure log channel. Overrides call the base.

#include "framework/Fsm.h"
#include "framework/procedure/IProcedureManager.h"

namespace GameFramework::Procedure {

using ProcedureOwner = IFsm<IProcedureManager>;

class ProcedureBase : public FsmState<IProcedureManager> {
 public:
  void OnInit(ProcedureOwner* fsm) override;
  void OnEnter(ProcedureOwner* fsm) override;
  void OnUpdate(ProcedureOwner* fsm, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(ProcedureOwner* fsm, bool isShutdown) override;
  void OnDestroy(ProcedureOwner* fsm) override;
};

}  // namespace GameFramework::Procedure
