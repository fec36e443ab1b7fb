#pragma once
// List cells of the home's mode screens come from the level hub's pool, or
// from the home's own pool while the hub has none.

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace Tolvane {

void SpawnHomeListItem(const std::string& path, std::function<void(engine::GameObject*)> done);
void UnSpawnHomeListItem(engine::GameObject* go);

}  // namespace Tolvane
