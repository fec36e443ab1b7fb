/*
 * Binds an item view to a cloned template and destroys that clone on disposal. Both Instantiate
 * overloads end in initGameObject, and a null outlet or template leaves the item unbound.
 */
#include "ui/core/BaseItem.h"

#include "framework/base/TypeName.h"
#include "ui/core/UIOutlet.h"

namespace GameFramework {

void BaseItem::Dispose() {
  if (auto* go = gameObject()) engine::Object::Destroy(go);
  UIObject::Dispose();
}

std::string BaseItem::UIPath() const {
  // typeid on the polymorphic object gives the derived class, so subclasses get their own path.
  const std::string& full = TypeName::Of(typeid(*this));
  std::string cls(TypeName::Simple(full));
  std::string ns = full.size() > cls.size() ? full.substr(0, full.size() - cls.size() - 1) : "";
  size_t dot = ns.rfind('.');
  return (dot == std::string::npos ? ns : ns.substr(dot + 1)) + "/" + cls;
}

void BaseItem::Instantiate(const engine::GameObject* tpl, engine::Transform* parent) {
  if (!tpl) return;
  initGameObject(engine::Instantiate(*tpl, parent, false));
}

void BaseItem::Instantiate(const IUIoutlet* outlet, engine::Transform* parent) {
  Instantiate(outlet ? outlet->MgameObject() : nullptr, parent);
}

}  // namespace GameFramework
