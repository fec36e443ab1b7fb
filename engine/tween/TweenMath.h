#pragma once
// How a tween blends values of a type. The default works for every type with
// a + b, a - b and a * float (float, double, Vector2/3/4, Color); specialise
// TweenMath<T> for anything else.

#include <cmath>

#include "engine/core/Quaternion.h"

namespace engine {

template <class T>
struct TweenMath {
  static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
  static T Add(const T& a, const T& b) { return a + b; }
  static T Sub(const T& a, const T& b) { return a - b; }
  static T Scale(const T& a, float s) { return a * s; }
};

// Whole numbers (counters) round to the nearest step.
template <>
struct TweenMath<int> {
  static int Lerp(int a, int b, float t) { return a + static_cast<int>(std::lround((b - a) * static_cast<double>(t))); }
  static int Add(int a, int b) { return a + b; }
  static int Sub(int a, int b) { return a - b; }
  static int Scale(int a, float s) { return static_cast<int>(std::lround(a * static_cast<double>(s))); }
};

// Rotations turn along the shortest arc; relative ends and increments compose.
template <>
struct TweenMath<Quaternion> {
  static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }
  static Quaternion Add(Quaternion a, Quaternion b) { return a * b; }
  static Quaternion Sub(Quaternion a, Quaternion b) { return Quaternion::Inverse(b) * a; }
  static Quaternion Scale(Quaternion a, float s) { return Quaternion::SlerpUnclamped(Quaternion::identity(), a, s); }
};

}  // namespace engine
