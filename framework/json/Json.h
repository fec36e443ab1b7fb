/*
 * Typed conversion runs in two stages: text to JsonData tree, then GetT, which picks a branch at
 * compile time from the target type and recurses into elements, map values and record fields.
 * Writing skips the tree: Write appends straight to one string, with matching compile-time
 * branches. Records are walked through the tuple returned by T::JsonFields(), whose entries supply
 * a name and a member pointer. On reading, null travels as nullopt and the container or record
 * above decides what to do with it.
 */
#pragma once
// The framework's own small JSON reader and writer (see JsonHelper for the
// reading rules). Trees are JsonData; records are read and written through
// their JsonFields descriptors (JsonTools.h). Strings are written unescaped.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "framework/json/JsonData.h"
#include "framework/json/JsonTools.h"
#include "framework/text/NumberText.h"
#include "framework/text/StringTools.h"
#include "framework/text/TextHelpers.h"

namespace GameFramework::Tools {

// A value that cannot be converted or written (raised to the caller).
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Json {
 public:
  static Json& Instance();

  // Tree of an object or array text; nullptr for anything else or a failed read.
  static std::unique_ptr<JsonData> ToObject(const std::string& text);
  // nullopt when ToObject gives nothing; conversion failures throw.
  template <class T>
  static std::optional<T> ToObject(const std::string& text) {
    auto tree = ToObject(text);
    if (!tree) return std::nullopt;
    return GetT<T>(tree.get());
  }

  // Being no template, this overload is chosen over the one below when the argument is a JsonData.
  static std::string ToJson(const JsonData& data);
  template <class T>
  static std::string ToJson(const T& value) {
    std::string out;
    Write(out, value, true);
    return out;
  }

  // Node → value; nullopt stands for null.
  template <class T>
  static std::optional<T> GetT(const JsonData* data);
  // Fills a default-constructed record field by field; fields that are absent or null in the tree
  // keep their defaults.
  template <class T>
    requires JsonRecord<T>
  static std::optional<T> GetObjT(const JsonData* data);

 private:
  // Appends the value to out. An empty optional or pointer throws JsonError unless the enclosing
  // map or record has dealt with it first.
  template <class T>
  static void Write(std::string& out, const T& value, bool top);
  // Turns a tree key into a map key; text that doesn't convert throws instead of giving nullopt.
  template <class K>
  static std::optional<K> ConvertKey(const JsonData::Key& key);
  // Works on a node's text, not its stored value. JsonHelper stores numbers as double, so an
  // integer target parses what NumberText::Double printed, not the digits of the source.
  template <class T>
  static T ParseNumber(const std::string& text);
};

// ---- conversion ----

template <class T>
T Json::ParseNumber(const std::string& text) {
  if constexpr (std::is_same_v<T, int32_t>) {
    return ParseInt32(text);
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return ParseInt64(text);
  } else {
    auto d = NumberText::ParseDouble(text);
    if (!d) throw JsonError("not a number: '" + text + "'");
    return static_cast<T>(*d);
  }
}

template <class K>
std::optional<K> Json::ConvertKey(const JsonData::Key& key) {
  if constexpr (std::is_same_v<K, int64_t>) {
    // Array-style integer keys are taken as they are; text keys have to be parsed.
    if (auto* i = std::get_if<int64_t>(&key)) return *i;
    return ParseInt64(JsonData::KeyText(key));
  } else if constexpr (std::is_same_v<K, std::string>) {
    return JsonData::KeyText(key);
  } else if constexpr (IsJsonNumber<K>) {
    return ParseNumber<K>(JsonData::KeyText(key));
  } else {
    // The condition depends on K, so it fails only when a map with an unsupported key type is
    // really used.
    static_assert(sizeof(K) == 0, "map keys are numbers or texts");
  }
}

// The outer optional says whether there is a value at all; for an optional or pointer target, a
// filled outer optional may still hold an empty T.
template <class T>
std::optional<T> Json::GetT(const JsonData* data) {
  // A null child converts to null, whatever the target.
  if (!data) return std::nullopt;
  if constexpr (json_detail::IsOptional<T>::value) {
    auto v = GetT<typename T::value_type>(data);
    // The node exists but its content converts to nothing, as an empty map does, so the result is
    // an empty T and not nullopt.
    if (!v) return T{};
    return T(std::move(*v));
  } else if constexpr (json_detail::IsUnique<T>::value) {
    auto v = GetT<typename T::element_type>(data);
    if (!v) return T{};
    return std::make_unique<typename T::element_type>(std::move(*v));
  } else if constexpr (JsonRecord<T>) {
    return GetObjT<T>(data);
  } else if constexpr (json_detail::IsVector<T>::value) {
    T list;
    for (int i = 0; i < data->Count(); ++i) {
      auto v = GetT<typename T::value_type>(data->Get(JsonData::Key(static_cast<int64_t>(i))));
      // Null elements are dropped and later ones move up: 5, null, 7 gives a list of 5 and 7. A
      // node that was never filled from a list has Count 0 and gives an empty list.
      if (v) list.push_back(std::move(*v));
    }
    return list;
  } else if constexpr (std::is_same_v<T, bool>) {
    return GameFramework::Text::Lower(data->ToString()) == "true";
  } else if constexpr (std::is_same_v<T, std::string>) {
    return data->ToString();
  } else if constexpr (IsJsonNumber<T>) {
    return ParseNumber<T>(data->ToString());
  } else if constexpr (json_detail::IsMap<T>::value) {
    // A node without children, scalars included, counts as null for a map target.
    if (data->GetObjDict().empty()) return std::nullopt;
    T map;
    for (const auto& [key, child] : data->GetObjDict()) {
      auto v = GetT<typename T::mapped_type>(child.get());
      if (!v) continue;
      auto k = ConvertKey<typename T::key_type>(key);
      // Different tree keys can convert to the same map key, and the later one wins: integer 1 and
      // text "1" both become "1" in a map keyed by text.
      if (k) map.insert_or_assign(std::move(*k), std::move(*v));
    }
    return map;
  } else {
    return std::nullopt;
  }
}

template <class T>
  requires JsonRecord<T>
std::optional<T> Json::GetObjT(const JsonData* data) {
  if (!data) return std::nullopt;
  constexpr auto fields = T::JsonFields();
  if constexpr (std::tuple_size_v<std::remove_const_t<decltype(fields)>> == 0) {
    return std::nullopt;
  } else {
    T record{};
    // The fold calls one lambda per field, in descriptor order, so a return inside it skips just
    // that field and not the rest of the record.
    std::apply(
        [&](const auto&... f) {
          (
              [&] {
                using M = std::remove_cvref_t<decltype(record.*(f.member))>;
                const JsonData* child = data->Get(JsonData::Key(std::string(f.name)));
                if (!child) return;
                using Inner = typename json_detail::Inner<M>::type;
                if constexpr (json_detail::IsMap<Inner>::value) {
                  // A child without children leaves the map member at its default.
                  if (child->GetObjDict().empty()) return;
                }
                // Decided at compile time, so GetT is not instantiated for member types of this
                // kind.
                if constexpr (std::string_view(JsonTools::GetDataType<M>()) == DataType::OTHER) {
                  return;
                } else {
                  auto v = GetT<M>(child);
                  if (v) record.*(f.member) = std::move(*v);
                }
              }(),
              ...);
        },
        fields);
    return record;
  }
}

// ---- writing ----

template <class T>
void Json::Write(std::string& out, const T& value, bool top) {
  if constexpr (json_detail::IsOptional<T>::value) {
    if (!value) throw JsonError("null value");
    Write(out, *value, top);
  } else if constexpr (json_detail::IsUnique<T>::value) {
    if (!value) throw JsonError("null value");
    Write(out, *value, top);
  } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
    out += std::to_string(value);
  } else if constexpr (std::is_same_v<T, double>) {
    out += NumberText::Double(value);
  } else if constexpr (std::is_same_v<T, float>) {
    // Floats have their own formatter, so the text isn't made from the value widened to double.
    out += NumberText::Float(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    out += '"';
    out += value;
    out += '"';
  } else if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (json_detail::IsMap<T>::value) {
    out += '{';
    bool first = true;
    for (const auto& [k, v] : value) {
      if constexpr (JsonNullable<typename T::mapped_type>) {
        // Null entries are skipped before the comma is written, so a null "a" followed by "b" of 2
        // gives {"b":2} with no stray separator.
        if (!v) continue;
      }
      if (!first) out += ',';
      first = false;
      // Integer keys come out without quotes, as in {1:"x"}; JsonHelper reads such names back.
      Write(out, k, false);
      out += ':';
      Write(out, v, false);
    }
    out += '}';
  } else if constexpr (json_detail::IsVector<T>::value) {
    out += '[';
    bool first = true;
    for (const auto& v : value) {
      if (!first) out += ',';
      first = false;
      // Elements get no null check here, so an empty optional in a list reaches the throw above
      // and the whole write fails.
      Write(out, v, false);
    }
    out += ']';
  } else if constexpr (JsonRecord<T>) {
    out += '{';
    bool first = true;
    std::apply(
        [&](const auto&... f) {
          (
              [&] {
                if (!first) out += ',';
                first = false;
                out += '"';
                out += f.name;
                out += "\":";
                const auto& m = value.*(f.member);
                using M = std::remove_cvref_t<decltype(m)>;
                if constexpr (JsonNullable<M>) {
                  if (!m) {
                    // Unlike in maps, a null member keeps its name in the output.
                    out += "null";
                    return;
                  }
                }
                Write(out, m, false);
              }(),
              ...);
        },
        T::JsonFields());
    out += '}';
  } else {
    // "other": nothing is written.
  }
}

}  // namespace GameFramework::Tools
