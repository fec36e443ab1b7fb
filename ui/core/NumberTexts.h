#pragma once
// Number-text conversions: a text with a unit suffix back to its digits in
// hundredths, and floats made whole by powers of ten.

#include <functional>
#include <string>

namespace GameFramework {

class BigNumExtension_M {
 public:
  // The magnitude (`mag`) of the unit's row of the large-number table; 0 when unknown.
  static std::function<int(const std::string& unit)> magnitudeOf;
  static std::string GetLargeNumStr(const std::string& text);
};

class ExtesionMethod {
 public:
  // Multiplies by 10 until whole; power counts the steps.
  static int FloatToInt(float value, int& power);
  // Multiplies by 10 while below 1; the whole part of the result.
  static int FloatToInt_Ratio(float value, int& power);
};

}  // namespace GameFramework
