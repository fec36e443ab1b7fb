/*
 * Turns date-times into numbers and texts and back, and runs delayed callbacks. The conversions
 * count from TimeModule::Epoch(), not from the base that TimeModule::SetStartTime can move, so
 * they stay the same whatever start time is set. Delayed callbacks sit in one process-wide list
 * that a frame-loop system counts down; the first Delay call hooks that system up.
 */
#include "framework/TimeHelper.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "framework/TimeModule.h"

namespace GameFramework {

namespace {
const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

// The number's text padded on the left with '0' to width (never cut).
std::string Pad(long long v, std::size_t width) {
  std::string s = std::to_string(v);
  if (s.size() < width) s.insert(0, width - s.size(), '0');
  return s;
}

std::string Minutes(LocalDateTime dt) {
  char buf[32];
  std::snprintf(buf, sizeof(buf), "%04d-%02d-%02d %02d:%02d", dt.Year(), dt.Month(), dt.Day(), dt.Hour(), dt.Minute());
  return buf;
}

struct Delays {
  struct Item {
    float left;
    std::function<void()> fn;
  };
  std::vector<Item> items;
  bool registered = false;
};
Delays& D() {
  static Delays d;
  return d;
}
// Works in two passes: due callbacks are first moved out of the list, then run. A callback may
// call Delay, which appends to items and would invalidate the iterator of the first pass.
// Callbacks due in the same frame run in the order they were added, not by their remaining time.
void StepDelays() {
  auto& items = D().items;
  if (items.empty()) return;
  float dt = engine::Time::DeltaTime();
  std::vector<std::function<void()>> due;
  for (auto it = items.begin(); it != items.end();) {
    it->left -= dt;
    if (it->left <= 0) {
      due.push_back(std::move(it->fn));
      it = items.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& fn : due)
    if (fn) fn();
}
}  // namespace

// The division drops the part second toward zero: 1500 ms after the epoch gives 1.
int TimeHelper::ToTimestamp(LocalDateTime dt) { return static_cast<int>((dt.ms - TimeModule::Epoch().ms) / 1000); }
std::int64_t TimeHelper::ToTimestampLong(LocalDateTime dt) { return dt.ms - TimeModule::Epoch().ms; }
LocalDateTime TimeHelper::ToDateTime(int seconds) {
  // Widened before multiplying: 3000000 seconds is 3000000000 ms, which no longer fits a 32-bit
  // int.
  return TimeModule::Epoch().AddMilliseconds(static_cast<std::int64_t>(seconds) * 1000);
}
LocalDateTime TimeHelper::ToDateTime(std::int64_t milliseconds) { return TimeModule::Epoch().AddMilliseconds(milliseconds); }

std::string TimeHelper::LongDate(LocalDateTime dt) {
  return std::string(kDays[dt.DayOfWeek()]) + ", " + kMonths[dt.Month() - 1] + " " + std::to_string(dt.Day()) + ", " +
         std::to_string(dt.Year());
}

std::string TimeHelper::FullDateTime(LocalDateTime dt) {
  // Twelve-hour clock: hours 0 and 12 both show as 12, and 13 shows as 1 PM.
  int h = dt.Hour() % 12;
  if (h == 0) h = 12;
  return LongDate(dt) + " " + std::to_string(h) + ":" + Pad(dt.Minute(), 2) + ":" + Pad(dt.Second(), 2) + " " +
         (dt.Hour() < 12 ? "AM" : "PM");
}

std::string TimeHelper::ToDateTimeString(int seconds) { return LongDate(ToDateTime(seconds)); }
std::string TimeHelper::ToDateTimeString(std::int64_t ms) { return LongDate(ToDateTime(ms)); }
std::string TimeHelper::ToLongTimeString(int seconds) { return FullDateTime(ToDateTime(seconds)); }
std::string TimeHelper::ToLongTimeString(std::int64_t ms) { return FullDateTime(ToDateTime(ms)); }

// Hours are neither padded nor wrapped into days: 3725 gives "1:02:05" and 90000 gives "25:00:00".
std::string TimeHelper::ToHHMMSS(int seconds) {
  return std::to_string(seconds / 3600) + ":" + Pad((seconds % 3600) / 60, 2) + ":" + Pad(seconds % 60, 2);
}

std::array<int, 4>& TimeHelper::ToDDHHMMSSByArray(int s) {
  static std::array<int, 4> result{};
  result = {0, 0, 0, 0};
  // For 93784 the entries become 1, 2, 3 and 4: one day leaves 7384 s, two hours leave 184 s,
  // three minutes leave 4 s.
  result[0] = s / 86400;
  result[1] = (s % 86400) / 3600;
  result[2] = ((s % 86400) % 3600) / 60;
  result[3] = s % 60;
  return result;
}

// The minutes part appears from 60000 ms on: 59999 gives "59.999" and 61005 gives "1:01.005".
std::string TimeHelper::MSecondToString(int ms) {
  if (ms < 60000) return std::to_string(ms / 1000) + "." + Pad(ms % 1000, 3);
  return std::to_string(ms / 60000) + ":" + Pad((ms % 60000) / 1000, 2) + "." + Pad(ms % 1000, 3);
}

std::string TimeHelper::ToMMSS(const std::vector<int>& parts) {
  if (parts.empty()) return "";
  return Pad(parts[0], 2) + ":" + Pad(parts.size() > 1 ? parts[1] : 0, 2);
}

std::string TimeHelper::ToSDKNotificationformat(LocalDateTime dt) { return Minutes(dt); }

// Moves on from the current local time by each part in turn; a negative part is skipped, not
// subtracted. The text ends at the minute, so seconds show only when they carry into the next one.
std::string TimeHelper::ToSDKNotificationData(float days, float hours, float minutes, float seconds) {
  LocalDateTime t = LocalClock::Now();
  if (days >= 0) t = t.AddDays(days);
  if (hours >= 0) t = t.AddSeconds(hours * 3600.0);
  if (minutes >= 0) t = t.AddSeconds(minutes * 60.0);
  if (seconds >= 0) t = t.AddSeconds(seconds);
  return Minutes(t);
}

// Takes the date from today plus dayOffset and the time of day from the arguments. A negative
// offset means today.
std::string TimeHelper::ToSDKNotificationFixedData(int dayOffset, int hour, int minute, int second) {
  LocalDateTime t = LocalClock::Now();
  if (dayOffset >= 0) t = t.AddDays(dayOffset);
  LocalDateTime fixed = LocalDateTime::FromCivil(t.Year(), t.Month(), t.Day(), hour, minute, second);
  return Minutes(fixed);
}

void TimeHelper::Delay(float seconds, std::function<void()> callback) {
  auto& d = D();
  // Hooked up once; a loop reset empties the list but leaves this flag set.
  if (!d.registered) {
    d.registered = true;
    auto& loop = engine::FrameLoop::Instance();
    loop.AddSystem(engine::FramePhase::Routines, StepDelays);
    loop.AddResetHandler([] { D().items.clear(); });
  }
  d.items.push_back({seconds, std::move(callback)});
}

}  // namespace GameFramework
