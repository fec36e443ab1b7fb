#include "sdk/core/util/CallbackData.h"

#include <charconv>
#include <limits>

namespace ZanthSDK {

CallbackData::CallbackData(const nlohmann::json& object) {
  if (!object.is_object()) return;
  for (auto it = object.begin(); it != object.end(); ++it) values_.emplace(it.key(), it.value());
}

std::string CallbackData::TextOf(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "True" : "False";
  if (v.is_null()) return {};
  return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string CallbackData::Text(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : TextOf(it->second);
}

bool CallbackData::ParseInt64(const std::string& text, std::int64_t& out) {
  std::size_t a = 0, b = text.size();
  while (a < b && (text[a] == ' ' || text[a] == '\t')) ++a;
  while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t')) --b;
  if (a < b && text[a] == '+') ++a;
  if (a == b) return false;
  auto r = std::from_chars(text.data() + a, text.data() + b, out);
  return r.ec == std::errc() && r.ptr == text.data() + b;
}

std::int64_t CallbackData::Long(const std::string& key) const {
  std::int64_t v = 0;
  return ParseInt64(Text(key), v) ? v : 0;
}

int CallbackData::Int(const std::string& key) const {
  std::int64_t v = Long(key);
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(v);
}

std::string CallbackData::Dump() const {
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : values_) j[k] = v;
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace ZanthSDK
