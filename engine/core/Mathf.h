/*
 * Provides stateless float helpers for clamping, interpolation, wrapping and rounding; the angle
 * and ping-pong functions build on Repeat, which builds on Clamp.
 */
#pragma once
// Scalar helpers shared by the vector, colour and tween code.

#include <algorithm>
#include <cmath>

namespace engine {

struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  static constexpr float Epsilon = 1.17549435e-38f;
  static constexpr float Infinity = HUGE_VALF;

  static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Equal ends give 0, which avoids dividing by zero.
  static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
  static float MoveTowards(float cur, float target, float maxDelta) {
    // Returning the target itself prevents overshoot and ends the approach exactly on it.
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
  }
  static bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.0001 near 100; the Epsilon term keeps it
    // above zero when both are 0.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
  }
  static float Repeat(float t, float length) {
    // floor makes negative input wrap upwards: Repeat(-30, 360) is 330. The clamp catches rounding
    // just outside the range.
    return length != 0.0f ? Clamp(t - std::floor(t / length) * length, 0.0f, length) : 0.0f;
  }
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 5 stays 5 in the doubled range and gives 3 - 2 = 1, on the way back.
    return length - std::fabs(t - length);
  }
  static float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    // Takes the shorter way round: 350 to 10 gives 20, and 10 to 350 gives 340 - 360 = -20.
    return d > 180.0f ? d - 360.0f : d;
  }
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
  // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
  static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
  static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
  static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
};

}  // namespace engine
