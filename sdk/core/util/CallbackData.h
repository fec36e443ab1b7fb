#pragma once
// A parsed callback payload: member name → value, read by its text form
// (strings as they are, whole numbers in decimal, booleans "True"/"False");
// a missing member reads as the empty text, a number that is not one as 0.

#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace ZanthSDK {

class CallbackData {
 public:
  CallbackData() = default;
  explicit CallbackData(const nlohmann::json& object);

  bool Has(const std::string& key) const { return values_.count(key) > 0; }
  std::string Text(const std::string& key) const;
  int Int(const std::string& key) const;
  std::int64_t Long(const std::string& key) const;
  bool Empty() const { return values_.empty(); }
  // The map as one JSON text.
  std::string Dump() const;

  static std::string TextOf(const nlohmann::json& v);
  // A decimal integer; nullopt when the text is not one.
  static bool ParseInt64(const std::string& text, std::int64_t& out);

 private:
  std::map<std::string, nlohmann::json> values_;
};

}  // namespace ZanthSDK
