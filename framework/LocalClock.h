#pragma once
// The device's local clock as civil milliseconds (local wall time counted from
// 1970-01-01 00:00:00 local, as if it were UTC). The source is injectable so
// tests see exact times; logging, timers and time texts all read it here.

#include <cstdint>
#include <functional>

namespace GameFramework {

// A local date-time with millisecond precision.
struct LocalDateTime {
  std::int64_t ms = 0;  // civil milliseconds, see LocalClock

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  int DayOfWeek() const;  // 0 = Sunday
  LocalDateTime Date() const;

  LocalDateTime AddMilliseconds(std::int64_t n) const { return {ms + n}; }
  LocalDateTime AddSeconds(double s) const;
  LocalDateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }

  static LocalDateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                 int millisecond = 0);
  friend bool operator==(LocalDateTime a, LocalDateTime b) { return a.ms == b.ms; }
  friend auto operator<=>(LocalDateTime a, LocalDateTime b) { return a.ms <=> b.ms; }
};

class LocalClock {
 public:
  static LocalDateTime Now();
  // Replaces the clock; an empty function restores the system clock.
  static void SetSource(std::function<LocalDateTime()> source);
};

}  // namespace GameFramework
