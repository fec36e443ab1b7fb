#include "game/foundation/data/LegacyDataManagers.h"

#include "game/foundation/data/DataManagerPool.h"

namespace Tolvane {

void RegisterLegacyDataManagers() {
  using GameFramework::DataManagerPool;
  using GameFramework::ModelRegister;
  DataManagerPool::RegisterType<HomeLevelDataManager>("HomeLevelDataManager", ModelRegister("Tolvane", true));
  DataManagerPool::RegisterType<PropManager>("PropManager", ModelRegister("Tolvane", true));
  DataManagerPool::RegisterType<RaceManager>("RaceManager", ModelRegister("Tolvane", true));
  DataManagerPool::RegisterType<SkinManager>("SkinManager", ModelRegister("Tolvane", true));
  DataManagerPool::RegisterType<SkinUIManager>("SkinUIManager", ModelRegister("Tolvane", true));
}

}  // namespace Tolvane
