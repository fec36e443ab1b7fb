/*
 * Checks duration texts, day boundaries and the server-synchronised clock with time fully under
 * the test's control. The fixture replaces the device time, zone offset and uptime sources with
 * its own values, so time moves only when a test changes them. Clock tests call OnInit, drive Tick
 * by hand and deliver server answers as ReceiveServerTime messages. The tools are reached through
 * static members, so state is shared between tests and the process is reset on both sides of each
 * one.
 */
#include <gtest/gtest.h>

#include "engine/host/Engine.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "net/servertime/ServerTimeExtention.h"
#include "net/servertime/ServerTimeTools.h"
#include "tests/support/ProcessReset.h"

namespace {

using CommonGameModule::ServerTimeTools;
using GameFramework::GlobalEventType;
using GameFramework::MsgDispatcher;

class ServerTimeToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Resetting comes first so that it cannot undo the engine start or the hooks set below.
    testsupport::ResetProcess();
    engine::Engine::Init(engine::EngineSettings{});
    // Capturing this makes each call read the field's current value, so changing a field moves the
    // clock. The hooks must not be called once the fixture is gone.
    ServerTimeTools::DeviceUtcSeconds = [this] { return deviceUtc; };
    ServerTimeTools::DeviceZoneOffsetSeconds = [] { return 8 * 3600; };
    ServerTimeTools::RealSecondsSinceStartup = [this] { return uptime; };
  }
  void TearDown() override { testsupport::ResetProcess(); }
  std::int64_t deviceUtc = 1'767'225'600;  // 2026-01-01 00:00:00 UTC
  double uptime = 100;
};

TEST_F(ServerTimeToolsTest, DurationTexts) {
  struct Case {
    long long seconds;
    std::string intHours, longHours, withoutSecond;
  };
  // 90061 s is 25 h 1 min 1 s: the int overload keeps 25 hours, while the long long overload drops
  // the whole day and shows 01. The short form drops days too, and leaves out the hours when they
  // are zero.
  const std::vector<Case> cases = {
      {90061, " 25:01:01", " 01:01:01", "1h1m"},
      {3599, " 00:59:59", " 00:59:59", "59m"},
      {3600, " 01:00:00", " 01:00:00", "1h0m"},
      {90000, " 25:00:00", " 01:00:00", "1h0m"},
      {0, " 00:00:00", " 00:00:00", "0m"},
  };
  for (const auto& c : cases) {
    // The cast picks the int overload; the next check passes the long long as it is.
    EXPECT_EQ(ServerTimeTools::SecondToHours(static_cast<int>(c.seconds)), c.intHours) << c.seconds;
    EXPECT_EQ(ServerTimeTools::SecondToHours(c.seconds), c.longHours) << c.seconds;
    EXPECT_EQ(ServerTimeTools::SecondToHoursWithoutSecond(c.seconds), c.withoutSecond) << c.seconds;
  }
}

TEST_F(ServerTimeToolsTest, FormatToDaySplitsAtOneDayAndOneSecond) {
  using Parts = std::pair<std::string, std::vector<std::string>>;
  EXPECT_EQ(ServerTimeTools::FormatToDayParts(59), (Parts{"FormatTime_Hour", {"00", "00", "59"}}));
  EXPECT_EQ(ServerTimeTools::FormatToDayParts(86400), (Parts{"FormatTime_Hour", {"00", "00", "00"}}));
  // The day form holds days, hours and minutes, so the one second past 86400 selects the form but
  // is not shown. 90000 adds a full hour and gives 1, 01, 00.
  EXPECT_EQ(ServerTimeTools::FormatToDayParts(86401), (Parts{"FormatTime_Day", {"1", "00", "00"}}));
  EXPECT_EQ(ServerTimeTools::FormatToDayParts(90000), (Parts{"FormatTime_Day", {"1", "01", "00"}}));
}

