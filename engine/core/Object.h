#pragma once
// Base of every engine object: a name, an instance id and a life record that
// Ref<T> handles observe.

#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class Object {
 public:
  explicit Object(std::string name = {});
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int GetInstanceID() const { return instanceId_; }

  // False once the object has been destroyed (or its destroy has taken effect).
  bool IsAlive() const { return life_->alive; }

 protected:
  // Called by the destroy machinery: from here on every Ref to this object tests false.
  void MarkDestroyed() { life_->alive = false; }

 private:
  template <class T>
  friend class Ref;
  std::string name_;
  int instanceId_;
  std::shared_ptr<detail::Life> life_;
};

template <class T>
Ref<T>::Ref(T* object) {
  if (object) {
    const Object* base = object;
    life_ = base->life_;
    ptr_ = object;
  }
}

// True when the handle refers to a live object.
template <class T>
inline bool IsAlive(const Ref<T>& ref) {
  return static_cast<bool>(ref);
}

}  // namespace engine
