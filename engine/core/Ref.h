#pragma once
// Weak handles to engine objects.
//
// Every engine Object owns a small shared life record. A Ref<T> keeps that
// record alive (never the object) and tests false once the object has been
// destroyed, which is what "is null" means for a destroyed object. Tweens,
// routines, pools and callbacks capture Ref<T>, never a raw pointer.

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
struct Life {
  Object* object = nullptr;
  bool alive = true;
};
}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object);  // defined in Object.h, where Object is complete

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : life_(other.life_), ptr_(other.ptr_) {}

  T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  // Identity of the object referred to, alive or not.
  const void* Identity() const { return ptr_; }
  void Reset() {
    life_.reset();
    ptr_ = nullptr;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  template <class U>
  friend class Ref;
  std::shared_ptr<detail::Life> life_;
  T* ptr_ = nullptr;
};

}  // namespace engine