TEST_F(ServerTimeToolsTest, DayBoundaries) {
  // Times round down to a multiple of 86400, so the last second of a day still belongs to that
  // day's start.
  EXPECT_EQ(ServerTimeTools::GetZeroToday(0), 0);
  EXPECT_EQ(ServerTimeTools::GetZeroToday(86399), 0);
  EXPECT_EQ(ServerTimeTools::GetZeroToday(86400), 86400);
  ServerTimeTools::SwitchUseLocalTime(true);
  const std::int64_t localNow = deviceUtc + 8 * 3600;
  EXPECT_EQ(ServerTimeTools::GetCurrentTotalSecond_Long(), localNow);
  // The comparison is strict: a time equal to now has not passed, one second earlier has.
  EXPECT_FALSE(ServerTimeTools::CheckPassTime(localNow, 0));
  EXPECT_TRUE(ServerTimeTools::CheckPassTime(localNow - 1, 0));
  // Integer division cuts now back to midnight, then one day and 2 h 3 min 4 s (7200 + 180 + 4 =
  // 7384) are added.
  EXPECT_EQ(ServerTimeTools::GetNowZero(1, 2, 3, 4), localNow / 86400 * 86400 + 86400 + 7384);
  // A date's two time stamps: the local one carries the zone offset, the UTC one does not.
  EXPECT_EQ(CommonGameModule::ServerTimeExtention::ToTimestampLong_Local(deviceUtc), localNow);
  EXPECT_EQ(CommonGameModule::ServerTimeExtention::ToTimestampLong_UTC(deviceUtc), deviceUtc);
}

TEST_F(ServerTimeToolsTest, TheClockStartsAtTheDeviceTimeAndFollowsTheServer) {
  auto& clock = ServerTimeTools::Instance();
  clock.OnInit();
  // Before any answer: the device's time, never 1970, also after the first tick.
  EXPECT_EQ(ServerTimeTools::GetUTCNow(), deviceUtc);
  clock.Tick(0.016f);
  EXPECT_EQ(ServerTimeTools::GetUTCNow(), deviceUtc);
  EXPECT_FALSE(ServerTimeTools::CanRequestTime());  // the first tick asked the server
  // The payload is in milliseconds and passed as long long; the 123 ms are dropped when read as
  // seconds.
  MsgDispatcher::SendMessage(GlobalEventType::ReceiveServerTime, {static_cast<long long>(2'000'000'000'123)});
  EXPECT_EQ(ServerTimeTools::GetUTCNow(), 2'000'000'000);
  // Uptime moves by 5 s while Tick is given 1 s, and the result rises by 5, so the clock follows
  // uptime and not the tick's delta.
  uptime += 5;
  clock.Tick(1.0f);
  EXPECT_EQ(ServerTimeTools::GetUTCNow(), 2'000'000'005);
  // The device clock, when asked for, ignores the server.
  ServerTimeTools::SwitchUseLocalTime(true);
  EXPECT_EQ(ServerTimeTools::GetUTCNow(), deviceUtc);
  clock.OnDispose();
  EXPECT_EQ(clock.UpdateHandle(), -1);
}

TEST_F(ServerTimeToolsTest, AnUnansweredRequestStopsTheResync) {
  auto& clock = ServerTimeTools::Instance();
  clock.OnInit();
  clock.Tick(0.016f);
  // The loop below proves nothing unless a request is already pending.
  ASSERT_FALSE(ServerTimeTools::CanRequestTime());
  // Minutes pass without an answer: the clock runs on in real time.
  for (int i = 0; i < 180; ++i) {
    // Uptime and tick advance together, one second a round, which gives the 180 s expected
    // afterwards.
    uptime += 1;
    clock.Tick(1.0f);
  }
  EXPECT_FALSE(ServerTimeTools::CanRequestTime());
  EXPECT_EQ(ServerTimeTools::GetUTCNow(), deviceUtc + 180);
  // A message without its time only opens the requests again.
  MsgDispatcher::SendMessage(GlobalEventType::ReceiveServerTime);
  EXPECT_TRUE(ServerTimeTools::CanRequestTime());
  // Uptime has not moved since the loop, so an answer without a time must leave the clock where it
  // was.
  EXPECT_EQ(ServerTimeTools::GetUTCNow(), deviceUtc + 180);
  clock.OnDispose();
}

}  // namespace
