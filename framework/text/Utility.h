/*
 * Declares static helpers grouped in nested classes, so no object of them is needed. A call to the
 * variadic Format wraps its arguments as FormatArg values, collects them in a vector and hands
 * that to the vector overload, which walks the format string and lets the chosen argument append
 * itself. Besides the formatting buffers, the state a caller has to care about is the screen DPI,
 * which must be set before a pixel conversion is called.
 */
#pragma once
// Small static helpers: text formatting with a per-thread buffer, unit and
// byte conversions, checksums and path helpers.

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/base/TypeName.h"

namespace GameFramework {

// One argument of Utility::Text::Format. Types with a ToString() member are
// converted while the text is composed, so such a conversion may itself call
// Format.
class FormatArg {
 public:
  // Tells AppendTo which value field below is in use: Int and Bool read i_, UInt reads u_, Double
  // and Float share d_, Text reads s_ and Lazy calls lazy_.
  enum class Kind { Null, Int, UInt, Double, Float, Bool, Text, Lazy };
  FormatArg() = default;
  FormatArg(std::nullptr_t) {}
  // bool and char also satisfy std::integral, so they are kept out here and take their own
  // constructors; otherwise 'a' would print as 97.
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  FormatArg(T v) {
    // Signed and unsigned values are stored apart, so a uint64_t above INT64_MAX does not turn
    // negative.
    if constexpr (std::is_signed_v<T>) { kind_ = Kind::Int; i_ = v; }
    else { kind_ = Kind::UInt; u_ = v; }
  }
  FormatArg(bool v) : kind_(Kind::Bool), i_(v) {}
  FormatArg(char c) : kind_(Kind::Text), s_(1, c) {}
  FormatArg(double v) : kind_(Kind::Double), d_(v) {}
  // Widened to double for storage; Kind::Float makes sure it is still printed with float
  // precision.
  FormatArg(float v) : kind_(Kind::Float), d_(v) {}
  // A null pointer prints nothing. The second test is needed because building a std::string from
  // null is undefined behaviour.
  FormatArg(const char* s) : kind_(s ? Kind::Text : Kind::Null), s_(s ? s : "") {}
  FormatArg(std::string s) : kind_(Kind::Text), s_(std::move(s)) {}
  FormatArg(std::string_view s) : kind_(Kind::Text), s_(s) {}
  template <class T>
    requires requires(const T& t) { { t.ToString() } -> std::convertible_to<std::string>; }
  // Holds only a reference and calls ToString() when the text is composed, so the object must
  // outlive this argument. Within one Format call it does.
  FormatArg(const T& v) : kind_(Kind::Lazy), lazy_([&v] { return std::string(v.ToString()); }) {}

  // Appends the argument's text under a format string ("x8", "D3", "F2", ...).
  void AppendTo(std::string& out, std::string_view format) const;

 private:
  Kind kind_ = Kind::Null;
  int64_t i_ = 0;
  uint64_t u_ = 0;
  double d_ = 0;
  std::string s_;
  std::function<std::string()> lazy_;
};

class Utility {
 public:
  class Text {
   public:
    // Composite formatting ("{0}", "{1,5}", "{0:x8}", "{{" and "}}").
    // Throws GameFrameworkException for a malformed format.
    static std::string Format(std::string_view format, const std::vector<FormatArg>& args);
    template <class... A>
    static std::string Format(std::string_view format, const A&... args) {
      // The vector fits both overloads equally well and the non-template one wins, so this does
      // not call itself.
      return Format(format, std::vector<FormatArg>{FormatArg(args)...});
    }
    static std::string GetFullName(const std::string& typeFullName, const std::string& name);
    template <class T>
    static std::string GetFullName(const std::string& name) {
      return GetFullName(TypeName::Of<T>(), name);
    }
    static std::vector<std::string> SplitToLines(const std::string& text);
    static std::string FieldNameForDisplay(const std::string& name);
  };

  class Converter {
   public:
    static float ScreenDpi();
    static void SetScreenDpi(float dpi);
    static float GetCentimetersFromPixels(float pixels);
    static float GetPixelsFromCentimeters(float centimeters);
    static float GetInchesFromPixels(float pixels);
    static float GetPixelsFromInches(float inches);
    static std::vector<uint8_t> GetBytesFromInt(int32_t value);
    static int32_t GetIntFromBytes(const std::vector<uint8_t>& bytes, int startIndex = 0);
    static std::string GetStringFromBytes(const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> GetBytesFromString(const std::string& text);
    static std::string GetString(const std::vector<uint8_t>& bytes, int index, int count);
  };

  class Verifier {
   public:
    // Pass the result of the previous block as crc to continue a checksum over several blocks; 0
    // starts a new one.
    static uint32_t Crc32(const void* data, size_t size, uint32_t crc = 0);
    // Most significant byte first.
    static std::vector<uint8_t> GetCrc32(const std::vector<uint8_t>& bytes);
    // Four zero bytes when no file is there.
    static std::vector<uint8_t> GetCrc32(const std::string& path);
    static std::string GetMD5(const std::vector<uint8_t>& bytes);
  };

  class Path {
   public:
    static std::string GetRegularPath(const std::string& path);
    // Gives nullopt for an empty list only; a list of empty strings gives an empty string.
    static std::optional<std::string> GetCombinePath(const std::vector<std::string>& parts);
    static std::optional<std::string> GetRemotePath(const std::vector<std::string>& parts);
    static std::string GetResourceNameWithSuffix(const std::string& name);
    static std::string GetResourceNameWithCrc32AndSuffix(const std::string& name, int32_t crc);
    static bool RemoveEmptyDirectory(const std::string& folder);
  };
};

}  // namespace GameFramework
