/*
 * Turns the parallel name, type and object lists of a layout's outlet into OutletInfo entries,
 * then into a name-to-object map for layouts without a view. OutletInfos resolves paths anew on
 * each call, while OutletObjects takes one snapshot in its constructor and answers lookups from it
 * until Dispose.
 */
#include "ui/core/UIOutlet.h"

#include "framework/CLog.h"

namespace GameFramework {

std::vector<OutletInfo> UIOutlet::OutletInfos() const {
  std::vector<OutletInfo> out;
  out.reserve(names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    OutletInfo info;
    info.Name = names[i];
    if (i < types.size()) info.ComponentType = types[i];
    if (i < objects.size() && objects[i]) {
      info.Object = objects[i].Get();
    } else if (objectPaths.is_array() && i < objectPaths.size()) {
      const nlohmann::json& entry = objectPaths[i];
      // An entry is either a bare path string or an object with a "path"; one that resolves to
      // nothing is still listed, with an empty Object.
      const nlohmann::json* path = entry.is_string() ? &entry : (entry.is_object() && entry.contains("path")) ? &entry["path"] : nullptr;
      bool component = entry.is_object() && entry.contains("component");
      if (path && path->is_string() && !component) {
        std::string p = path->get<std::string>();
        engine::Transform* t = p.empty() ? &MgameObject()->transform() : MgameObject()->transform().Find(p);
        if (t) info.Object = &t->gameObject();
      }
    }
    out.push_back(std::move(info));
  }
  return out;
}

void UIOutlet::Add(const std::string& name, engine::Object* object, const std::string& type) {
  names.push_back(name);
  // The name is already in, so size minus one is the new entry's index. With two names from a
  // layout and no objects, this pads to two empty slots, the new object lands at index 2, and
  // entries 0 and 1 still resolve by path.
  types.resize(names.size() - 1);
  types.push_back(type);
  objects.resize(names.size() - 1);
  objects.emplace_back(dynamic_cast<engine::GameObject*>(object));
}

OutletObjects::OutletObjects(engine::GameObject* root) {
  if (!root) return;
  rootName_ = root->Name();
  auto* outlet = root->GetComponent<UIOutlet>();
  if (!outlet) {
    CLog::Warning("[" + rootName_ + "]对象未挂载Outlet组件");
    return;
  }
  for (const auto& info : outlet->OutletInfos()) {
    if (objects_.count(info.Name)) continue;  // the second of a repeated name cannot be entered
    objects_[info.Name] = engine::Ref<engine::GameObject>(dynamic_cast<engine::GameObject*>(info.Object.Get()));
  }
}

engine::GameObject* OutletObjects::GetGameObject(const std::string& name) const {
  auto it = objects_.find(name);
  if (it == objects_.end()) {
    CLog::Warning("在[" + rootName_ + "]未找到GameObject对象,请在UIOutlet中设置:" + name);
    return nullptr;
  }
  // A name that is listed but bound to no object returns null without a warning.
  return it->second.Get();
}

void OutletObjects::Dispose() {
  rootName_.clear();
  objects_.clear();
}

}  // namespace GameFramework
