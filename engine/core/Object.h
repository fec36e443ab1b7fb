#pragma once
// Base of every engine object: a name, an instance id and a life record that
// Ref<T> handles observe.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Object {
 public:
  explicit Object(std::string name = {});
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Components share the name of their object, so these are virtual.
  virtual const std::string& Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  int GetInstanceID() const { return instanceId_; }

  // Destroys an object at the end of the frame (after delay seconds of game
  // time when delay > 0). Game objects and components leave their owners;
  // other objects are only marked destroyed. Null and repeated calls are fine.
  static void Destroy(Object* object, float delay = 0.0f);
  // Destroys at once. A call made while another destroy is running (from
  // OnDisable/OnDestroy) is carried out as soon as that one has finished.
  static void DestroyImmediate(Object* object);
  // Moves the object's root (a component: its object's root) into the scene
  // that survives scene loads.
  static void DontDestroyOnLoad(Object* object);

  // False once the object has been destroyed (or its destroy has taken effect).
  bool IsAlive() const { return life_->alive; }
  // Ref handles that refer to this object now: what an asset cache reads to
  // tell whether anything still points at an asset.
  long HandleCount() const { return life_.use_count() - 1; }

  // Bytes the object holds at run time, as the tester's memory windows count
  // them: the object itself and what it owns (pixels, samples, text).
  virtual std::int64_t RuntimeMemorySize() const;
  // Every object that exists now, assets and objects of no scene included,
  // oldest first. The pointers are valid until the next destroy.
  static std::vector<Object*> AllObjects();

 protected:
  // Called by the destroy machinery: from here on every Ref to this object tests false.
  void MarkDestroyed() { life_->alive = false; }
  // Destroy machinery for objects other than game objects and components.
  virtual void DestroyObject() { MarkDestroyed(); }

 private:
  template <class T>
  friend class Ref;
  friend struct Lifecycle;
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
