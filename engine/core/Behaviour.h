#pragma once
// A component with an enabled switch and the per-frame lifecycle:
// Awake (once, when its object is first active) → OnEnable (each time it becomes
// active and enabled) → Start (once, before its first FixedUpdate/Update) →
// FixedUpdate / Update / LateUpdate each frame while active and enabled →
// OnDisable → OnDestroy. Application focus, pause and quit reach every live
// behaviour (also disabled ones).

#include <any>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class Behaviour : public Component {
 public:
  Behaviour() = default;
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // True while its object is active in the hierarchy and it is enabled.
  bool isActiveAndEnabled() const;

  // Lifecycle; override what you need.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool hasFocus) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}
  // Hierarchy notices (layout code listens to these).
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}

  // Methods reachable by name through GameObject::SendMessage.
  void RegisterMessage(const std::string& name, std::function<void()> fn);
  void RegisterMessage(const std::string& name, std::function<void(const std::string&)> fn);
  void RegisterMessageAny(const std::string& name, std::function<void(const std::any&)> fn);
  void UnregisterMessage(const std::string& name);
  // Calls the method registered under name; false when there is none.
  bool ReceiveMessage(const std::string& name, const std::any& arg);
  bool HasMessage(const std::string& name) const { return messages_.count(name) > 0; }

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 private:
  friend class GameObject;
  friend class Component;
  friend struct Lifecycle;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableSent_ = false;  // OnEnable delivered and not yet matched by OnDisable
  bool destroying_ = false;
  int slot_ = -1;  // index in the lifecycle registry
  std::unordered_map<std::string, std::function<void(const std::any&)>> messages_;
};

}  // namespace engine
