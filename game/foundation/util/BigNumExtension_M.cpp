/*
 * Splits a display text into number and unit, looks up how many zeros the unit stands for in the
 * config table, and writes the value out with two more digits for the hundredths. The zeros are
 * joined as text, so a large magnitude never has to fit a numeric type.
 */
#include "game/foundation/util/BigNumExtension_M.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framework/CLog.h"
#include "game/foundation/config/ConfigMgr.h"

namespace Tolvane {
namespace {

// Enough steps for any float to become whole; stops values that never do (not finite).
constexpr int kMaxSteps = 40;

std::string WholeText(double v) {
  char buf[64];
  std::snprintf(buf, sizeof(buf), "%.0f", v);
  return buf;
}

// The flag makes the first matching row win; no match leaves 0.
int MagnitudeOf(const std::string& unit) {
  int mag = 0;
  bool found = false;
  ConfigMgr::Instance().dicLargeNum.ForEach([&](const LargeNumConfig& r) {
    if (!found && r.magName == unit) {
      mag = r.mag;
      found = true;
    }
  });
  return mag;
}

}  // namespace

std::string BigNumExtension_M::GetLargeNumStr(const std::string& text) {
  if (text.empty()) return "0";
  size_t end = text.size();
  while (end > 0 && !std::isdigit(static_cast<unsigned char>(text[end - 1]))) --end;
  std::string unit = text.substr(end), number = text.substr(0, end);
  int magnitude = unit.empty() ? 0 : MagnitudeOf(unit);
  if (magnitude < 0) magnitude = 0;
  std::string zeros(static_cast<size_t>(magnitude) + 2, '0');
  if (zeros.size() < 3) return text + zeros;
  char* stop = nullptr;
  float value = std::strtof(number.c_str(), &stop);
  if (number.empty() || stop != number.c_str() + number.size() || !std::isfinite(value)) {
    GameFramework::CLog::Error("大数字格式错误:" + text);
    return "0";
  }
  // Each step moves one decimal into the whole part and uses up one zero: if K has mag 3, "1.5K"
  // starts with five zeros, becomes 15 with four left, and gives "150000".
  int k = 0;
  while (value != std::floor(value) && k < kMaxSteps) {
    value *= 10;
    ++k;
  }
  int keep = static_cast<int>(zeros.size()) - k;
  return WholeText(value) + (keep > 0 ? zeros.substr(0, static_cast<size_t>(keep)) : std::string());
}

}  // namespace Tolvane
