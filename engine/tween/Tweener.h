#pragma once
// A handle to a tween of one value of type T; adds what needs the type.

#include "engine/tween/Tween.h"
#include "engine/tween/TweenerCore.h"

namespace engine {

template <class T>
class Tweener : public Tween {
 public:
  Tweener() = default;

  // Plays from the end value to the current one; the target jumps to the
  // end value now. With SetRelative before it: from current + end value.
  Tweener& From() {
    if (auto* c = Typed(); c && !c->started) c->FromEnd();
    return *this;
  }
  // Plays from the given value to the end value; the target jumps there now.
  Tweener& From(const T& value) {
    if (auto* c = Typed(); c && !c->started) c->FromValue(value);
    return *this;
  }
  // A new end value for a tween that has not started.
  Tweener& ChangeEndValue(const T& value) {
    if (auto* c = Typed(); c && !c->started) c->endParam = value;
    return *this;
  }

 private:
  friend class Tweens;
  explicit Tweener(std::uint64_t id) : Tween(id) {}
  detail::TweenerCore<T>* Typed() const { return dynamic_cast<detail::TweenerCore<T>*>(Core()); }
};

}  // namespace engine
