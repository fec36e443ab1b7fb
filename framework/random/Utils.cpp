#include "framework/random/Utils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/input/Input.h"
#include "framework/CLog.h"
#include "framework/text/NumberText.h"
#include "framework/random/RandomHelper.h"
#include "framework/services/UiServices.h"
#include "framework/text/StringTools.h"
#include "framework/text/Utility.h"

namespace GameFramework {
namespace {

// any_cast matches the exact stored type without converting, so each supported type needs its own
// branch. An empty value counts as 0.
double ToDouble(const std::any& v) {
  if (!v.has_value()) return 0;
  if (auto* p = std::any_cast<double>(&v)) return *p;
  if (auto* p = std::any_cast<float>(&v)) return *p;
  if (auto* p = std::any_cast<int>(&v)) return *p;
  if (auto* p = std::any_cast<int64_t>(&v)) return static_cast<double>(*p);
  if (auto* p = std::any_cast<bool>(&v)) return *p ? 1 : 0;
  if (auto* p = std::any_cast<std::string>(&v)) {
    auto d = NumberText::ParseDouble(*p);
    if (!d) throw std::invalid_argument("Input string was not in a correct format.");
    return *d;
  }
  // A null pointer becomes empty text, because building a std::string from null is undefined.
  if (auto* p = std::any_cast<const char*>(&v)) return ToDouble(std::any(std::string(*p ? *p : "")));
  throw std::invalid_argument("Unable to cast object to a number.");
}

int64_t ToInteger(const std::any& v, int64_t lo, int64_t hi) {
  int64_t r;
  if (!v.has_value()) return 0;
  if (auto* p = std::any_cast<std::string>(&v)) r = Tools::ParseInt64(*p);
  else if (auto* p = std::any_cast<const char*>(&v)) r = Tools::ParseInt64(*p ? *p : "");
  else if (auto* p = std::any_cast<int>(&v)) r = *p;
  else if (auto* p = std::any_cast<int64_t>(&v)) r = *p;
  else if (auto* p = std::any_cast<bool>(&v)) r = *p ? 1 : 0;
  else {
    double d = std::nearbyint(ToDouble(v));  // ties to even
    // Written as a negated range test so that NaN, which fails every comparison, is rejected too.
    if (!(d >= static_cast<double>(lo) && d <= static_cast<double>(hi)))
      throw std::out_of_range("Value was either too large or too small.");
    return static_cast<int64_t>(d);
  }
  if (r < lo || r > hi) throw std::out_of_range("Value was either too large or too small.");
  return r;
}

}  // namespace

// Looks for a free value before drawing, then redraws until it hits one. With 1 to 4 and {1, 2}
// excluded only 3 can come out; with {1, 2, 3} excluded the result is 1. The fewer values are
// left, the more draws it takes.
int Utils::RandomId(int min, int max, const std::vector<int>* exclude) {
  if (!exclude || exclude->empty()) return Random(min, max);
  bool anyLeft = false;
  for (int64_t v = min; v < max && !anyLeft; ++v)
    anyLeft = std::find(exclude->begin(), exclude->end(), static_cast<int>(v)) == exclude->end();
  if (!anyLeft) return min;  // would draw for ever
  int v;
  do {
    v = Random(min, max);
  } while (std::find(exclude->begin(), exclude->end(), v) != exclude->end());
  return v;
}

int Utils::Random(int min, int max) { return RandomHelper::Next(min, max); }

float Utils::Random(float min, float max) {
  // The distribution requires ordered bounds, so they are sorted and Random(5, 2) draws between 2
  // and 5.
  std::uniform_real_distribution<float> d(std::min(min, max), std::max(min, max));
  float v = d(RandomHelper::Generator());
  return std::clamp(v, std::min(min, max), std::max(min, max));
}

int32_t Utils::Int(const std::any& value) {
  return static_cast<int32_t>(ToInteger(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int64_t Utils::Long(const std::any& value) {
  return ToInteger(value, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

float Utils::Float(const std::any& value) {
  float f = static_cast<float>(ToDouble(value));
  // Scales to hundredths, rounds and scales back: 0.125 becomes 12.5, then 12, then 0.12.
  return static_cast<float>(std::nearbyint(static_cast<double>(f) * 100.0) / 100.0);
}

// Returns what follows the last underscore: "a_b_7" gives "7", text without one comes back whole,
// and a trailing one gives empty text.
std::string Utils::Uid(const std::string& text) {
  size_t p = text.rfind('_');
  return p == std::string::npos ? text : text.substr(p + 1);
}

void Utils::LogForMat(const std::string& format, const std::vector<std::string>& args) {
  std::vector<FormatArg> fa(args.begin(), args.end());
  CLog::Log(LogTAG::GFDefault, Utility::Text::Format(format, fa));
}

bool Utils::IsClickOnUI() {
  // The count is tested first because touch 0 exists only while something is touching.
  if (engine::Input::touchCount() == 0) return false;
  return UiServices().Get().IsPointerOverUI(engine::Input::GetTouch(0).position);
}

}  // namespace GameFramework
