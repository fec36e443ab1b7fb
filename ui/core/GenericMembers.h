#pragma once
// Type-generic helpers that several game classes carry as members (the
// tutorial overlay's pass-through, the tween stop, the sprite cache's store,
// an outlet lookup). The owning classes forward to these.

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UISystem.h"
#include "framework/CLog.h"

namespace GameFramework {

// Stops a running tween (jumping to its end first when complete is set) and
// clears the variable; an empty or finished tween is left as it is.
inline void KillTween(engine::Tween& tween, bool complete) {
  if (!tween.IsActive()) return;
  tween.Kill(complete);
  tween = engine::Tween();
}

// Delivers one pointer event of handler kind H to target when target lies
// under the pointer, even when something else covers it.
template <class H, class F>
bool PassEvent(engine::GameObject* target, engine::PointerEventData& e, F&& call) {
  if (!target) return false;
  for (const auto& hit : engine::UISystem::Instance().RaycastAll(e.position)) {
    if (hit.gameObject.Get() != target) continue;
    engine::ExecuteEvents::Execute<H>(target, [&](H& h) { call(h, e); });
    return true;
  }
  return false;
}

// Stores asset under key when both the asset and the cache exist.
template <class T>
void SetCache(const std::string& key, T* asset, std::map<std::string, T*>* cache) {
  if (asset && cache) (*cache)[key] = asset;
}

// Component T of a named outlet object; an unknown name is an error.
template <class T>
T* GetOutletComponent(const std::map<std::string, engine::GameObject*>& outlets, const std::string& name) {
  auto it = outlets.find(name);
  if (it == outlets.end()) {
    CLog::Error("未找到GameObject对象,请在UIOutlet中设置:" + name);
    return nullptr;
  }
  return it->second ? it->second->GetComponent<T>() : nullptr;
}

}  // namespace GameFramework
