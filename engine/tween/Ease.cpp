/*
 * Turns linear progress into eased progress without keeping any state. EvaluateEase settles both
 * ends first, then splits the enum value into a curve family and a direction. Each family supplies
 * one "in" function, and Shape mirrors or halves it to get the other two directions.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness that meet at height 1. Since n = d * d, the first reaches 1 at
// t = 1 / d; the second is half as wide and adds 0.25 at its edges to its floor of 0.75.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The shift s makes the sine term equal 1 / a at the end of the curve, so the swing lands on
// exactly 1. An amplitude below 1 is raised to 1 because asin has no result above 1. The period
// must not be zero.
float Elastic(float t, float amplitude, float period) {
  // t in [0, 1]: the "in" curve.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  float a = amplitude, s;
  if (a < 1) {
    a = 1;
    s = period / 4;
  } else {
    s = period / (2 * kPi) * std::asin(1 / a);
  }
  t -= 1;
  return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / period));
}

float Power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

// In, Out and InOut from an "in" curve.
template <class F>
float Shape(int kind, float t, F in) {
  // For InOut each half runs the whole "in" curve at half height. With x * x and t = 0.75 the
  // result is 1 - 0.25 / 2 = 0.875.
  switch (kind) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot, float period) {
  if (!(t > 0)) return 0;  // also NaN
  if (t >= 1) return 1;
  if (ease == Ease::Linear || ease == Ease::Custom) return t;
  // Relies on the enum listing In, Out and InOut together for each family, in the order of the
  // cases below. OutCubic has index 7, giving family 2 and kind 1.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const int family = index / 3, kind = index % 3;
  switch (family) {
    case 0: return Shape(kind, t, [](float x) { return 1 - std::cos(x * kPi / 2); });
    case 1: return Shape(kind, t, [](float x) { return Power(x, 2); });
    case 2: return Shape(kind, t, [](float x) { return Power(x, 3); });
    case 3: return Shape(kind, t, [](float x) { return Power(x, 4); });
    case 4: return Shape(kind, t, [](float x) { return Power(x, 5); });
    case 5: return Shape(kind, t, [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * (x - 1)); });
    case 6: return Shape(kind, t, [](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); });
    case 7: {
      // The in-out form overshoots by the usual scaled amount on each side.
      const float s = kind == 2 ? overshoot * 1.525f : overshoot;
      return Shape(kind, t, [s](float x) { return x * x * ((s + 1) * x - s); });
    }
    case 8: {
      const float p = period > 0 ? period : (kind == 2 ? 0.45f : 0.3f);
      return Shape(kind, t, [&](float x) { return Elastic(x, overshoot, p); });
    }
    // Bounce is defined by its "out" form, so it is mirrored here and Shape mirrors it back for
    // OutBounce.
    case 9: return Shape(kind, t, [](float x) { return 1 - OutBounce(1 - x); });
    default: return t;
  }
}

}  // namespace engine
