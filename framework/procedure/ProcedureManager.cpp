#include "framework/procedure/ProcedureManager.h"

#include "framework/FsmManager.h"
#include "framework/GameFrameEntry.h"

namespace GameFramework::Procedure {

void ProcedureManager::Init(const ArgList&) { Complete(); }

void ProcedureManager::Register(std::vector<std::unique_ptr<ProcedureBase>> procedures) {
  IFsmManager* manager = GameFrameEntry::GetModule<FsmManager>();
  if (!manager) throw GameFrameworkException("FSM manager is invalid.");
  Fsm<IProcedureManager>::StateList states;
  states.reserve(procedures.size());
  for (auto& p : procedures) states.push_back(std::move(p));
  IProcedureManager* owner = this;
  fsm_ = manager->CreateFsm<IProcedureManager>(owner, std::move(states));
  fsmManager_ = manager;
}

IFsm<IProcedureManager>* ProcedureManager::Machine() const {
  // The machine counts only while its manager is still registered and still holds it.
  if (!fsm_ || GameFrameEntry::HaveModule<FsmManager>() != fsmManager_ ||
      fsmManager_->GetFsm<IProcedureManager>() != fsm_)
    throw GameFrameworkException("You must initialize procedure first.");
  return fsm_;
}

ProcedureBase* ProcedureManager::CurrentProcedure() const {
  return static_cast<ProcedureBase*>(Machine()->CurrentState());
}

float ProcedureManager::CurrentProcedureTime() const { return Machine()->CurrentStateTime(); }

void ProcedureManager::StartProcedure(const std::type_info& procedureType) { Machine()->Start(procedureType); }

bool ProcedureManager::HasProcedure(const std::type_info& procedureType) const {
  return Machine()->HasState(procedureType);
}

ProcedureBase* ProcedureManager::GetProcedure(const std::type_info& procedureType) const {
  return static_cast<ProcedureBase*>(Machine()->GetState(procedureType));
}

void ProcedureManager::Shutdown() {
  // The manager may have ended all machines already (then nothing is found), or
  // be gone from the registry: only a manager still registered is asked.
  if (fsmManager_ && fsm_ && GameFrameEntry::HaveModule<FsmManager>() == fsmManager_)
    fsmManager_->DestroyFsm<IProcedureManager>();
  fsm_ = nullptr;
  fsmManager_ = nullptr;
  SetInitialized(false);
}

}  // namespace GameFramework::Procedure
