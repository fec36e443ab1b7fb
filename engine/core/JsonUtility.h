#pragma once
// Plain records to and from JSON text, for code that wants the engine's
// record utility: any type with nlohmann to_json/from_json.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace engine {

class JsonUtility {
 public:
  template <class T>
  static std::string ToJson(const T& record, bool pretty = false) {
    return nlohmann::json(record).dump(pretty ? 4 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
  }

  // Empty when the text is not JSON or does not fit the record (with a log line).
  template <class T>
  static std::optional<T> FromJson(const std::string& text) {
    try {
      return nlohmann::json::parse(text).get<T>();
    } catch (const std::exception& e) {
      Debug::LogError(std::string("JsonUtility: cannot read record: ") + e.what());
      return std::nullopt;
    }
  }

  // Fills the fields present in the text, keeping the others.
  template <class T>
  static bool FromJsonOverwrite(const std::string& text, T& record) {
    try {
      auto j = nlohmann::json::parse(text);
      nlohmann::json current = record;
      current.merge_patch(j);
      record = current.get<T>();
      return true;
    } catch (const std::exception& e) {
      Debug::LogError(std::string("JsonUtility: cannot read record: ") + e.what());
      return false;
    }
  }
};

}  // namespace engine
