/*
 * Calculates with amounts held in hundredths: text given in whole units is multiplied by 100 on
 * the way in, and BigToString puts the point back on the way out. MulityWithFloat turns its factor
 * into short decimal text through NumberText and applies it as an integer over a power of ten; Pow
 * ends in the same step. BigToString reads a shared unit table, so SetBigNumSymbol has to run
 * before it, while the arithmetic needs no setup.
 */
#include "framework/text/BigNumExtension.h"

#include <boost/multiprecision/cpp_dec_float.hpp>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "framework/text/NumberText.h"
#include "framework/logging/UtilLog.h"
#include "framework/services/TestResets.h"

namespace GameFramework {
namespace {

using Decimal28 = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<28>>;

// `installed` is set only with a step above 0 and at least one suffix; BigToString divides by the
// step and indexes the suffixes relying on that.
struct UnitTable {
  bool installed = false;
  std::vector<std::string> unitSymbols;
  int unitStep = 0;
};
UnitTable& Table() {
  static UnitTable t;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("BigNumExtension", [] { Table() = UnitTable{}; });
  return t;
}

// Accepts an optional sign and digits between blanks. Anything else gives 0 with `ok` false, while
// a real "0" gives 0 with `ok` true.
BigInteger ParseBig(const std::string& text, bool& ok) {
  size_t b = 0, e = text.size();
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (b < e && blank(text[b])) ++b;
  while (e > b && blank(text[e - 1])) --e;
  ok = false;
  if (b == e) return 0;
  bool neg = false;
  if (text[b] == '+' || text[b] == '-') neg = text[b++] == '-';
  if (b == e) return 0;
  for (size_t i = b; i < e; ++i)
    if (text[i] < '0' || text[i] > '9') return 0;
  while (b + 1 < e && text[b] == '0') ++b;  // a leading 0 would read as octal
  BigInteger v(text.substr(b, e - b));
  ok = true;
  return neg ? BigInteger(-v) : v;
}

BigInteger Pow10(unsigned n) { return boost::multiprecision::pow(BigInteger(10), n); }

// The factor at its written decimal value: general text with `digits`
// significant digits; exponent forms become fixed text with two decimals.
BigInteger MulByDecimalText(const BigInteger& amount, double factor, int digits) {
  // The sign is kept apart because the digit loop below drops the minus.
  int sign = factor > 0 ? 1 : (factor < 0 ? -1 : 0);
  std::string d = NumberText::General(factor, digits);
  size_t ePos = d.find('E');
  if (ePos != std::string::npos) {
    int exp = std::stoi(d.substr(ePos + 1));
    // A factor small enough for a negative exponent, such as 0.00005 ("5E-05"), counts as zero.
    if (exp < 0) {
      d = "0.00";
    } else {
      // Moves the point right by the exponent: "1.234568E+07" has one leading digit, so 1 + 7 = 8
      // digits are wanted and "1234568" is padded to "12345680".
      std::string mant = d.substr(0, ePos);
      std::string intDigits;
      for (char c : mant)
        if (c >= '0' && c <= '9') intDigits.push_back(c);
      size_t point = mant.find('.');
      size_t lead = (point == std::string::npos ? mant.size() : point) - (mant[0] == '-' ? 1 : 0);
      size_t want = lead + static_cast<size_t>(exp);
      if (intDigits.size() < want) intDigits.append(want - intDigits.size(), '0');
      d = intDigits + ".00";
    }
  }
  std::string n;
  size_t decimals = 0;
  bool afterPoint = false;
  for (char c : d) {
    if (c == '.') { afterPoint = true; continue; }
    if (c == '-') continue;
    n.push_back(c);
    if (afterPoint) ++decimals;
  }
  // Leading zeros go for the same octal reason as in ParseBig: 0.05 is collected as "005" with two
  // decimals and becomes 5 / 100.
  size_t nz = n.find_first_not_of('0');
  BigInteger num(nz == std::string::npos ? std::string("0") : n.substr(nz));
  // Multiplying before dividing keeps the fraction until the end, where it is cut toward zero: 333
  // by 1.5 is 333 * 15 / 10 = 499.
  return amount * (num * sign) / Pow10(static_cast<unsigned>(decimals));
}

// Fifteen digits drop the binary tail of a double, so 0.1 enters as exactly 0.1.
Decimal28 ToDecimal(double v) { return Decimal28(NumberText::General(v, 15)); }

double ToDouble(const Decimal28& d) {
  std::string s = d.str(28, std::ios_base::scientific);
  double out = 0;
  std::from_chars(s.data(), s.data() + s.size(), out);
  return out;
}

}  // namespace

// Replaces the whole table, so rows of an earlier call do not survive. Only the first key is used;
// a first key of 0 or less leaves the table uninstalled.
void BigNumExtension::SetBigNumSymbol(const std::vector<std::pair<int, std::string>>& map) {
  UnitTable& t = Table();
  t = UnitTable{};
  if (map.empty()) return;
  for (const auto& [k, v] : map) t.unitSymbols.push_back(v);
  t.unitStep = map.front().first;
  t.installed = t.unitStep > 0;
}

// The map is sorted by key, so its smallest key becomes the step.
void BigNumExtension::SetBigNumSymbol(const std::map<int, std::string>& map) {
  SetBigNumSymbol(std::vector<std::pair<int, std::string>>(map.begin(), map.end()));
}

BigInteger BigNumExtension::GetPowByString(const std::string& text, bool wholeUnits) {
  bool ok = false;
  BigInteger v = ParseBig(text, ok);
  return wholeUnits ? BigInteger(v * 100) : v;
}

// With `cutAtPoint` and `wholeUnits`, "12.75" is read as "12" and gives 1200. Uncut, the point
// would make ParseBig return 0.
BigInteger BigNumExtension::GetPowByString(const std::string& text, bool cutAtPoint, bool wholeUnits) {
  if (!cutAtPoint) return GetPowByString(text, wholeUnits);
  if (text.empty()) return 0;
  return GetPowByString(text.substr(0, text.find('.')), wholeUnits);
}

// Power of ten of the whole units: 123456 is 1234 units, which gives 3.
int BigNumExtension::GetDigit(const BigInteger& amount) {
  return static_cast<int>(BigInteger(amount / 100).str().size()) - 1;
}

std::string BigNumExtension::BigToString(const BigInteger& amount) {
  const UnitTable& t = Table();
  if (!t.installed) {
    UtilLog::Warning("大数据表未配置");
    return "";
  }
  if (amount == 0) return "0";
  // Negative amounts: the text of the magnitude behind a minus.
  if (amount < 0) return "-" + BigToString(BigInteger(-amount));
  std::string T = amount.str();
  size_t L = T.size();
  size_t s = static_cast<size_t>(t.unitStep);
  std::string number, suffix;
  // More than `s` whole digits call for a suffix. With step 3, 1234567 has W = "12345", e = 1 and
  // the point after 5 - 3 = 2 digits: "12.3" plus the first suffix.
  if (L > s + 2) {
    std::string W = BigInteger(amount / 100).str();
    size_t n = W.size();
    size_t e = n / s;
    // A full group stays in front of the point: "123456" with step 3 takes e = 1 and shows 123,
    // where e = 2 would put the point before the first digit.
    if (n % s == 0) --e;
    // Past the last row the last suffix stays, the point still placed by e.
    suffix = t.unitSymbols[std::min(e - 1, t.unitSymbols.size() - 1)];
    W.insert(n - e * s, ".");
    number = W.substr(0, 4);
  } else {
    // Padding supplies the missing hundredths digits: 5 becomes "05", then ".05", and finally
    // "0.05".
    std::string P = T;
    if (P.size() < 2) P.insert(0, 2 - P.size(), '0');
    P.insert(P.size() - 2, ".");
    if (L >= 4) {
      number = P.substr(0, 4);
    } else {
      number = P;
      if (number.size() < 4) number.insert(0, 4 - number.size(), '0');
    }
  }
  // Short amounts lose an all-zero fraction, so 1200 shows "12"; longer ones keep it, as in "12.0"
  // plus suffix.
  size_t dot = number.find('.');
  if (L <= 5 && dot != std::string::npos && dot + 1 < number.size() &&
      number.find_first_not_of('0', dot + 1) == std::string::npos)
    number.resize(dot);
  // The cut to four characters can end on the point, as in "123.".
  if (!number.empty() && number.back() == '.') number.pop_back();
  return number + suffix;
}

// Seven digits are what a float holds reliably, so 0.1f acts as 0.1. Infinity is replaced first
// because its text has no digits to read.
BigInteger BigNumExtension::MulityWithFloat(const BigInteger& amount, float factor) {
  if (std::isinf(factor)) factor = FLT_MAX;
  return MulByDecimalText(amount, static_cast<double>(factor), 7);
}

BigInteger BigNumExtension::MulityWithFloat(const BigInteger& amount, double factor) {
  if (std::isinf(factor)) factor = DBL_MAX;
  return MulByDecimalText(amount, factor, 15);
}

// Works in ten-millionths of the factor, cut to a whole number. A result of 0 is raised to 1, even
// for a zero amount.
BigInteger BigNumExtension::MulityWithTest(const BigInteger& amount, float factor) {
  float scaled = factor * 10000000.0f;
  auto m = static_cast<int64_t>(scaled);
  BigInteger r = amount * m / 10000000;
  return r == 0 ? BigInteger(1) : r;
}

// Gets a / b through the inverse in whole hundredths: 400 and 100 give q = 25 and 100 / 25 = 4.
// The ratio is therefore as coarse as q: 3 and 2 give 66 and about 1.515.
float BigNumExtension::Division(const BigInteger& a, const BigInteger& b) {
  if (a == 0 || b == 0) return 0;
  BigInteger q = b * 100 / a;
  std::string text = q.str();
  // Longer texts are read whole (in single precision) rather than cut.
  float Q = static_cast<float>(std::strtod(text.c_str(), nullptr));
  return 100.0f / Q;
}

BigInteger BigNumExtension::Division(const BigInteger& amount, float divisor) {
  float scaled = divisor * 100.0f;
  // Checked before the cast, which is undefined outside the int range; the negated comparison also
  // stops NaN.
  if (!(std::fabs(scaled) < 2147483648.0f)) throw std::overflow_error("divisor out of range");
  auto t = static_cast<int32_t>(scaled);
  if (t == 0) throw std::overflow_error("Attempted to divide by zero.");
  return amount * 100 / t;
}

// Splits the whole units into m * 10^c, with m cut to three digits, and raises both parts
// separately. For 10000 (100 units) and p = 0.75, m is 1 and cp is 1.5, so k = 1, f is about
// 3.162, and 31 units return as 3100.
BigInteger BigNumExtension::Pow(const BigInteger& amount, float p) {
  std::string W = BigInteger(amount / 100).str();
  std::string mant;
  mant.push_back(W[0]);
  mant.push_back('.');
  mant.push_back(W.size() > 1 ? W[1] : '0');
  mant.push_back(W.size() > 2 ? W[2] : '0');
  auto m0 = NumberText::ParseDouble(mant);
  float mf = static_cast<float>(m0.value_or(0));
  float m = static_cast<float>(std::pow(static_cast<double>(mf), static_cast<double>(p)));
  int c = static_cast<int>(W.size()) - 1;
  double cp = static_cast<double>(c) * static_cast<double>(p);
  // A cp between -1 and 0 still passes: k is then 0 and the fraction goes into f, so Pow10 gets no
  // negative exponent.
  if (!(cp > -1.0)) throw std::domain_error("negative power");
  if (cp > 1000000.0) throw std::overflow_error("power too large");
  auto k = static_cast<int64_t>(cp);
  float f = std::pow(10.0f, static_cast<float>(cp - static_cast<double>(k)));
  float factor = m * f;
  return MulityWithFloat(Pow10(static_cast<unsigned>(k)), factor) * 100;
}

// Base earnings over the span plus a bonus for each window's overlap with it; overlapping windows
// add up. Span 0 to 100, rate 10 and a window 50 to 200 with multiple 5000 give 1000 + 50 * 10 *
// 5000 / 10000 = 1250.
BigInteger BigNumExtension::OfflineGain(int start, int end, const BigInteger& rate, const std::vector<OfflineAdd>& adds) {
  BigInteger base = BigInteger(static_cast<int64_t>(end) - start) * rate;
  BigInteger extra = 0;
  for (const OfflineAdd& a : adds) {
    if (start >= a.endTime) continue;
    if (a.starTime >= end) continue;
    if (a.starTime >= a.endTime) {
      UtilLog::EngineWarning("离线增量收益结束时间不能小于开始时间");
      continue;
    }
    int64_t overlap = static_cast<int64_t>(std::min(end, a.endTime)) - std::max(start, a.starTime);
    extra += BigInteger(overlap) * rate * a.multiple;
  }
  // Dividing once after the sum loses at most one fraction, not one per window.
  return base + extra / 10000;
}

// Decimal arithmetic gives 0.1 * 3 = 0.3, where plain doubles give 0.30000000000000004.
double BigNumExtension::MultiplyFloat(double x, double y) {
  return ToDouble(ToDecimal(x) * ToDecimal(y));
}

double BigNumExtension::ReductDouble(double x, double y) { return ToDouble(ToDecimal(x) - ToDecimal(y)); }

}  // namespace GameFramework
