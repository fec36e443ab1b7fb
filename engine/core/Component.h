#pragma once
// A part attached to a GameObject. The object owns its components; a component
// lives exactly as long as it stays attached.

#include <any>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  // The owning object; every component reachable from game code is attached.
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  bool IsAttached() const { return gameObject_ != nullptr; }

  const std::string& Name() const override;
  void SetName(std::string name) override;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  void SendMessage(const std::string& method, const std::any& arg = {}) const;

  // The registered type name ("" when the type was never registered).
  std::string TypeName() const;

 protected:
  // Right after the component joined its object, before Awake.
  virtual void OnAttached() {}
  void DestroyObject() override;

 private:
  friend class GameObject;
  friend class Transform;
  GameObject* gameObject_ = nullptr;
};

}  // namespace engine
