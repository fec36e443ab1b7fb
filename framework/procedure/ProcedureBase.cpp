/*
 * Passes each state callback on to FsmState and adds a log line on entering and leaving, written
 * once the base call has returned.
 */
#include "framework/procedure/ProcedureBase.h"

#include "framework/CLog.h"
#include "framework/base/TypeName.h"

namespace GameFramework::Procedure {

void ProcedureBase::OnInit(ProcedureOwner* fsm) { FsmState::OnInit(fsm); }

void ProcedureBase::OnEnter(ProcedureOwner* fsm) {
  FsmState::OnEnter(fsm);
  // typeid on the polymorphic *this yields the derived class, so each procedure logs its own name.
  CLog::LogProcedure("Enter '" + TypeName::Of(typeid(*this)) + "' procedure.");
}

void ProcedureBase::OnUpdate(ProcedureOwner* fsm, float elapseSeconds, float realElapseSeconds) {
  FsmState::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
}

void ProcedureBase::OnLeave(ProcedureOwner* fsm, bool isShutdown) {
  FsmState::OnLeave(fsm, isShutdown);
  CLog::LogProcedure("Leave '" + TypeName::Of(typeid(*this)) + "' procedure.");
}

void ProcedureBase::OnDestroy(ProcedureOwner* fsm) { FsmState::OnDestroy(fsm); }

}  // namespace GameFramework::Procedure
