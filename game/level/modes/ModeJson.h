#pragma once
// JSON of the mode records: keys written in declaration order, a missing or
// null key keeps the field's default, a value of the wrong kind throws (the
// record is then unreadable).

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Tolvane::ModeJson {

template <class V>
void Put(nlohmann::ordered_json& j, const char* key, const V& v) {
  j[key] = v;
}
template <class V>
void Put(nlohmann::ordered_json& j, const char* key, const std::optional<V>& v) {
  if (v) {
    j[key] = *v;
  } else {
    j[key] = nullptr;
  }
}
template <class V>
void Get(const nlohmann::json& j, const char* key, V& v) {
  auto it = j.find(key);
  if (it != j.end() && !it->is_null()) it->get_to(v);
}
template <class V>
void Get(const nlohmann::json& j, const char* key, std::optional<V>& v) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) {
    v.reset();
  } else {
    v = it->get<V>();
  }
}

}  // namespace Tolvane::ModeJson

#define TOLVANE_MODE_JSON_PUT(f) ::Tolvane::ModeJson::Put(j, #f, d.f);
#define TOLVANE_MODE_JSON_GET(f) ::Tolvane::ModeJson::Get(j, #f, d.f);
// to_json / from_json of a record over the listed fields, in order.
#define TOLVANE_MODE_RECORD_JSON(Type, ...)                                                          \
  inline void to_json(nlohmann::ordered_json& j, const Type& d) {                                   \
    j = nlohmann::ordered_json::object();                                                            \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TOLVANE_MODE_JSON_PUT, __VA_ARGS__))                    \
  }                                                                                                  \
  inline void from_json(const nlohmann::json& j, Type& d) {                                          \
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, #Type " is not an object", &j); \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TOLVANE_MODE_JSON_GET, __VA_ARGS__))                    \
  }
