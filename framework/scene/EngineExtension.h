#pragma once
// Small helpers on engine objects: parenting, lookups, showing by scale,
// component access, transform coordinate setters.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace GameFramework {

class ObjectUtils {
 public:
  // Nothing when either is missing; with reset the child's local placement
  // becomes the identity and it takes the parent's layer.
  static void SetParent(engine::GameObject* parent, engine::GameObject* child, bool reset);
  static engine::GameObject* NewGameObject(engine::GameObject* parent, const std::string& name);
  static engine::GameObject* AddChildByGUI(engine::GameObject* parent, const engine::GameObject* tmpl);
  // Throws std::invalid_argument for a missing transform (and for Peer an
  // object without a parent).
  static engine::GameObject* Child(engine::Transform* t, const std::string& path);
  static engine::GameObject* Peer(engine::Transform* t, const std::string& path);
  static void ClearChild(engine::Transform* t);
  template <class T>
  static T* FindInParents(engine::GameObject* go) {
    for (engine::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
};

class ExtensionMethods {
 public:
  static void ResetTransformation(engine::Transform& t);
  static void SetVisible(engine::GameObject* go, bool visible);
  static bool IsVisible(const engine::GameObject* go);
};

class GlobalEngineAPI {
 public:
  static void Destroy(engine::Object* o, float delay = 0);
  static engine::GameObject* Instantiate(const engine::GameObject* source);
};

class EngineExtension {
 public:
  template <class T>
  static T* GetOrAddComponent(engine::GameObject& go) {
    T* c = go.GetComponent<T>();
    return c ? c : go.AddComponent<T>();
  }
  static void SetLayerRecursively(engine::Transform& t, int layer);
  static bool InScene(const engine::GameObject& go);
  static engine::Vector2 ToVector2(engine::Vector3 v) { return {v.x, v.z}; }
  static engine::Vector3 ToVector3(engine::Vector2 v, float h = 0) { return {v.x, h, v.y}; }
  static void SetPositionX(engine::Transform& t, float v);
  static void SetPositionY(engine::Transform& t, float v);
  static void SetPositionZ(engine::Transform& t, float v);
  static void SetLocalPositionX(engine::Transform& t, float v);
  static void SetLocalPositionY(engine::Transform& t, float v);
  static void SetLocalPositionZ(engine::Transform& t, float v);
  static void SetLocalScaleX(engine::Transform& t, float v);
  static void SetLocalScaleY(engine::Transform& t, float v);
  static void SetLocalScaleZ(engine::Transform& t, float v);
  static void AddPositionX(engine::Transform& t, float v);
  static void AddPositionY(engine::Transform& t, float v);
  static void AddPositionZ(engine::Transform& t, float v);
  static void AddLocalPositionX(engine::Transform& t, float v);
  static void AddLocalPositionY(engine::Transform& t, float v);
  static void AddLocalPositionZ(engine::Transform& t, float v);
  static void AddLocalScaleX(engine::Transform& t, float v);
  static void AddLocalScaleY(engine::Transform& t, float v);
  static void AddLocalScaleZ(engine::Transform& t, float v);
  // Turns about the vertical axis to face (target.x, 0, target.y).
  static void LookAt2D(engine::Transform& t, engine::Vector2 target);
};

// A component on a fresh engine object named after the component type.
class Helper {
 public:
  template <class T>
  static T* CreateHelper(const std::string& typeName) {
    return engine::GameObject::Create(typeName)->AddComponent<T>();
  }
};

// A list wrapper whose list appears with the first Add.
template <class T>
class UnSerialization {
 public:
  std::optional<std::vector<T>> Datas;
  void Add(T item) {
    if (!Datas) Datas.emplace();
    Datas->push_back(std::move(item));
  }
};

}  // namespace GameFramework
