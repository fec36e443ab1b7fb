#pragma once
// Outlet names of a layout: the root of every screen and item layout carries
// a UIOutlet whose list names the objects code needs. In templates the list
// is written as two parallel arrays, each object a path from the layout's root
// ("" the root itself); an entry naming a component is not a screen object
// and binds as none:
//   {"type": "UIOutlet", "Names": ["Title", "Ok"], "Objects": ["Title", {"path": "Ok", "component": "Button"}]}

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace GameFramework {

struct OutletInfo {
  std::string Name;
  std::string ComponentType;  // editor-side only
  engine::Ref<engine::Object> Object;
};

class IUIoutlet {
 public:
  virtual ~IUIoutlet() = default;
  virtual engine::GameObject* MgameObject() const = 0;
  virtual std::vector<OutletInfo> OutletInfos() const = 0;
};

class UIOutlet : public engine::Behaviour, public IUIoutlet {
 public:
  engine::GameObject* MgameObject() const override { return &const_cast<UIOutlet*>(this)->gameObject(); }
  std::vector<OutletInfo> OutletInfos() const override;
  void Add(const std::string& name, engine::Object* object, const std::string& type = {});

  std::vector<std::string> names;
  std::vector<std::string> types;
  nlohmann::json objectPaths = nlohmann::json::array();  // from the layout, resolved on use
  std::vector<engine::Ref<engine::GameObject>> objects;  // set by code; wins over the path
};

// Outlet lookups for a layout that is not bound to a view.
class OutletObjects {
 public:
  explicit OutletObjects(engine::GameObject* root = nullptr);
  engine::GameObject* GetGameObject(const std::string& name) const;
  template <class T>
  T* GetComponen(const std::string& name) const {
    engine::GameObject* g = GetGameObject(name);
    return g ? g->GetComponent<T>() : nullptr;
  }
  void Dispose();
  const std::string& rootName() const { return rootName_; }
  size_t size() const { return objects_.size(); }

 private:
  std::string rootName_;
  std::map<std::string, engine::Ref<engine::GameObject>> objects_;
};

}  // namespace GameFramework
