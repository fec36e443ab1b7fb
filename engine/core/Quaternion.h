/*
 * Stores a rotation as four floats and converts it to and from axis-angle and Euler angles.
 * AngleAxis is the base builder: Euler multiplies three of its results, and eulerAngles undoes
 * that product by reading entries of the equivalent rotation matrix. In a * b the right operand
 * acts first. Inverse, Angle, the spherical blend and the product with a vector assume unit length
 * and do not normalise their inputs.
 */
#pragma once
// Rotations. Euler angles are in degrees, applied z first, then x, then y.

#include <cmath>

#include "engine/core/Vector3.h"

namespace engine {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    // The product q * v * inverse(q) applies the angle twice, hence the half angle: 90 degrees
    // about (0, 1, 0) gives (0, 0.707, 0, 0.707).
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
  }
  static Quaternion Euler(float ex, float ey, float ez) {
    return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
  }
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

  // Euler angles in [0, 360).
  Vector3 eulerAngles() const {
    const float m02 = 2 * (x * z + w * y), m12 = 2 * (y * z - w * x), m22 = 1 - 2 * (x * x + y * y);
    const float m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z);
    const float m00 = 1 - 2 * (y * y + z * z), m20 = 2 * (x * z - w * y);
    // m12 is minus the sine of the x angle; rounding can push it just past 1, where asin would
    // return NaN.
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ax = std::asin(sx), ay, az;
    if (std::fabs(sx) < 0.99999f) {
      ay = std::atan2(m02, m22);
      az = std::atan2(m10, m11);
    } else {
      // Near x = ±90 the y and z turns share one axis, so only their combination can be read. It
      // all goes to y: Euler(90, 30, 10) reads back as about (90, 20, 0).
      ay = std::atan2(-m20, m00);
      az = 0;
    }
    auto norm = [](float r) {
      float d = r * Mathf::Rad2Deg;
      d = std::fmod(d, 360.0f);
      // fmod keeps the sign, so -30 arrives here negative and becomes 330.
      if (d < 0) d += 360.0f;
      if (d >= 359.9999f) d = 0;
      return d;
    };
    return {norm(ax), norm(ay), norm(az)};
  }

  Quaternion normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    return m > 1e-12f ? Quaternion{x / m, y / m, z / m, w / m} : identity();
  }
  static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Angle(Quaternion a, Quaternion b) {
    float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    // Differences below about 0.16 degrees read as exactly 0, which hides rounding noise.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
  }
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    // q and -q are the same rotation; negating one end makes the blend take the shorter arc.
    if (d < 0) {
      b = {-b.x, -b.y, -b.z, -b.w};
      d = -d;
    }
    // For nearly equal ends sin(th) approaches zero and the division below would blow up, so blend
    // linearly and renormalise.
    if (d > 0.9995f) {
      return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
          .normalized();
    }
    float th = std::acos(d), s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
  }
  static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return Slerp(a, b, t); }

  friend Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  friend Vector3 operator*(Quaternion q, Vector3 v) {
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
  }
  friend bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 0.999999f; }
};

}  // namespace engine
