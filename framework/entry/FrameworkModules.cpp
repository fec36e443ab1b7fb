// The framework's own module types, registered with the module registry on its first use.
#include "framework/FsmManager.h"
#include "framework/GameFrameEntry.h"
#include "framework/MineGameLogicModule.h"
#include "framework/TimeModule.h"
#include "framework/pools/ObjectPoolManager.h"
#include "framework/procedure/ProcedureManager.h"

namespace GameFramework {

void RegisterFrameworkModules() {
  GameFrameEntry::RegisterModuleType<FsmManager>();
  GameFrameEntry::RegisterModuleType<Procedure::ProcedureManager>();
  GameFrameEntry::RegisterModuleType<TimeModule>();
  GameFrameEntry::RegisterModuleType<MineGameLogicModule>();
  GameFrameEntry::RegisterModuleType<ObjectPoolManager>();
}

}  // namespace GameFramework
