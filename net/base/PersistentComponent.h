#pragma once
// The singleton component of a manager on its own persistent engine object:
// found by the object's name, or made, and kept across scene loads.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/scene/EngineExtension.h"

namespace GameFramework {

template <class T>
class PersistentComponent {
 public:
  static T* Instance(const char* objectName) {
    auto& ref = Cached();
    if (ref) return ref.Get();
    engine::GameObject* go = engine::GameObject::Find(objectName);
    if (!go) go = engine::GameObject::Create(objectName);
    T* component = EngineExtension::GetOrAddComponent<T>(*go);
    engine::Object::DontDestroyOnLoad(go);
    ref = engine::Ref<T>(component);
    return component;
  }
  static T* Existing() { return Cached().Get(); }
  // Forgets the instance when it is this one (shut down or destroyed).
  static void Forget(const T* component) {
    if (Cached().Get() == component) Cached().Reset();
  }

 private:
  static engine::Ref<T>& Cached() {
    static engine::Ref<T> ref;
    return ref;
  }
};

}  // namespace GameFramework
