#include "framework/LocalClock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

namespace GameFramework {

namespace {
constexpr std::int64_t kDayMs = 86400000;

// Days from 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
std::int64_t FloorMod(std::int64_t a, std::int64_t b) { return a - FloorDiv(a, b) * b; }

LocalDateTime SystemNow() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::int64_t utcMs = duration_cast<milliseconds>(now.time_since_epoch()).count();
  std::time_t secs = static_cast<std::time_t>(FloorDiv(utcMs, 1000));
  std::tm local{};
  localtime_r(&secs, &local);
  return {utcMs + static_cast<std::int64_t>(local.tm_gmtoff) * 1000};
}

struct Source {
  std::mutex lock;
  std::function<LocalDateTime()> fn;
};
Source& S() {
  static Source s;
  return s;
}
}  // namespace

int LocalDateTime::Year() const {
  int y, m, d;
  CivilFromDays(FloorDiv(ms, kDayMs), y, m, d);
  return y;
}
int LocalDateTime::Month() const {
  int y, m, d;
  CivilFromDays(FloorDiv(ms, kDayMs), y, m, d);
  return m;
}
int LocalDateTime::Day() const {
  int y, m, d;
  CivilFromDays(FloorDiv(ms, kDayMs), y, m, d);
  return d;
}
int LocalDateTime::Hour() const { return static_cast<int>(FloorMod(ms, kDayMs) / 3600000); }
int LocalDateTime::Minute() const { return static_cast<int>(FloorMod(ms, 3600000) / 60000); }
int LocalDateTime::Second() const { return static_cast<int>(FloorMod(ms, 60000) / 1000); }
int LocalDateTime::Millisecond() const { return static_cast<int>(FloorMod(ms, 1000)); }
int LocalDateTime::DayOfWeek() const { return static_cast<int>(FloorMod(FloorDiv(ms, kDayMs) + 4, 7)); }
LocalDateTime LocalDateTime::Date() const { return {FloorDiv(ms, kDayMs) * kDayMs}; }

LocalDateTime LocalDateTime::AddSeconds(double s) const {
  return {ms + static_cast<std::int64_t>(std::llround(s * 1000.0))};
}

LocalDateTime LocalDateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                                       int millisecond) {
  std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return {days * kDayMs + hour * 3600000LL + minute * 60000LL + second * 1000LL + millisecond};
}

LocalDateTime LocalClock::Now() {
  std::function<LocalDateTime()> fn;
  {
    std::lock_guard g(S().lock);
    fn = S().fn;
  }
  return fn ? fn() : SystemNow();
}

void LocalClock::SetSource(std::function<LocalDateTime()> source) {
  std::lock_guard g(S().lock);
  S().fn = std::move(source);
}

}  // namespace GameFramework
