#include "game/screens/home/HomeListPool.h"

#include "game/foundation/services/LevelHubServices.h"
#include "game/screens/home/HomeScreenPool.h"

namespace Tolvane {

void SpawnHomeListItem(const std::string& path, std::function<void(engine::GameObject*)> done) {
  if (LevelHubServices()->HasPool())
    LevelHubServices()->PoolSpawn(path, std::move(done));
  else
    HomeScreenPool::Instance().Spawn(path, std::move(done));
}

void UnSpawnHomeListItem(engine::GameObject* go) {
  if (!go) return;
  if (LevelHubServices()->HasPool())
    LevelHubServices()->PoolUnSpawn(go);
  else
    HomeScreenPool::Instance().UnSpawn(go);
}

}  // namespace Tolvane
