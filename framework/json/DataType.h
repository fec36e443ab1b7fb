#pragma once
// Kind names of values and nodes of the framework JSON.

namespace GameFramework::Tools {

struct DataType {
  static constexpr const char* NUMBER = "number";
  static constexpr const char* STRING = "string";
  static constexpr const char* BOOL = "bool";
  static constexpr const char* ARRAY = "array";
  static constexpr const char* DICTIONARY = "dictionary";
  static constexpr const char* OBJECT = "object";
  static constexpr const char* OTHER = "other";
};

}  // namespace GameFramework::Tools
