#pragma once
// Reading the meta features' saved records: a missing or null field keeps its
// default, a field of the wrong kind makes the whole text unreadable.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tolvane::RecordJson {

template <class T>
bool Int(const nlohmann::json& j, const char* key, T& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return true;
  if (!it->is_number_integer()) return false;
  const auto v = it->get<std::int64_t>();
  if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
      v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
    return false;
  out = static_cast<T>(v);
  return true;
}

bool Bool(const nlohmann::json& j, const char* key, bool& out);
bool Text(const nlohmann::json& j, const char* key, std::string& out);
bool Texts(const nlohmann::json& j, const char* key, std::vector<std::string>& out);
bool Ints(const nlohmann::json& j, const char* key, std::vector<int>& out);

}  // namespace Tolvane::RecordJson
