/*
 * Typed readers for single fields of a parsed JSON object, which return false only for a value of
 * the wrong kind or range, so true does not tell whether out was written.
 */
#include "game/meta/rewards/RecordJson.h"

namespace Tolvane::RecordJson {

bool Bool(const nlohmann::json& j, const char* key, bool& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return true;
  if (!it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}

bool Text(const nlohmann::json& j, const char* key, std::string& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

bool Texts(const nlohmann::json& j, const char* key, std::vector<std::string>& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return true;
  if (!it->is_array()) return false;
  // Collected aside, so that a list such as ["a", 1] is refused with out still unchanged.
  std::vector<std::string> v;
  for (const auto& e : *it) {
    if (!e.is_string()) return false;
    v.push_back(e.get<std::string>());
  }
  out = std::move(v);
  return true;
}

bool Ints(const nlohmann::json& j, const char* key, std::vector<int>& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return true;
  if (!it->is_array()) return false;
  std::vector<int> v;
  for (const auto& e : *it) {
    if (!e.is_number_integer()) return false;
    const auto n = e.get<std::int64_t>();
    // Read as 64 bits first, so that 3000000000 is refused and not cut down to an int.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
    v.push_back(static_cast<int>(n));
  }
  out = std::move(v);
  return true;
}

}  // namespace Tolvane::RecordJson
