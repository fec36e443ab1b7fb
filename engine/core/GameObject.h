#pragma once
// An object in a scene: a name, an active switch, a tag and layer, a transform
// and the components attached to it. A scene owns its root objects; a
// transform owns the objects below it.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

namespace detail {
using TypeAnswers = std::unordered_map<const std::type_info*, bool>;
// A new map of answers for the calling thread, kept for the process's life
// (objects destroyed while the process exits still look components up).
TypeAnswers* KeepTypeAnswers();

// Whether a component of c's dynamic type is a T. A cast that fails compares
// type names letter by letter along the whole class chain, and the UI asks
// every object for its canvas, mask and graphic each frame: the answer is
// kept per dynamic type, per thread (so no lock).
template <class T>
bool ComponentIs(const Component& c) {
  if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
    return true;  // every component is one; no cache, no cast
  } else {
    thread_local TypeAnswers* known = KeepTypeAnswers();
    const std::type_info* type = &typeid(c);
    auto it = known->find(type);
    if (it == known->end()) it = known->emplace(type, dynamic_cast<const T*>(&c) != nullptr).first;
    return it->second;
  }
}
}  // namespace detail

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class GameObject : public Object {
 public:
  // A new object at the root of the active scene, or under parent.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // The same with a transform of its own type (a RectTransform for UI).
  static GameObject* Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
  template <class TTransform>
  static GameObject* CreateWith(std::string name, Transform* parent = nullptr) {
    return Create(std::move(name), parent, std::make_unique<TTransform>());
  }
  ~GameObject() override;

  Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // --- components ---
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(AddComponent(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
  }
  // Attaches a component; a Transform subclass takes the place of the current
  // transform, keeping parent, children and placement.
  Component* AddComponent(std::unique_ptr<Component> component);
  // Adds a registered type by name; nullptr (and an error line) if unknown.
  Component* AddComponent(const std::string& typeName);

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (detail::ComponentIs<T>(*c))
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) return t;
    return nullptr;
  }
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (detail::ComponentIs<T>(*c))
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) out.push_back(t);
    return out;
  }
  // Itself first, then its descendants depth-first in sibling order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitHierarchy(includeInactive, [&](const GameObject& g) {
      found = g.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitHierarchy(includeInactive, [&](const GameObject& g) {
      for (T* t : g.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // Itself first, then its ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* g = this; g; g = g->ParentObject())
      if (includeInactive || g->activeInHierarchy())
        if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const GameObject* g = this; g; g = g->ParentObject())
      if (includeInactive || g->activeInHierarchy())
        for (T* t : g->GetComponents<T>()) out.push_back(t);
    return out;
  }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  Component* ComponentAt(int index) const { return components_[index].get(); }

  // --- messages ---
  // Calls every method registered under `method` on this object's behaviours.
  // No receiver: a warning line (with RequireReceiver), never a failure.
  void SendMessage(const std::string& method, const std::any& arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);
  // The same on this object and all its active descendants.
  void BroadcastMessage(const std::string& method, const std::any& arg = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver);
  // The same on this object and its ancestors.
  void SendMessageUpwards(const std::string& method, const std::any& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

  // --- finding ---
  // An active object by name, or by path "a/b/c" ("/a/b" starts at a root),
  // in every loaded scene; nullptr when there is none.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    VisitAll(includeInactive, [&](const GameObject& g) {
      found = g.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    VisitAll(includeInactive, [&](const GameObject& g) {
      for (T* t : g.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }

  // Depth-first walk of this object and its descendants; the visitor returns
  // false to stop. Skips inactive subtrees unless includeInactive.
  void VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
  // The same over the root objects of every loaded scene.
  static void VisitAll(bool includeInactive, const std::function<bool(const GameObject&)>& visit);

  GameObject* ParentObject() const;

 protected:
  void DestroyObject() override;

 private:
  friend class Transform;
  friend class Component;
  friend class Behaviour;
  friend class Object;
  friend class Scene;
  friend class SceneManager;
  friend struct Lifecycle;
  friend class ConstructionScope;
  explicit GameObject(std::string name);

  bool VisitImpl(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
  void UpdateActiveInHierarchy(bool parentActive);
  void SetSceneRecursive(Scene* scene);

  std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
};

// While one of these is alive, new objects and components wait with Awake and
// OnEnable; they run (in creation order) when the last scope closes. Scene
// builders, templates and Instantiate use it so fields are set before Awake.
class ConstructionScope {
 public:
  ConstructionScope();
  ~ConstructionScope();
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;
  static bool Active();
};

// A deep copy of original and everything below it: components with their
// registered fields; references into the copied tree point into the copy.
// The copy goes under parent (nullptr: the root of the active scene).
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// The same, filling copies with original object → copy for every object and
// component copied.
GameObject* InstantiateMapped(const GameObject& original, Transform* parent, bool worldPositionStays,
                              std::unordered_map<const Object*, Object*>& copies);
// Copies the component's object; returns the matching component of the copy.
template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(const T& component, Transform* parent = nullptr) {
  std::unordered_map<const Object*, Object*> copies;
  if (!InstantiateMapped(component.gameObject(), parent, false, copies)) return nullptr;
  auto it = copies.find(&component);
  return it == copies.end() ? nullptr : dynamic_cast<T*>(it->second);
}

// --- Component shortcuts ---
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
  return gameObject_->GetComponentsInParent<T>(includeInactive);
}

}  // namespace engine
