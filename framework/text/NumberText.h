#pragma once
// Number text as the stored formats write it: general notation with a digit
// limit (15 for doubles, 7 for floats), trailing zeros dropped, exponent form
// "1E-05" / "1.234568E+07" outside 1e-5..1e<limit>; point as the separator.

#include <cstdint>
#include <optional>
#include <string>

namespace GameFramework {

class NumberText {
 public:
  static std::string General(double value, int digits);
  static std::string Double(double value) { return General(value, 15); }
  static std::string Float(float value) { return General(static_cast<double>(value), 7); }
  // Fixed-point text with exactly `decimals` decimals.
  static std::string Fixed(double value, int decimals);
  // Decimal number text: blanks around, optional sign, digits with an
  // optional point and fraction, optional exponent. nullopt when it is not.
  static std::optional<double> ParseDouble(const std::string& text);
};

}  // namespace GameFramework
