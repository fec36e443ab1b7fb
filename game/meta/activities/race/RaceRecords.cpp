/*
 * Supplies the race record's default window from the settings, the championship's save condition,
 * and the registration of both managers under the names their records are saved by.
 */
#include "game/meta/activities/race/RaceRecords.h"

#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

RaceLevelData RaceLevelManager::Fresh() const {
  RaceLevelData d;
  // Without a setting config the new record keeps the index defaults of its base type.
  if (auto* s = ConfigMgr::Instance().settingConfig.get()) {
    d.startLevelIndex = s->CompeteStart;
    d.endLevelIndex = s->CompeteStart + s->CompeteCount;
  }
  return d;
}

bool ChampionshipManger::SaveAllowed() const { return ProcessControl::I()->curProcessData.isOpenChampionship; }

void RegisterRaceDataManagers() {
  const GameFramework::ModelRegister game(GameIdentity::Name, true);
  GameFramework::DataManagerPool::RegisterType<RaceLevelManager>("RaceLevelManager", game);
  GameFramework::DataManagerPool::RegisterType<ChampionshipManger>("ChampionshipManger", game);
}

}  // namespace Tolvane
