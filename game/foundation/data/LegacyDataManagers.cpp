/*
 * Enters the carry-over managers in the data-manager pool, all under one game identity.
 */
#include "game/foundation/data/LegacyDataManagers.h"

#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"

namespace Tolvane {

void RegisterLegacyDataManagers() {
  using GameFramework::DataManagerPool;
  using GameFramework::ModelRegister;
  const ModelRegister game(GameIdentity::Name, true);
  // This text is also the record's key in SaveRanges::Table(), as are the four below; change both
  // together.
  DataManagerPool::RegisterType<HomeLevelDataManager>("HomeLevelDataManager", game);
  DataManagerPool::RegisterType<PropManager>("PropManager", game);
  DataManagerPool::RegisterType<RaceManager>("RaceManager", game);
  DataManagerPool::RegisterType<SkinManager>("SkinManager", game);
  DataManagerPool::RegisterType<SkinUIManager>("SkinUIManager", game);
}

}  // namespace Tolvane
