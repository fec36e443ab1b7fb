#pragma once
// A handle to a sequence: a timeline of tweens, intervals and callbacks.
// Tweens are added before the sequence starts, and only tweens that have not
// started and belong to no other sequence; anything else is refused with a
// warning. Added tweens belong to the sequence from then on.

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  Sequence() = default;

  // At the end of the timeline.
  Sequence& Append(const Tween& tween);
  // Together with the tween added last.
  Sequence& Join(const Tween& tween);
  // At a given time.
  Sequence& Insert(float at, const Tween& tween);
  Sequence& Prepend(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

 private:
  friend class Tweens;
  explicit Sequence(std::uint64_t id) : Tween(id) {}
  enum class Where { End, WithLast, At, Start };
  Sequence& Place(const Tween& tween, Where where, float at);
};

}  // namespace engine
