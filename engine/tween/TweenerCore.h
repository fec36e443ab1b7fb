#pragma once
// A tween of one value of type T through a getter and a setter.

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenMath.h"

namespace engine::detail {

template <class T>
class TweenerCore final : public TweenCore {
 public:
  using Math = TweenMath<T>;
  // A shaped tween computes its value from the start value and the eased
  // progress (punches, paths) instead of blending start and end.
  using Shape = std::function<T(const T& start, float eased)>;

  TweenerCore(std::function<T()> get, std::function<void(const T&)> set, const T& endValue)
      : TweenCore(false), getter(std::move(get)), setter(std::move(set)), endParam(endValue) {}

  std::function<T()> getter;
  std::function<void(const T&)> setter;
  T endParam;
  T start{}, end{}, change{};
  enum class From { None, End, Value } from = From::None;
  Shape shape;

  // Start from the end value and go to the current one (relative: from the
  // current value plus the end value).
  void FromEnd() {
    if (!getter || TargetGone()) return;
    const T current = getter();
    start = relative ? Math::Add(current, endParam) : endParam;
    end = current;
    from = From::End;
    Apply(start);
  }
  // Start from the given value.
  void FromValue(const T& value) {
    if (TargetGone()) return;
    start = value;
    from = From::Value;
    Apply(start);
  }

 protected:
  void Startup() override {
    if (from == From::None && getter && !TargetGone()) start = getter();
    if (from != From::End) end = relative ? Math::Add(start, endParam) : endParam;
    change = Math::Sub(end, start);
  }

  void Render(int loopIndex, double loopPos) override {
    float t = duration > 0 ? static_cast<float>(loopPos / duration) : 1.0f;
    if (loopType == LoopType::Yoyo && (loopIndex & 1)) t = 1 - t;
    const float e = EasedProgress(t);
    T value = shape ? shape(start, e) : Math::Lerp(start, end, e);
    if (loopType == LoopType::Incremental && loopIndex > 0 && !shape)
      value = Math::Add(value, Math::Scale(change, static_cast<float>(loopIndex)));
    Apply(value);
  }

 private:
  void Apply(const T& v) {
    // Never write through a setter whose target is gone.
    if (setter && !TargetGone()) setter(v);
  }
};

}  // namespace engine::detail
