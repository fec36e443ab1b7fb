#include "platform/JavaValue.h"

#include <charconv>

namespace platform {

const char* JavaTypeName(JavaType type) {
  switch (type) {
    case JavaType::Void: return "void";
    case JavaType::Bool: return "boolean";
    case JavaType::Int: return "int";
    case JavaType::Long: return "long";
    case JavaType::Float: return "float";
    case JavaType::String: return "String";
    case JavaType::IntArray: return "int[]";
    case JavaType::StringArray: return "String[]";
  }
  return "?";
}

const char* JniDescriptor(JavaType type) {
  switch (type) {
    case JavaType::Void: return "V";
    case JavaType::Bool: return "Z";
    case JavaType::Int: return "I";
    case JavaType::Long: return "J";
    case JavaType::Float: return "F";
    case JavaType::String: return "Ljava/lang/String;";
    case JavaType::IntArray: return "[I";
    case JavaType::StringArray: return "[Ljava/lang/String;";
  }
  return "?";
}

std::string JniSignature(const std::vector<JavaValue>& args, JavaType result) {
  std::string s = "(";
  for (const auto& a : args) s += JniDescriptor(a.Type());
  return s + ")" + JniDescriptor(result);
}

JavaValue JavaValue::Bool(bool v) { return {JavaType::Bool, v}; }
JavaValue JavaValue::Int(std::int32_t v) { return {JavaType::Int, v}; }
JavaValue JavaValue::Long(std::int64_t v) { return {JavaType::Long, v}; }
JavaValue JavaValue::Float(float v) { return {JavaType::Float, v}; }
JavaValue JavaValue::String(std::string v) { return {JavaType::String, std::move(v)}; }
JavaValue JavaValue::IntArray(std::vector<std::int32_t> v) { return {JavaType::IntArray, std::move(v)}; }
JavaValue JavaValue::StringArray(std::vector<std::string> v) { return {JavaType::StringArray, std::move(v)}; }

JavaValue JavaValue::Null(JavaType type) {
  JavaValue v = Default(type);
  // A null string is the empty string; only arrays keep a separate null.
  v.null_ = type == JavaType::IntArray || type == JavaType::StringArray;
  return v;
}

JavaValue JavaValue::Default(JavaType type) {
  switch (type) {
    case JavaType::Void: return {};
    case JavaType::Bool: return Bool(false);
    case JavaType::Int: return Int(0);
    case JavaType::Long: return Long(0);
    case JavaType::Float: return Float(0.0f);
    case JavaType::String: return String({});
    case JavaType::IntArray: return IntArray({});
    case JavaType::StringArray: return StringArray({});
  }
  return {};
}

bool JavaValue::IsNull() const {
  if (type_ == JavaType::String) return std::get<std::string>(v_).empty();
  return null_;
}

bool JavaValue::AsBool() const { return type_ == JavaType::Bool && std::get<bool>(v_); }

std::int32_t JavaValue::AsInt() const {
  switch (type_) {
    case JavaType::Int: return std::get<std::int32_t>(v_);
    case JavaType::Bool: return std::get<bool>(v_) ? 1 : 0;
    default: return 0;
  }
}

std::int64_t JavaValue::AsLong() const {
  switch (type_) {
    case JavaType::Long: return std::get<std::int64_t>(v_);
    case JavaType::Int: return std::get<std::int32_t>(v_);
    default: return 0;
  }
}

float JavaValue::AsFloat() const {
  switch (type_) {
    case JavaType::Float: return std::get<float>(v_);
    case JavaType::Int: return static_cast<float>(std::get<std::int32_t>(v_));
    default: return 0.0f;
  }
}

std::string JavaValue::AsString() const { return type_ == JavaType::String ? std::get<std::string>(v_) : std::string(); }

std::vector<std::int32_t> JavaValue::AsIntArray() const {
  return type_ == JavaType::IntArray ? std::get<std::vector<std::int32_t>>(v_) : std::vector<std::int32_t>();
}

std::vector<std::string> JavaValue::AsStringArray() const {
  return type_ == JavaType::StringArray ? std::get<std::vector<std::string>>(v_) : std::vector<std::string>();
}

std::string JavaValue::ToText() const {
  switch (type_) {
    case JavaType::Void: return {};
    case JavaType::Bool: return std::get<bool>(v_) ? "True" : "False";
    case JavaType::Int: return std::to_string(std::get<std::int32_t>(v_));
    case JavaType::Long: return std::to_string(std::get<std::int64_t>(v_));
    case JavaType::Float: {
      char buf[32];
      auto r = std::to_chars(buf, buf + sizeof buf, std::get<float>(v_));
      return std::string(buf, r.ptr);
    }
    case JavaType::String: return std::get<std::string>(v_);
    case JavaType::IntArray: return null_ ? std::string() : "int[]";
    case JavaType::StringArray: return null_ ? std::string() : "String[]";
  }
  return {};
}

}  // namespace platform
