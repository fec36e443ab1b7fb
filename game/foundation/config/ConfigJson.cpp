/*
 * Converts single JSON values into row fields and refuses, by throwing ConfigFormatError, a value
 * whose kind or range does not fit. The row reader in the header calls these overloads per field,
 * and the list types call back into it for their "datas" member.
 */
#include "game/foundation/config/ConfigJson.h"

#include <cmath>
#include <variant>

namespace GameFramework {

// Integer keys become decimal text, so key 12 and the text key "12" give the same string.
std::string ConfigKeyText(const ConfigKey& key) {
  if (const int* i = std::get_if<int>(&key)) return std::to_string(*i);
  return std::get<std::string>(key);
}

namespace ConfigJson {
namespace {
[[noreturn]] void Wrong(const char* name, const char* want) {
  throw ConfigFormatError(std::string(name) + ": expected " + want);
}
}  // namespace

void ReadValue(const nlohmann::json& v, const char* name, int& out) {
  if (v.is_number_integer()) {
    // Unsigned values are compared as unsigned first, because one above the int64_t range would
    // not survive the signed read below.
    if (v.is_number_unsigned()) {
      auto u = v.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) Wrong(name, "a 32-bit integer");
      out = static_cast<int>(u);
      return;
    }
    auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
      Wrong(name, "a 32-bit integer");
    out = static_cast<int>(i);
    return;
  }
  if (v.is_number_float()) {
    // A whole number written with a fraction part ("3.0") still reads.
    double d = v.get<double>();
    // The range is checked before the cast, since converting an out-of-range double to int is
    // undefined. So 3.5 and 2147483648.0 are both refused.
    if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int32_t>::min() ||
        d > std::numeric_limits<int32_t>::max())
      Wrong(name, "an integer");
    out = static_cast<int>(d);
    return;
  }
  Wrong(name, "an integer");
}

void ReadValue(const nlohmann::json& v, const char* name, double& out) {
  if (!v.is_number()) Wrong(name, "a number");
  out = v.get<double>();
}

void ReadValue(const nlohmann::json& v, const char* name, std::string& out) {
  if (!v.is_string()) Wrong(name, "a string");
  out = v.get<std::string>();
}

void ReadValue(const nlohmann::json& v, const char* name, ListArrayInt& out) {
  if (!v.is_object()) Wrong(name, "an object with datas");
  // Clearing first means an object without "datas" reads as an empty list, not as whatever out
  // held before.
  out = {};
  Read(v, "datas", out.datas);
}

void ReadValue(const nlohmann::json& v, const char* name, ListArrayString& out) {
  if (!v.is_object()) Wrong(name, "an object with datas");
  out = {};
  Read(v, "datas", out.datas);
}

}  // namespace ConfigJson
}  // namespace GameFramework
