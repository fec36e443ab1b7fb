#pragma once
// The framework module that holds the procedure machine (priority 90). The
// state-machine manager steps the machine; this module does no per-frame work.

#include <memory>
#include <vector>

#include "framework/GameFrameModule.h"
#include "framework/IFsmManager.h"
#include "framework/ModulePriority.h"
#include "framework/procedure/ProcedureBase.h"

namespace GameFramework::Procedure {

class ProcedureManager : public GameFrameModule, public IProcedureManager {
 public:
  int Priority() const override { return ModulePriority::ProcedurePriority; }
  void Init(const ArgList& args) override;
  void Start() override {}
  void Update(float, float) override {}
  void Shutdown() override;

  // Builds the procedure machine; each procedure's OnInit runs now, in order.
  void Register(std::vector<std::unique_ptr<ProcedureBase>> procedures);
  template <class... P>
  void Register(std::unique_ptr<P>... procedures) {
    std::vector<std::unique_ptr<ProcedureBase>> list;
    (list.push_back(std::move(procedures)), ...);
    Register(std::move(list));
  }

  ProcedureBase* CurrentProcedure() const override;
  float CurrentProcedureTime() const override;
  void StartProcedure(const std::type_info& procedureType) override;
  using IProcedureManager::StartProcedure;
  bool HasProcedure(const std::type_info& procedureType) const override;
  using IProcedureManager::HasProcedure;
  ProcedureBase* GetProcedure(const std::type_info& procedureType) const override;
  using IProcedureManager::GetProcedure;

 private:
  IFsm<IProcedureManager>* Machine() const;
  IFsmManager* fsmManager_ = nullptr;
  IFsm<IProcedureManager>* fsm_ = nullptr;
};

}  // namespace GameFramework::Procedure
