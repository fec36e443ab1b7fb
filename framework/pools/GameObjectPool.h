#pragma once
// A simple name-keyed pool of idle engine objects, with templates loaded
// once through the engine's resources.

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class ObjectTemplate;
}

namespace GameFramework {

class GameObjectPool {
 public:
  static GameObjectPool& GetInstance();

  // Deactivates the object and keeps it under its own name.
  void RecycleObj(engine::GameObject* go);
  // The first idle object of the name (activated, moved to the position), or
  // a new copy of the template pathPrefix + name; nullptr without template.
  engine::GameObject* GetObj(const std::string& name, engine::Vector3 position, const std::string& pathPrefix);

 private:
  std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> idle_;
  std::map<std::string, engine::Ref<engine::ObjectTemplate>> templates_;
};

}  // namespace GameFramework
