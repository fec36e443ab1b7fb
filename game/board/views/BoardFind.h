#pragma once
// Finds a named object anywhere below a root (the layouts bind their parts by name).

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Tolvane {

inline engine::Transform* FindDeep(engine::Transform* root, std::string_view name) {
  if (!root) return nullptr;
  for (int i = 0; i < root->childCount(); ++i) {
    engine::Transform* c = root->GetChild(i);
    if (c->gameObject().Name() == name) return c;
    if (auto* found = FindDeep(c, name)) return found;
  }
  return nullptr;
}

template <class T>
T* FindDeepComponent(engine::Transform* root, std::string_view name) {
  engine::Transform* t = FindDeep(root, name);
  return t ? t->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace Tolvane
