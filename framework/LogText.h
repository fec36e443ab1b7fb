#pragma once
// Text forms of log and message arguments, as the framework prints them:
// booleans "True"/"False", null as "null", numbers in their shortest form.

#include <any>
#include <charconv>
#include <concepts>
#include <sstream>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace GameFramework {

using ArgList = std::vector<std::any>;

std::string ToLogText(const std::any& value);
std::string ToLogText(double value);
std::string ToLogText(float value);

inline std::string ToLogText(const std::string& s) { return s; }
inline std::string ToLogText(std::string_view s) { return std::string(s); }
inline std::string ToLogText(const char* s) { return s ? std::string(s) : std::string("null"); }
inline std::string ToLogText(char* s) { return ToLogText(static_cast<const char*>(s)); }
inline std::string ToLogText(std::nullptr_t) { return "null"; }
inline std::string ToLogText(bool b) { return b ? "True" : "False"; }
inline std::string ToLogText(char c) { return std::string(1, c); }

template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>)
std::string ToLogText(T v) {
  return std::to_string(v);
}

template <class T>
  requires std::is_enum_v<T>
std::string ToLogText(T v) {
  return std::to_string(static_cast<std::underlying_type_t<T>>(v));
}

template <class T>
  requires std::is_pointer_v<T> && (!std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>)
std::string ToLogText(T p) {
  if (!p) return "null";
  char buf[2 + 2 * sizeof(void*) + 1];
  auto r = std::to_chars(buf, buf + sizeof(buf), reinterpret_cast<std::uintptr_t>(p), 16);
  return "0x" + std::string(buf, r.ptr);
}

// Anything else that can be streamed prints as it streams.
template <class T>
  requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T> && !std::is_pointer_v<T> &&
           !std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, std::any> &&
           requires(std::ostream& o, const T& t) { o << t; })
std::string ToLogText(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Arguments joined by ", ", after the prefix when there is one.
std::string ObjectsToString(const ArgList& args, const char* prefix = nullptr);

template <class... A>
std::string JoinLogArgs(const A&... args) {
  std::string out;
  bool first = true;
  ((out += (first ? (first = false, "") : ", "), out += ToLogText(args)), ...);
  return out;
}

}  // namespace GameFramework
