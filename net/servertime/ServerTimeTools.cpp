/*
 * Keeps a clock on the server's time by storing an anchor pair, the server's seconds and the
 * startup seconds at which they arrived, and adding the real time elapsed since. OnInit sets the
 * anchor from the device clock, listens for server answers and starts the per-frame update; each
 * usable answer then replaces the anchor. Tick publishes the computed time into utcNow, which the
 * getters read unless UseLocalTime selects the device clock. The remaining functions do integer
 * arithmetic on whole seconds for day boundaries and duration texts.
 */
#include "net/servertime/ServerTimeTools.h"

#include <chrono>
#include <memory>

#include "engine/core/Time.h"
#include "framework/GlobalEventType.h"
#include "framework/LocalClock.h"
#include "framework/UpdateManager.h"
#include "framework/text/StringTools.h"
#include "framework/services/TestResets.h"
#include "game/foundation/util/LangSource.h"
#include "net/http/HttpManager.h"

namespace CommonGameModule {

using namespace GameFramework;

namespace {
// A function-local static is built on first use, so the holder does not depend on the order in
// which files initialise their statics.
std::unique_ptr<ServerTimeTools>& Holder() {
  static std::unique_ptr<ServerTimeTools> h;
  return h;
}

// The cast to seconds drops the fraction.
std::int64_t SystemUtc() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t UtcSeconds() { return ServerTimeTools::DeviceUtcSeconds ? ServerTimeTools::DeviceUtcSeconds() : SystemUtc(); }

// The local wall clock minus UTC, to the minute.
std::int64_t ZoneOffset() {
  // A replaced offset is used as given, without the rounding below.
  if (ServerTimeTools::DeviceZoneOffsetSeconds) return ServerTimeTools::DeviceZoneOffsetSeconds();
  const std::int64_t local = LocalClock::Now().ms / 1000;
  // Measured against the system clock and not UtcSeconds(), so a replaced DeviceUtcSeconds does
  // not distort the zone.
  const std::int64_t diff = local - SystemUtc();
  // The two clocks are read one after the other and may differ by a second; rounding to the
  // nearest minute absorbs that. A diff of 7199 gives 7229 / 60 * 60 = 7200, and -18001 gives
  // -18031 / 60 * 60 = -18000.
  return (diff >= 0 ? diff + 30 : diff - 30) / 60 * 60;
}

// Fractions are cut off, so elapsed times are differences of whole seconds.
std::int64_t StartupSeconds() {
  return static_cast<std::int64_t>(ServerTimeTools::RealSecondsSinceStartup ? ServerTimeTools::RealSecondsSinceStartup()
                                                                            : engine::Time::RealtimeSinceStartup());
}

// Pads to at least two characters and never shortens: 7 gives "07", 125 stays "125".
std::string Two(long long n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? std::string(2 - s.size(), '0') + s : s;
}
}  // namespace

// Creates the instance on demand, also after a reset; a reference taken before the reset must not
// be used after it.
ServerTimeTools& ServerTimeTools::Instance() {
  if (!Holder()) Holder() = std::make_unique<ServerTimeTools>();
  return *Holder();
}

// The clock's statics outlive the instance, so the reset is there from the start.
const bool ServerTimeTools::resetRegistered_ = TestResets::Add("ServerTimeTools", [] {
  // The update handle captures the instance, so it is removed before the instance is destroyed.
  if (Holder()) Holder()->SwitchCheckUpdate(false);
  Holder().reset();
  UseLocalTime = false;
  DeviceUtcSeconds = nullptr;
  DeviceZoneOffsetSeconds = nullptr;
  RealSecondsSinceStartup = nullptr;
  utcNow = 0;
  canRequestTime = true;
  serverSeconds = 0;
  receiveStartupSeconds = 0;
});

void ServerTimeTools::OnInit() {
  // Bound once and kept, so that adding and removing refer to the same handler.
  if (!onTime_) onTime_ = MsgDispatcher::EventHandler::Bind(this, &ServerTimeTools::OnReceiveServerTime);
  // Every login that reaches the server starts the clock: one listener only.
  MsgDispatcher::RemoveEventListener(GlobalEventType::ReceiveServerTime, onTime_);
  MsgDispatcher::AddEventListener(GlobalEventType::ReceiveServerTime, onTime_);
  // Until the first answer the clock runs on from the device's time, not from 1970.
  serverSeconds = UtcSeconds();
  // Both halves of the anchor are set together; GetServerTime is only right when they belong to
  // the same moment.
  receiveStartupSeconds = StartupSeconds();
  SetServerNow(serverSeconds);
  SwitchCheckUpdate(true);
}

void ServerTimeTools::OnDispose() {
  if (onTime_) MsgDispatcher::RemoveEventListener(GlobalEventType::ReceiveServerTime, onTime_);
  SwitchCheckUpdate(false);
}

// A handle of -1 means that no update is registered, which makes repeated calls with the same
// value harmless.
void ServerTimeTools::SwitchCheckUpdate(bool on) {
  if (on && updateHandle == -1) {
    updateHandle = UpdateManager::AddHandle(UpdateManager::UpdateHandle([this] { Tick(engine::Time::UnscaledDeltaTime()); }));
  } else if (!on && updateHandle != -1) {
    UpdateManager::RemoveHandleById(updateHandle);
    updateHandle = -1;
  }
}

void ServerTimeTools::Tick(float unscaledDelta) {
  tickTime += unscaledDelta;
  // tickTime starts equal to tickInterval, so the first step publishes at once.
  if (tickInterval <= tickTime) {
    // Subtracting keeps the surplus for the next step. After a long frame one publish runs per
    // frame, but each takes the full elapsed time from GetServerTime, so the clock does not lag
    // behind.
    tickTime -= tickInterval;
    SetServerNow(GetServerTime());
  }
  syncTime += unscaledDelta;
  // syncTime also starts full, so the first step already asks the server.
  if (syncInterval <= syncTime) CheckServerTime();
}

void ServerTimeTools::CheckServerTime() {
  if (canRequestTime) {
    // Cleared before the request goes out; OnReceiveServerTime sets it again, which keeps a second
    // request from starting meanwhile.
    canRequestTime = false;
    if (auto* http = HttpManager::Instance()) http->RequestServerTime();
  }
  // Restarts the interval even when no request was sent, so the next check comes a full interval
  // later.
  syncTime = 0;
}

void ServerTimeTools::OnReceiveServerTime(const ArgList& args) {
  // Even an answer without a usable value ends the wait and allows the next request.
  canRequestTime = true;
  if (args.empty()) return;
  std::int64_t ms = 0;
  // any_cast needs the exact type, and std::int64_t is long on some platforms and long long on
  // others, so both are tried. Another type leaves the anchor unchanged.
  if (const auto* v = std::any_cast<long long>(&args[0]))
    ms = *v;
  else if (const auto* i = std::any_cast<std::int64_t>(&args[0]))
    ms = *i;
  else
    return;
  // Milliseconds are cut to whole seconds: 5999 becomes 5.
  serverSeconds = ms / 1000;
  SetServerNow(serverSeconds);
  receiveStartupSeconds = StartupSeconds();
}

void ServerTimeTools::SetServerNow(std::int64_t seconds) { utcNow = StampToDatetime(seconds, false); }

// utcNow moves only when Tick or a server answer publishes, so calls between two publishes return
// the same second.
std::int64_t ServerTimeTools::GetUTCNow() { return UseLocalTime ? UtcSeconds() : utcNow; }
std::int64_t ServerTimeTools::GetNow() { return ConvertDateTimeToLong_Local(GetUTCNow()); }

// With serverSeconds 1000 received at startup second 50, a call at startup second 65 gives 1000 +
// 65 - 50 = 1015. Changing the device's date does not enter into it.
std::int64_t ServerTimeTools::GetServerTime() { return serverSeconds + StartupSeconds() - receiveStartupSeconds; }

std::int64_t ServerTimeTools::ConvertDateTimeToLong_Local(std::int64_t utcSeconds) { return utcSeconds + ZoneOffset(); }

std::int64_t ServerTimeTools::StampToDatetime(std::int64_t stamp, bool milliseconds) {
  return milliseconds ? stamp / 1000 : stamp;
}

bool ServerTimeTools::CheckPassTime(std::int64_t start, int seconds) {
  // start must be on the local scale, as the current time is. The comparison is strict: start 100
  // with 10 seconds has passed from 111 on, not at 110.
  return start + seconds < GetCurrentTotalSecond_Long();
}

std::int64_t ServerTimeTools::GetNowZero(int days, int hours, int minutes, int seconds) {
  // Counts from local midnight, so (1, 5, 0, 0) is 05:00 tomorrow. The LL factors make the
  // products 64-bit before they can overflow an int.
  return GetNowZero() + days * 86400LL + hours * 3600LL + minutes * 60LL + seconds;
}

// Division drops the part of the day: 100000 / 86400 * 86400 = 86400. The result is on the scale
// of t, so local seconds give local midnight.
std::int64_t ServerTimeTools::GetZeroToday(std::int64_t t) { return t / 86400 * 86400; }

std::pair<std::string, std::vector<std::string>> ServerTimeTools::FormatToDayParts(int seconds) {
  const int hours = seconds % 86400 / 3600;
  const int minutes = seconds % 86400 % 3600 / 60;
  const int secs = seconds % 60;
  if (seconds < 86401) return {"FormatTime_Hour", {Two(hours), Two(minutes), Two(secs)}};
  // The day form leaves out the seconds: 90061 gives "1", "01", "01", while 3661 takes the hour
  // form with "01", "01", "01".
  return {"FormatTime_Day", {std::to_string(seconds / 86400), Two(hours), Two(minutes)}};
}

std::string ServerTimeTools::FormatToDay(int seconds) {
  auto [key, args] = FormatToDayParts(seconds);
  return Tools::StringTools::Format(Tolvane::LangSource::Get(key), args);
}

std::string ServerTimeTools::SecondToHours(int seconds) {
  const long long s = seconds;
  // Whole days are folded into the hours, so 90061 gives " 25:01:01".
  const long long hours = s / 86400 * 24 + s % 86400 / 3600;
  return " " + Two(hours) + ":" + Two(s % 3600 / 60) + ":" + Two(s % 60);
}

std::string ServerTimeTools::SecondToHours(long long seconds) {
  // Here the hours stay within one day, so 90061 gives " 01:01:01"; the argument's type decides
  // which overload runs.
  return " " + Two(seconds % 86400 / 3600) + ":" + Two(seconds % 3600 / 60) + ":" + Two(seconds % 60);
}

std::string ServerTimeTools::SecondToHoursWithoutSecond(long long seconds) {
  const long long hours = seconds % 86400 / 3600;
  const long long minutes = seconds % 3600 / 60;
  // The hour part is left out when zero: 59 gives "0m", 3725 gives "1h2m". Whole days are not
  // shown.
  if (hours == 0) return std::to_string(minutes) + "m";
  return std::to_string(hours) + "h" + std::to_string(minutes) + "m";
}

}  // namespace CommonGameModule
