#pragma once
// The base of item views (list rows, booster buttons): bound to a copy of a
// template or to an existing object; disposing destroys the object.

#include <string>

#include "ui/core/UIObject.h"

namespace GameFramework {

class IUIoutlet;

class BaseItem : public UIObject {
 public:
  void Dispose() override;
  virtual void Refresh() {}
  // Last part of the class's namespace + "/" + the class name.
  std::string UIPath() const;

  // A copy of the template under parent, keeping its local placement.
  void Instantiate(const engine::GameObject* tpl, engine::Transform* parent);
  void Instantiate(const IUIoutlet* outlet, engine::Transform* parent);
  void InstantiateNoNewItem(engine::GameObject* go) { initGameObject(go); }
};

}  // namespace GameFramework
