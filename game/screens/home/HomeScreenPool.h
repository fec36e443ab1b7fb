#pragma once
// The home's own pool of list nodes, used while the level hub has no pool of
// its own: nodes are copies of their layouts and go back here when recycled.

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace Tolvane {

class HomeScreenPool {
 public:
  static HomeScreenPool& Instance();
  void Spawn(const std::string& path, std::function<void(engine::GameObject*)> done);
  void UnSpawn(engine::GameObject* go);

 private:
  HomeScreenPool();
  ~HomeScreenPool();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Tolvane
