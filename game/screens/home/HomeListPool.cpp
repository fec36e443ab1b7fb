/*
 * Hands out and takes back list cells through the level hub's pool or the home's own, and slices a
 * spawned cell's bordered images before the caller's callback gets it.
 */
#include "game/screens/home/HomeListPool.h"

#include "game/foundation/services/LevelHubServices.h"
#include "game/screens/home/HomeScreenPool.h"
#include "game/screens/level/settle/SettleLook.h"

namespace Tolvane {

void SpawnHomeListItem(const std::string& path, std::function<void(engine::GameObject*)> done) {
  // A cell's panels and bars stretch by their borders, as the screens' own do.
  auto sliced = [done = std::move(done)](engine::GameObject* go) {
    SliceBorderedImages(go);
    if (done) done(go);
  };
  if (LevelHubServices()->HasPool())
    LevelHubServices()->PoolSpawn(path, std::move(sliced));
  else
    HomeScreenPool::Instance().Spawn(path, std::move(sliced));
}

void UnSpawnHomeListItem(engine::GameObject* go) {
  if (!go) return;
  // Asked anew here, so a cell returns to its own pool as long as the answer matches the one at
  // its spawn.
  if (LevelHubServices()->HasPool())
    LevelHubServices()->PoolUnSpawn(go);
  else
    HomeScreenPool::Instance().UnSpawn(go);
}

}  // namespace Tolvane
