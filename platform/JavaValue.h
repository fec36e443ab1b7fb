#pragma once
// A value crossing the Java bridge: an argument or a result of a static call.
// Strings and arrays may be Java null; an empty string passes as null and a
// null string reads back as empty.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

enum class JavaType { Void, Bool, Int, Long, Float, String, IntArray, StringArray };

const char* JavaTypeName(JavaType type);
// The JNI type descriptor ("I", "Ljava/lang/String;", "[I", ...).
const char* JniDescriptor(JavaType type);

class JavaValue {
 public:
  JavaValue() = default;  // void
  static JavaValue Bool(bool v);
  static JavaValue Int(std::int32_t v);
  static JavaValue Long(std::int64_t v);
  static JavaValue Float(float v);
  static JavaValue String(std::string v);
  static JavaValue IntArray(std::vector<std::int32_t> v);
  static JavaValue StringArray(std::vector<std::string> v);
  static JavaValue Null(JavaType type);
  // The zero value of a type: false, 0, 0.0, null.
  static JavaValue Default(JavaType type);

  JavaType Type() const { return type_; }
  bool IsNull() const;

  // Read as the given kind; a value of another kind reads as that kind's zero.
  bool AsBool() const;
  std::int32_t AsInt() const;
  std::int64_t AsLong() const;
  float AsFloat() const;
  std::string AsString() const;
  std::vector<std::int32_t> AsIntArray() const;
  std::vector<std::string> AsStringArray() const;

  // Plain text as a call log writes it: decimal numbers, "True"/"False",
  // strings as they are (empty for null); arrays by type name, not expanded.
  std::string ToText() const;

  friend bool operator==(const JavaValue& a, const JavaValue& b) = default;

 private:
  using Storage = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string,
                               std::vector<std::int32_t>, std::vector<std::string>>;
  JavaValue(JavaType type, Storage v) : type_(type), v_(std::move(v)) {}
  JavaType type_ = JavaType::Void;
  Storage v_;
  bool null_ = false;
};

// The JNI signature of a static method taking these arguments and returning
// the result type, as "(Ljava/lang/String;I)Z".
std::string JniSignature(const std::vector<JavaValue>& args, JavaType result);

}  // namespace platform
