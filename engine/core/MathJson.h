/*
 * Lets nlohmann::json convert the math types by finding these to_json and from_json overloads
 * through their namespace. Writing produces objects with named fields, while reading passes each
 * component through one helper that accepts either an object or an array. A from_json call
 * replaces the whole value, so a component absent from the input gets its fallback, not its
 * earlier value.
 */
#pragma once
// JSON forms of the math types: objects {"x":..,"y":..} ({"r","g","b","a"}
// for colours); arrays [x, y, ...] are read as well.

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

namespace detail {
// The key serves objects and the index serves arrays. A missing or non-numeric component gives the
// fallback instead of an exception, so [1, "a"] reads as a Vector2 of (1, 0).
inline float JsonNumber(const nlohmann::json& j, const char* key, int index, float fallback) {
  if (j.is_object()) {
    auto it = j.find(key);
    return (it != j.end() && it->is_number()) ? it->get<float>() : fallback;
  }
  if (j.is_array() && index < static_cast<int>(j.size()) && j[index].is_number()) return j[index].get<float>();
  return fallback;
}
}  // namespace detail

inline void to_json(nlohmann::json& j, const Vector2& v) { j = {{"x", v.x}, {"y", v.y}}; }
inline void from_json(const nlohmann::json& j, Vector2& v) {
  v = {detail::JsonNumber(j, "x", 0, 0), detail::JsonNumber(j, "y", 1, 0)};
}
inline void to_json(nlohmann::json& j, const Vector3& v) { j = {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
inline void from_json(const nlohmann::json& j, Vector3& v) {
  v = {detail::JsonNumber(j, "x", 0, 0), detail::JsonNumber(j, "y", 1, 0), detail::JsonNumber(j, "z", 2, 0)};
}
inline void to_json(nlohmann::json& j, const Vector4& v) { j = {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}}; }
inline void from_json(const nlohmann::json& j, Vector4& v) {
  v = {detail::JsonNumber(j, "x", 0, 0), detail::JsonNumber(j, "y", 1, 0), detail::JsonNumber(j, "z", 2, 0),
       detail::JsonNumber(j, "w", 3, 0)};
}
inline void to_json(nlohmann::json& j, const Quaternion& q) { j = {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}; }
inline void from_json(const nlohmann::json& j, Quaternion& q) {
  // w falls back to 1, so an empty object reads as the identity rotation, not as four zeros.
  q = {detail::JsonNumber(j, "x", 0, 0), detail::JsonNumber(j, "y", 1, 0), detail::JsonNumber(j, "z", 2, 0),
       detail::JsonNumber(j, "w", 3, 1)};
}
inline void to_json(nlohmann::json& j, const Color& c) { j = {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }
inline void from_json(const nlohmann::json& j, Color& c) {
  // A string is read as an HTML colour, and one that cannot be converted gives white.
  if (j.is_string()) {
    c = Color::FromHtml(j.get<std::string>()).value_or(Color::white());
    return;
  }
  // Alpha falls back to 1: {"r":1} and [1] both read as opaque red.
  c = {detail::JsonNumber(j, "r", 0, 0), detail::JsonNumber(j, "g", 1, 0), detail::JsonNumber(j, "b", 2, 0),
       detail::JsonNumber(j, "a", 3, 1)};
}
inline void to_json(nlohmann::json& j, const Rect& r) {
  j = {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
}
inline void from_json(const nlohmann::json& j, Rect& r) {
  // In array form the order is x, y, width, height.
  r = {detail::JsonNumber(j, "x", 0, 0), detail::JsonNumber(j, "y", 1, 0), detail::JsonNumber(j, "width", 2, 0),
       detail::JsonNumber(j, "height", 3, 0)};
}

}  // namespace engine
