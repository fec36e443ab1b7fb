#pragma once
// Named nodes of a model: code finds a model's parts by name instead of by
// path. In templates the list is written as two parallel arrays, each node a
// path from the component's object ("" the object itself):
//   {"type": "ModelOutlet", "Names": ["Lid"], "Nodes": ["Body/Lid"]}

#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace GameFramework {

class ModelOutlet : public engine::Behaviour {
 public:
  struct ModelOutletInfo {
    std::string NodeName;
    engine::Ref<engine::Transform> transform;
  };

  // The list, with the layout's paths resolved.
  std::vector<ModelOutletInfo> OutletInfos() const;
  void Add(const std::string& name, engine::Transform* node);

  // The node under that name, or none (an unknown name is not an error).
  engine::Transform* GetNode(const std::string& name);
  template <class T>
  T* GetComponent(const std::string& name) {
    engine::Transform* t = GetNode(name);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
  }

  std::vector<std::string> names;
  std::vector<std::string> nodePaths;  // from the layout
  std::vector<engine::Ref<engine::Transform>> nodes;  // set by code; wins over the path

 private:
  // Built on first use and kept.
  std::map<std::string, engine::Ref<engine::Transform>> nodeMap_;
  bool mapped_ = false;
};

}  // namespace GameFramework
