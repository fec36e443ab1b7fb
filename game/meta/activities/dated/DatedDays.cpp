/*
 * Converts calendar days between the year, month and day record, a three-number array, text and
 * local midnight, and tells real days from impossible ones. Midnight, Next and Prev check nothing
 * themselves, so a date from a save or an online parameter needs IsRealDay first.
 */
#include "game/meta/activities/dated/DatedDays.h"

#include <tuple>

namespace Tolvane::DatedDays {

using GameFramework::LocalDateTime;

DataInfo Of(LocalDateTime t) { return {t.Year(), t.Month(), t.Day()}; }
DataInfo Today() { return Of(GameFramework::LocalClock::Now()); }
LocalDateTime Midnight(const DataInfo& d) { return LocalDateTime::FromCivil(d.year, d.month, d.day); }

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // 2024 and 2000 give February 29 days, 1900 gives 28: a century year counts as leap only when
  // 400 divides it.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

bool IsRealDay(int year, int month, int day) {
  // No month test is needed here: month 13 has 0 days, so no day can pass.
  return year >= 1970 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month);
}
bool IsRealDay(const DataInfo& d) { return IsRealDay(d.year, d.month, d.day); }
bool IsRealDay(const std::vector<int>& ymd) { return ymd.size() == 3 && IsRealDay(ymd[0], ymd[1], ymd[2]); }

DataInfo FromArray(const std::vector<int>& ymd) {
  DataInfo d;
  if (ymd.size() > 0) d.year = ymd[0];
  if (ymd.size() > 1) d.month = ymd[1];
  if (ymd.size() > 2) d.day = ymd[2];
  return d;
}
std::vector<int> ToArray(const DataInfo& d) { return {d.year, d.month, d.day}; }

std::string Text(const DataInfo& d) {
  return std::to_string(d.year) + "/" + std::to_string(d.month) + "/" + std::to_string(d.day);
}

DataInfo Next(const DataInfo& d) { return Of(Midnight(d).AddDays(1)); }
DataInfo Prev(const DataInfo& d) { return Of(Midnight(d).AddDays(-1)); }

bool Before(const DataInfo& a, const DataInfo& b) {
  return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

}  // namespace Tolvane::DatedDays
