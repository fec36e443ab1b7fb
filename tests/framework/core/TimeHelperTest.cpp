/*
 * Compares the time helper's texts, timestamp conversions, notification times and delayed call
 * with exact expected results. Timestamps have their zero at 8:00 on 1 January 1970 in local time,
 * and the notification texts count from the fixture's clock, which is why that test sets it first.
 */
#include "engine/core/FrameLoop.h"
#include "framework/TimeHelper.h"
#include "tests/framework/core/CoreFixture.h"

using namespace GameFramework;

namespace {

class TimeHelperTest : public fwtest::CoreFixture {};

TEST_F(TimeHelperTest, DurationTexts) {
  // Each number is read twice, as seconds for hhmmss and as milliseconds for msecond: 3725 is 1 h
  // 2 min 5 s, or 3.725 s. For -65 each part keeps its own sign, which gives -1 minute and -5
  // seconds.
  struct Case {
    int in;
    std::string hhmmss, msecond;
  } cases[] = {
      {3725, "1:02:05", "3.725"}, {0, "0:00:00", "0.000"},          {360000, "100:00:00", "6:00.000"},
      {5, "0:00:05", "0.005"},    {59999, "16:39:59", "59.999"},   {60000, "16:40:00", "1:00.000"},
      {-65, "0:-1:-5", "0.-65"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(TimeHelper::ToHHMMSS(c.in), c.hhmmss) << c.in;
    EXPECT_EQ(TimeHelper::MSecondToString(c.in), c.msecond) << c.in;
  }
  EXPECT_EQ(TimeHelper::ToMMSS({}), "");
  EXPECT_EQ(TimeHelper::ToMMSS({3, 7}), "03:07");
  // Minutes are neither wrapped at 60 nor cut to two digits; in the next line the missing seconds
  // count as 0.
  EXPECT_EQ(TimeHelper::ToMMSS({125, 7}), "125:07");
  EXPECT_EQ(TimeHelper::ToMMSS({4}), "04:00");

  // 90061 is 86400 + 3600 + 60 + 1, one of each unit. The reference shows the next call's numbers
  // as soon as that call is made, so a caller who needs both results must copy the first.
  auto& first = TimeHelper::ToDDHHMMSSByArray(90061);
  EXPECT_EQ(first, (std::array<int, 4>{1, 1, 1, 1}));
  auto& second = TimeHelper::ToDDHHMMSSByArray(3661);
  EXPECT_EQ(&first, &second);  // one shared result array
  EXPECT_EQ(first, (std::array<int, 4>{0, 1, 1, 1}));
}

TEST_F(TimeHelperTest, TimestampsCountFromEightOClock) {
  EXPECT_EQ(TimeHelper::ToTimestamp(LocalDateTime::FromCivil(1970, 1, 1, 8)), 0);
  EXPECT_EQ(TimeHelper::ToTimestamp(LocalDateTime::FromCivil(1970, 1, 1, 7, 59, 59, 500)), 0);  // toward zero
  // One and a half seconds before the zero point becomes -1, where rounding down would give -2.
  EXPECT_EQ(TimeHelper::ToTimestamp(LocalDateTime::FromCivil(1970, 1, 1, 7, 59, 58, 500)), -1);
  EXPECT_EQ(TimeHelper::ToTimestampLong(LocalDateTime::FromCivil(1970, 1, 1, 8, 0, 1, 250)), 1250);
  EXPECT_EQ(TimeHelper::ToDateTime(0), LocalDateTime::FromCivil(1970, 1, 1, 8));
  // The argument type picks the unit: a 64-bit value is milliseconds, so this is one day, while a
  // plain int such as 2000000000 further down is seconds.
  EXPECT_EQ(TimeHelper::ToDateTime(std::int64_t{86400000}), LocalDateTime::FromCivil(1970, 1, 2, 8));
  const auto t = LocalDateTime::FromCivil(2026, 12, 30, 23, 59, 59, 999);
  EXPECT_EQ(TimeHelper::ToDateTime(TimeHelper::ToTimestampLong(t)), t);
  EXPECT_EQ(TimeHelper::ToDateTimeString(0), "Thursday, January 1, 1970");
  EXPECT_EQ(TimeHelper::ToLongTimeString(0), "Thursday, January 1, 1970 8:00:00 AM");
  EXPECT_EQ(TimeHelper::ToLongTimeString(std::int64_t{16LL * 3600 * 1000 + 5000}), "Friday, January 2, 1970 12:00:05 AM");
  EXPECT_EQ(TimeHelper::ToLongTimeString(4 * 3600 + 61), "Thursday, January 1, 1970 12:01:01 PM");
  EXPECT_EQ(TimeHelper::ToDateTimeString(2000000000), "Wednesday, May 18, 2033");
}

TEST_F(TimeHelperTest, NotificationTexts) {
  SetClock(LocalDateTime::FromCivil(2026, 12, 31, 22, 40, 10));
  EXPECT_EQ(TimeHelper::ToSDKNotificationformat(LocalDateTime::FromCivil(2027, 2, 3, 4, 5, 6)), "2027-02-03 04:05");
  // Negative parts are left out: now + 2 h + 30 s.
  EXPECT_EQ(TimeHelper::ToSDKNotificationData(-1, 2, -1, 30), "2027-01-01 00:40");
  // Half a day is 12 hours, so 22:40 becomes 10:40 on the next day.
  EXPECT_EQ(TimeHelper::ToSDKNotificationData(0.5f, 0, 0, 0), "2027-01-01 10:40");
  // The day is an offset but the hour is a time of day: one day on, at 9:00. The negative day
  // below is ignored and leaves today's date.
  EXPECT_EQ(TimeHelper::ToSDKNotificationFixedData(1, 9, 0, 0), "2027-01-01 09:00");
  EXPECT_EQ(TimeHelper::ToSDKNotificationFixedData(-1, 9, 0, 0), "2026-12-31 09:00");
}

TEST_F(TimeHelperTest, DelayRunsOnScaledGameTime) {
  int ran = 0;
  TimeHelper::Delay(0.1f, [&] { ++ran; });
  auto& loop = engine::FrameLoop::Instance();
  engine::Time::SetTimeScale(0.0f);
  // A full second of frame time, ten times the delay, yet none of it counts.
  for (int i = 0; i < 20; ++i) loop.RunFrame(0.05);
  EXPECT_EQ(ran, 0);  // stands still while the time scale is 0
  engine::Time::SetTimeScale(1.0f);
  loop.RunFrame(0.05);
  EXPECT_EQ(ran, 0);
  // Two frames of 0.05 s may fall just short of 0.1f after rounding, so the check waits for a
  // third.
  loop.RunFrame(0.05);
  loop.RunFrame(0.05);
  EXPECT_EQ(ran, 1);
  loop.RunFrame(0.05);
  EXPECT_EQ(ran, 1);
}

}  // namespace
