#pragma once
// A clock that follows the game server's time once connected: it advances
// once a second from the last server answer by the real time since, asks the
// server again every 60 s while the last request was answered, and offers
// day-boundary and duration texts. Times are whole seconds since 1970 UTC;
// "local" seconds are the local wall clock read as if it were UTC.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/MsgDispatcher.h"

namespace CommonGameModule {

class ServerTimeTools {
 public:
  static ServerTimeTools& Instance();

  static inline bool UseLocalTime = false;
  // The device clock (UTC seconds) and its zone offset; replaceable in tests.
  static inline std::function<std::int64_t()> DeviceUtcSeconds;
  static inline std::function<std::int64_t()> DeviceZoneOffsetSeconds;
  // Real seconds since the application started; replaceable in tests.
  static inline std::function<double()> RealSecondsSinceStartup;

  void OnInit();
  void OnDispose();
  void SwitchCheckUpdate(bool on);
  static void SwitchUseLocalTime(bool on) { UseLocalTime = on; }
  void CheckServerTime();
  // The per-frame step with the unscaled frame time.
  void Tick(float unscaledDelta);

  static std::int64_t GetUTCNow();
  static std::int64_t GetNow();
  static std::int64_t GetUTCDate() { return GetZeroToday(GetUTCNow()); }
  static std::int64_t GetNowDate() { return GetZeroToday(GetNow()); }
  static std::int64_t GetServerTime();
  static std::int64_t GetCurrentTotalSecond_Long() { return ConvertDateTimeToLong_Local(GetUTCNow()); }
  static std::int64_t GetCurrentTotalSecond_UTC() { return ConvertDateTimeToLong_UTC(GetUTCNow()); }
  static std::int64_t ConvertDateTimeToLong_Local(std::int64_t utcSeconds);
  static std::int64_t ConvertDateTimeToLong_UTC(std::int64_t utcSeconds) { return utcSeconds; }
  static std::int64_t StampToDatetime(std::int64_t stamp, bool milliseconds);
  static bool CheckPassTime(std::int64_t start, int seconds);
  static std::int64_t GetNowZero() { return GetNowDate(); }
  static std::int64_t GetNowZero(int days, int hours, int minutes, int seconds);
  static std::int64_t GetNowZeroOffset(int days, int hours, int minutes, int seconds) {
    return GetNowZero(days, hours, minutes, seconds);
  }
  static std::int64_t GetZeroToday(std::int64_t t);
  static std::string FormatToDay(int seconds);
  // The language key and its three fillings that FormatToDay uses.
  static std::pair<std::string, std::vector<std::string>> FormatToDayParts(int seconds);
  static std::string SecondToHours(int seconds);
  static std::string SecondToHours(long long seconds);
  static std::string SecondToHoursWithoutSecond(long long seconds);

  static std::int64_t ServerSeconds() { return serverSeconds; }
  static bool CanRequestTime() { return canRequestTime; }
  int UpdateHandle() const { return updateHandle; }
  bool ActiveUpdate = true;

 private:
  static const bool resetRegistered_;
  static void SetServerNow(std::int64_t seconds);
  void OnReceiveServerTime(const GameFramework::ArgList& args);

  static inline std::int64_t utcNow = 0;
  static inline bool canRequestTime = true;
  static inline std::int64_t serverSeconds = 0;
  static inline std::int64_t receiveStartupSeconds = 0;
  float tickInterval = 1, tickTime = 1;
  float syncInterval = 60, syncTime = 60;
  int updateHandle = -1;
  GameFramework::MsgDispatcher::EventHandler onTime_;
};

}  // namespace CommonGameModule
