#pragma once
// Conversions between local date-times and timestamps counted from the fixed
// epoch 1970-01-01 08:00:00 local, duration and date texts (en-US patterns),
// and a delayed callback on scaled game time.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/LocalClock.h"

namespace GameFramework {

class TimeHelper {
 public:
  static int ToTimestamp(LocalDateTime dt);
  static std::int64_t ToTimestampLong(LocalDateTime dt);
  static LocalDateTime ToDateTime(int seconds);
  static LocalDateTime ToDateTime(std::int64_t milliseconds);
  // Long date of en-US: "Thursday, January 1, 1970".
  static std::string ToDateTimeString(int seconds);
  static std::string ToDateTimeString(std::int64_t milliseconds);
  // Full date-time of en-US: "Thursday, January 1, 1970 8:00:00 AM".
  static std::string ToLongTimeString(int seconds);
  static std::string ToLongTimeString(std::int64_t milliseconds);
  static std::string ToHHMMSS(int seconds);
  // Days, hours, minutes, seconds in one shared array: copy it before the next call.
  static std::array<int, 4>& ToDDHHMMSSByArray(int seconds);
  static std::string MSecondToString(int milliseconds);
  // "mm:ss" of the first two entries; a single entry is read as minutes with 0 seconds.
  static std::string ToMMSS(const std::vector<int>& parts);
  static std::string ToSDKNotificationformat(LocalDateTime dt);
  static std::string ToSDKNotificationData(float days, float hours, float minutes, float seconds);
  static std::string ToSDKNotificationFixedData(int dayOffset, int hour, int minute, int second);
  // Runs callback after that many seconds of scaled game time, on the main thread.
  static void Delay(float seconds, std::function<void()> callback);

  static std::string LongDate(LocalDateTime dt);
  static std::string FullDateTime(LocalDateTime dt);
};

}  // namespace GameFramework
