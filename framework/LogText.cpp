#include "framework/LogText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace GameFramework {

namespace {
std::string Shortest(double v, int maxDigits) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  // The fewest digits that read back as the same value (round-trip), like the platform prints.
  int digits = 1;
  for (int p = 1; p <= maxDigits; ++p) {
    std::snprintf(buf, sizeof(buf), "%.*g", p, v);
    digits = p;
    if ((maxDigits > 9 ? std::strtod(buf, nullptr) : static_cast<double>(std::strtof(buf, nullptr))) ==
        (maxDigits > 9 ? v : static_cast<double>(static_cast<float>(v))))
      break;
  }
  // The exponent form only far from one, as the platform writes it: from
  // 1E+15 (a float's from 1E+07) up and from 1E-05 down; 720 stays "720".
  const int exponent = v == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(v))));
  const int sciFrom = maxDigits > 9 ? 15 : 7;
  if (exponent > -5 && exponent < sciFrom) {
    std::snprintf(buf, sizeof(buf), "%.*f", std::max(0, digits - 1 - exponent), v);
    std::string fixed = buf;
    // No trailing zeros after the point.
    if (fixed.find('.') != std::string::npos) {
      while (fixed.back() == '0') fixed.pop_back();
      if (fixed.back() == '.') fixed.pop_back();
    }
    return fixed;
  }
  std::snprintf(buf, sizeof(buf), "%.*E", std::max(0, digits - 1), v);
  return buf;
}
}  // namespace

std::string ToLogText(double value) { return Shortest(value, 17); }
std::string ToLogText(float value) { return Shortest(value, 9); }

std::string ToLogText(const std::any& a) {
  if (!a.has_value()) return "null";
  const auto& t = a.type();
  if (t == typeid(std::string)) return std::any_cast<const std::string&>(a);
  if (t == typeid(const char*)) return ToLogText(std::any_cast<const char*>(a));
  if (t == typeid(std::string_view)) return std::string(std::any_cast<std::string_view>(a));
  if (t == typeid(bool)) return ToLogText(std::any_cast<bool>(a));
  if (t == typeid(int)) return ToLogText(std::any_cast<int>(a));
  if (t == typeid(long)) return ToLogText(std::any_cast<long>(a));
  if (t == typeid(long long)) return ToLogText(std::any_cast<long long>(a));
  if (t == typeid(unsigned)) return ToLogText(std::any_cast<unsigned>(a));
  if (t == typeid(unsigned long)) return ToLogText(std::any_cast<unsigned long>(a));
  if (t == typeid(float)) return ToLogText(std::any_cast<float>(a));
  if (t == typeid(double)) return ToLogText(std::any_cast<double>(a));
  if (t == typeid(char)) return ToLogText(std::any_cast<char>(a));
  if (t == typeid(std::nullptr_t)) return "null";
  return std::string("<") + t.name() + ">";
}

std::string ObjectsToString(const ArgList& args, const char* prefix) {
  std::string out = prefix ? prefix : "";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i) out += ", ";
    out += ToLogText(args[i]);
  }
  return out;
}

}  // namespace GameFramework
