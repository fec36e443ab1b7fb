#pragma once
// Random values, the platform's general number conversions and the click-on-UI test.

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace GameFramework {

class Utils {
 public:
  // [min, max) drawing again while the value is excluded; at least one value
  // of the range must be left (min when none is).
  static int RandomId(int min, int max, const std::vector<int>* exclude);
  static int Random(int min, int max);          // [min, max)
  static float Random(float min, float max);    // [min, max]
  // Text parsed as an integer, floating values rounded half to even, bool 1
  // or 0, empty 0. Throws std::invalid_argument for other texts.
  static int32_t Int(const std::any& value);
  static int64_t Long(const std::any& value);
  // Converted to float, then rounded to 2 decimals half to even.
  static float Float(const std::any& value);
  static std::string Uid(const std::string& text);
  static void LogForMat(const std::string& format, const std::vector<std::string>& args);
  // False without touches; else whether the first touch is over a UI element.
  static bool IsClickOnUI();
};

}  // namespace GameFramework
