/*
 * Turns number texts and floats into whole numbers by repeated multiplication by ten.
 * GetLargeNumStr gets a unit's power of ten from the magnitudeOf hook, which counts as 0 while
 * unset.
 */
#include "ui/core/NumberTexts.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framework/CLog.h"

namespace GameFramework {
namespace {

// Enough steps for any float to become whole; stops values that never do (not finite).
constexpr int kMaxSteps = 40;

std::string WholeText(double v) {
  char buf[64];
  std::snprintf(buf, sizeof(buf), "%.0f", v);
  return buf;
}

// The whole part as an int, held inside int's range.
int ToInt(float v) {
  // This constant rounds to 2147483648 as a float, so the test catches the first value whose cast
  // would overflow.
  if (v >= 2147483647.0f) return 2147483647;
  if (v <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<int>(v);
}

}  // namespace

std::function<int(const std::string&)> BigNumExtension_M::magnitudeOf;

std::string BigNumExtension_M::GetLargeNumStr(const std::string& text) {
  if (text.empty()) return "0";
  size_t end = text.size();
  while (end > 0 && !std::isdigit(static_cast<unsigned char>(text[end - 1]))) --end;
  std::string unit = text.substr(end), number = text.substr(0, end);
  int magnitude = (!unit.empty() && magnitudeOf) ? magnitudeOf(unit) : 0;
  if (magnitude < 0) magnitude = 0;
  // Two extra zeros give hundredths. A length of 2 therefore means magnitude 0, and "5" returns as
  // "500".
  std::string zeros(static_cast<size_t>(magnitude) + 2, '0');
  if (zeros.size() < 3) return text + zeros;
  char* stop = nullptr;
  float value = std::strtof(number.c_str(), &stop);
  if (number.empty() || stop != number.c_str() + number.size() || !std::isfinite(value)) {
    CLog::Error("大数字格式错误:" + text);
    return "0";
  }
  int k = 0;
  while (value != std::floor(value) && k < kMaxSteps) {
    value *= 10;
    ++k;
  }
  // Each decimal place made whole uses up one zero: 1.5 with a unit of magnitude 3 becomes 15,
  // keeps 4 of 5 zeros and gives "150000".
  int keep = static_cast<int>(zeros.size()) - k;
  return WholeText(value) + (keep > 0 ? zeros.substr(0, static_cast<size_t>(keep)) : std::string());
}

int ExtesionMethod::FloatToInt(float value, int& power) {
  power = 0;
  if (!std::isfinite(value)) return 0;
  // 0.25 goes to 2.5 and then 25, with power 2.
  while (value != std::floor(value) && power < kMaxSteps) {
    value *= 10;
    ++power;
  }
  return ToInt(value);
}

int ExtesionMethod::FloatToInt_Ratio(float value, int& power) {
  power = 0;
  // Zero and negative values never reach 1.
  if (!std::isfinite(value)) return 0;
  if (value <= 0) return ToInt(value);
  // Stops at the first value of 1 or more, so 0.25 gives 2 with power 1.
  while (value < 1 && power < kMaxSteps) {
    value *= 10;
    ++power;
  }
  return ToInt(value);
}

}  // namespace GameFramework
