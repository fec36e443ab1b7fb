#pragma once
// Amounts beyond machine integers: arbitrary-precision integers counting
// hundredths of a unit, their short display texts with unit suffixes, and
// decimal-exact helpers for doubles.

#include <boost/multiprecision/cpp_int.hpp>

#include <map>
#include <string>
#include <vector>

namespace GameFramework {

using BigInteger = boost::multiprecision::cpp_int;

class OfflineAdd {
 public:
  int starTime = 0;
  int endTime = 0;
  int multiple = 0;  // extra earnings in ten-thousandths of the base rate
};

class BigNumExtension {
 public:
  // Installs the unit table: suffixes in the map's order, the step from its
  // first key. An empty map leaves the table absent.
  static void SetBigNumSymbol(const std::vector<std::pair<int, std::string>>& map);
  static void SetBigNumSymbol(const std::map<int, std::string>& map);

  static BigInteger GetPowByString(const std::string& text, bool wholeUnits);
  static BigInteger GetPowByString(const std::string& text, bool cutAtPoint, bool wholeUnits);
  static int GetDigit(const BigInteger& amount);
  static std::string BigToString(const BigInteger& amount);
  static BigInteger MulityWithFloat(const BigInteger& amount, float factor);
  static BigInteger MulityWithFloat(const BigInteger& amount, double factor);
  static BigInteger MulityWithTest(const BigInteger& amount, float factor);
  static float Division(const BigInteger& a, const BigInteger& b);
  // Throws std::overflow_error when divisor × 100 truncates to 0.
  static BigInteger Division(const BigInteger& amount, float divisor);
  // Throws std::domain_error for a negative exponent result and
  // std::overflow_error for results past a million digits.
  static BigInteger Pow(const BigInteger& amount, float p);
  static BigInteger OfflineGain(int start, int end, const BigInteger& rate, const std::vector<OfflineAdd>& adds);
  static double MultiplyFloat(double x, double y);
  static double ReductDouble(double x, double y);
};

}  // namespace GameFramework
