#pragma once
// Reading one row field from its JSON member. A missing or null member keeps
// the field's default; a member of the wrong kind is a format error, so the
// row is dropped with a log line instead of carrying a half-read value.

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/foundation/config/BaseConfig.h"

namespace GameFramework {

class ConfigFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace ConfigJson {

void ReadValue(const nlohmann::json& v, const char* name, int& out);
void ReadValue(const nlohmann::json& v, const char* name, double& out);
void ReadValue(const nlohmann::json& v, const char* name, std::string& out);
void ReadValue(const nlohmann::json& v, const char* name, ListArrayInt& out);
void ReadValue(const nlohmann::json& v, const char* name, ListArrayString& out);

template <class T>
void ReadValue(const nlohmann::json& v, const char* name, std::vector<T>& out) {
  if (!v.is_array()) throw ConfigFormatError(std::string(name) + ": expected an array");
  std::vector<T> items;
  items.reserve(v.size());
  for (const auto& e : v) {
    T item{};
    if (!e.is_null()) ReadValue(e, name, item);
    items.push_back(std::move(item));
  }
  out = std::move(items);
}

template <class T>
void Read(const nlohmann::json& row, const char* name, T& out) {
  auto it = row.find(name);
  if (it == row.end() || it->is_null()) return;
  ReadValue(*it, name, out);
}

}  // namespace ConfigJson
}  // namespace GameFramework

// Declares a row class from a field list: FIELDS(F) expands F(type, name) per
// field, in table order. The class gets its members, its key and a from_json.
#define TOLVANE_CONFIG_MEMBER(type, name) type name{};
#define TOLVANE_CONFIG_READ(type, name) ::GameFramework::ConfigJson::Read(j, #name, row.name);
#define TOLVANE_CONFIG_ROW(Class, KeyT, keyField, FIELDS)                                 \
  struct Class : public ::GameFramework::BaseConfig {                                     \
    FIELDS(TOLVANE_CONFIG_MEMBER)                                                         \
    using KeyType = KeyT;                                                                 \
    static constexpr const char* TableName() { return #Class; }                           \
    KeyType Key() const { return keyField; }                                              \
    ::GameFramework::ConfigKey UniqueID() const override { return keyField; }            \
    friend void from_json(const nlohmann::json& j, Class& row) {                          \
      if (!j.is_object()) throw ::GameFramework::ConfigFormatError("row is not an object"); \
      FIELDS(TOLVANE_CONFIG_READ)                                                         \
    }                                                                                     \
  };
