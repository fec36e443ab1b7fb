#pragma once
// Kinds of C++ types for the framework JSON, and the field descriptors that
// records give in place of run-time reflection:
//
//   struct Pref {
//     std::string key;
//     int value = 0;
//     static constexpr auto JsonFields() {
//       return std::make_tuple(JsonField("key", &Pref::key), JsonField("value", &Pref::value));
//     }
//   };
//
// Kinds: int32/int64/float/double "number"; std::string "string"; bool
// "bool"; std::vector "array"; std::map "dictionary"; records with JsonFields
// "object"; anything else "other". std::optional<T> and std::unique_ptr<T>
// are a T that may hold nothing (null).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "framework/json/DataType.h"

namespace GameFramework::Tools {

template <class R, class M>
struct JsonFieldRef {
  const char* name;
  M R::*member;
};

template <class R, class M>
constexpr JsonFieldRef<R, M> JsonField(const char* name, M R::*member) {
  return {name, member};
}

namespace json_detail {
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsUnique : std::false_type {};
template <class T, class D> struct IsUnique<std::unique_ptr<T, D>> : std::true_type {};
template <class T> struct Inner { using type = T; };
template <class T> struct Inner<std::optional<T>> { using type = T; };
template <class T, class D> struct Inner<std::unique_ptr<T, D>> { using type = T; };
}  // namespace json_detail

template <class T>
concept JsonRecord = requires { T::JsonFields(); };

template <class T>
concept JsonNullable = json_detail::IsOptional<T>::value || json_detail::IsUnique<T>::value;

template <class T>
constexpr bool IsJsonNumber = std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
                              std::is_same_v<T, float> || std::is_same_v<T, double>;

class JsonTools {
 public:
  template <class T>
  static constexpr const char* GetDataType() {
    if constexpr (JsonNullable<T>) return GetDataType<typename json_detail::Inner<T>::type>();
    else if constexpr (IsJsonNumber<T>) return DataType::NUMBER;
    else if constexpr (std::is_same_v<T, std::string>) return DataType::STRING;
    else if constexpr (std::is_same_v<T, bool>) return DataType::BOOL;
    else if constexpr (json_detail::IsMap<T>::value) return DataType::DICTIONARY;
    else if constexpr (json_detail::IsVector<T>::value) return DataType::ARRAY;
    else if constexpr (JsonRecord<T>) return DataType::OBJECT;
    else return DataType::OTHER;
  }
};

}  // namespace GameFramework::Tools
