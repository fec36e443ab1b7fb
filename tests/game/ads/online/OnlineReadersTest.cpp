// Online parameter readers: the fetch order, the value cut, integer fields,
// the gap schedule and every reader's handling of bad values.

#include <gtest/gtest.h>

#include "game/ads/online/ADOnlineConfig.h"
#include "game/ads/online/FeatureOnlineConfigs.h"
#include "game/ads/online/QyxGamingInsertControl.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace {

using namespace ads_test;

// Sets a parameter's value on the fake game, either as an SDK answer or as a default row chosen by
// its numeric id, lets OnLineConfigFactory build the typed record, and checks its fields. Tests of
// level schedules then move the game's highest level and ask the record to update itself. Many
// also match the exact log text, so rewording a message in a reader breaks them.
class Online : public AdsTest {};

// The two sources differ in the third field, 8 in the override and 1 in the SDK value, so reading
// 8 shows which of them was used.
TEST_F(Online, AnOverrideWinsAndTheSdkIsNotAsked) {
  game->isOpenOnline = 1;
  game->sdkValues["ADOnlineConfig"] = "0_0_1_1_1_1_1";
  auto d = OnLineConfigFactory::GetOnLineConfigData<ADOnlineConfig>();
  EXPECT_TRUE(game->sdkAsked.empty());
  EXPECT_EQ(d->key, "ADOnlineConfig");
  EXPECT_EQ(d->evaluateShowLevel, 8);  // 1_1_8_4_2_5_6
}

// The value is in milliseconds, so 1500 becomes 1.5 seconds. The list of asked keys also shows
// that the SDK was queried exactly once.
TEST_F(Online, TheSdkValueComesBeforeTheDefault) {
  game->sdkValues["InsertADOnlineConfig"] = "1500";
  auto d = OnLineConfigFactory::GetOnLineConfigData<InsertADOnlineConfig>();
  EXPECT_TRUE(d->isOpen);
  EXPECT_FLOAT_EQ(d->showInsertT, 1.5f);
  EXPECT_EQ(game->sdkAsked, std::vector<std::string>{"InsertADOnlineConfig"});
}

TEST_F(Online, WithoutSdkValueTheDefaultIsLoggedBeforeTheResult) {
  auto d = OnLineConfigFactory::GetOnLineConfigData<InsertADOnlineConfig>();
  EXPECT_FLOAT_EQ(d->showInsertT, 60.0f);
  const int def = LineOf("读取默认参数配置——key:InsertADOnlineConfig&value:60000");
  const int cur = LineOf("当前参数配置——key:InsertADOnlineConfig&value:60000");
  // Without this check a missing default line could go unnoticed, because the comparison below
  // would hold for a negative index.
  ASSERT_GE(def, 0);
  EXPECT_GT(cur, def);
}

TEST_F(Online, AMissingRowReadsAsNoValue) {
  // Row 1001 is the one behind InsertADOnlineConfig. With neither row nor SDK value the factory
  // still returns a record, closed and with an empty key, so callers can read it without a null
  // test.
  game->rows.erase(1001);
  auto d = OnLineConfigFactory::GetOnLineConfigData<InsertADOnlineConfig>();
  EXPECT_FALSE(d->isOpen);
  EXPECT_EQ(d->key, "");
  EXPECT_TRUE(Logged("InsertADOnlineConfig——未读取在线参数配置"));
}

// Fields are identified by position and some readers check their count. Were the empty field
// dropped, "1__2" would have two fields and the 2 would slide into second place.
TEST_F(Online, CuttingKeepsEmptyFields) {
  EXPECT_EQ(OnlineText::Split("1__2", '_'), (std::vector<std::string>{"1", "", "2"}));
  EXPECT_EQ(OnlineText::Split("1_2_", '_'), (std::vector<std::string>{"1", "2", ""}));
}

// The whole text must be one number: blanks around it and a single sign are accepted, a fraction,
// a trailing letter or a double sign is not. 2147483648 is one above the largest int and gives no
// value, while the smallest int still parses. That one is written as -2147483647 - 1 because
// 2147483648 alone is not an int literal.
TEST_F(Online, IntegerFieldsParseTheStandardWay) {
  struct Case {
    const char* text;
    std::optional<int> want;
  } cases[] = {{"12", 12},       {" -3 ", -3},   {"+7", 7},        {"", std::nullopt},
               {"1.5", std::nullopt}, {"1a", std::nullopt}, {"2147483648", std::nullopt},
               {"-2147483648", -2147483647 - 1}, {"+-1", std::nullopt}, {"--1", std::nullopt}, {" ", std::nullopt}};
  for (auto& c : cases) EXPECT_EQ(OnlineText::ParseInt(c.text), c.want) << c.text;
}

// The last entry of the stack applies first. Below level 20 the gap is 3, from 20 it is 2, and
// from 30 nothing is left and it is 0. Passed entries are gone for good, which is why going back
// to level 5 still gives 0. The starting 99 shows that the first update writes the gap.
TEST_F(Online, TheGapScheduleFollowsTheHighestLevelAndOnlyShrinks) {
  OnLineConfigDataBase d;
  std::optional<GapStack> gaps = GapStack{{30, 2}, {20, 3}};
  int gap = 99;
  struct Step {
    int level, want;
  } steps[] = {{10, 3}, {20, 2}, {30, 0}, {40, 0}, {5, 0}};
  for (auto& s : steps) {
    game->maxLevel = s.level;
    d.UpdateShowInsertADGap(gaps, gap);
    EXPECT_EQ(gap, s.want) << s.level;
  }
  // No schedule and an empty schedule differ: without one the gap keeps its 7, while an empty one
  // sets it to 0.
  std::optional<GapStack> none;
  gap = 7;
  d.UpdateShowInsertADGap(none, gap);
  EXPECT_EQ(gap, 7);
  std::optional<GapStack> empty = GapStack{};
  d.UpdateShowInsertADGap(empty, gap);
  EXPECT_EQ(gap, 0);
}

// --- general interstitial parameter ---

std::unique_ptr<ADOnlineConfigData> ReadAd(FakeGame& g, const std::string& value) {
  // Row 1002 holds seven fields in this order: switch, restart switch, evaluation level, first
  // interstitial level, the level ending the gap of three, the level ending the gap of two, and
  // the banner level.
  g.SetDefault(1002, value);
  return OnLineConfigFactory::GetOnLineConfigData<ADOnlineConfig>();
}

// This reader tolerates a bad field. The fifth, "x", leaves startShowInsertGap3 at its default of
// 18 and is logged by its position counted from 1, while the fields after it are still read. The
// tube-count and guide readers close instead.
TEST_F(Online, AMalformedFieldKeepsItsDefaultAndTheRestApply) {
  auto d = ReadAd(*game, "1_0_9_7_x_30_2");
  EXPECT_TRUE(Logged("ADOnlineConfig——通用插屏配置参数格式错误:第5个参数信息格式错误"));
  EXPECT_EQ(d->startShowInsertGap3, 18);
  EXPECT_FALSE(d->isOpenRestartInsertAD);
  EXPECT_EQ(d->evaluateShowLevel, 9);
  EXPECT_EQ(d->insertADShowLevel, 7);
  EXPECT_EQ(d->startShowInsertGap2, 30);
  EXPECT_EQ(d->bannerShowLevel, 2);
}

// Six fields, eight fields and an empty value are turned down as a whole. insertADShowLevel stays
// 0 although the two longer values carry a 5 in that place, so no part of them is applied.
TEST_F(Online, AWrongFieldCountLeavesTheRecordClosedWithoutSchedule) {
  for (const char* v : {"1_1_4_5_18_26", "1_1_4_5_18_26_5_9", ""}) {
    auto d = ReadAd(*game, v);
    EXPECT_FALSE(d->isOpen) << v;
    EXPECT_FALSE(d->showInsertGaps.has_value()) << v;
    EXPECT_EQ(d->insertADShowLevel, 0) << v;
  }
  EXPECT_TRUE(Logged("ADOnlineConfig——未读取在线参数配置"));
}

// The switch does not stop the parsing: 2 closes the record, yet the schedule and the banner level
// are filled in.
TEST_F(Online, ASwitchOtherThanOneClosesButStillReads) {
  auto d = ReadAd(*game, "2_1_4_5_18_26_5");
  EXPECT_FALSE(d->isOpen);
  EXPECT_TRUE(d->showInsertGaps.has_value());
  EXPECT_EQ(d->bannerShowLevel, 5);
}

// Each gap stays tied to its own bound, and the lower bound comes first. For 18 and 26 the gap is
// 3 up to level 17, 2 up to 25, then 0. With the bounds swapped to 26 and 18 it is 2 first and 3
// afterwards. With both at 20 the gap of three is passed in the same update as the gap of two and
// does not show.
TEST_F(Online, TheSettleScheduleTakesTheLowerBoundFirst) {
  struct Case {
    const char* value;
    std::vector<std::pair<int, int>> levelGap;
  } cases[] = {
      {"1_1_4_5_18_26_5", {{17, 3}, {18, 2}, {25, 2}, {26, 0}}},
      {"1_1_4_5_26_18_5", {{17, 2}, {18, 3}, {25, 3}, {26, 0}}},
      {"1_1_4_5_20_20_5", {{19, 2}, {20, 0}}},
  };
  for (auto& c : cases) {
    auto d = ReadAd(*game, c.value);
    // Levels must rise within a case, because an update uses up the steps it passes. Each case
    // therefore also starts from a newly read record.
    for (auto [level, gap] : c.levelGap) {
      game->maxLevel = level;
      d->UpdateShowInsertADGap();
      EXPECT_EQ(d->showInsertGap, gap) << c.value << " level " << level;
    }
  }
}

// The schedule's steps are logged in the order they apply, whichever bound is lower.
TEST_F(Online, TheSchedulesLogTheirStepsInTheOrderTheyApply) {
  // The reader's name leads each line, so the expected texts below differ only in levels and
  // counts.
  const std::string ad = "ADOnlineConfig——第", qyx = "QyxGamingInsertControl——第";
  // The id selects both the row to write and, further down, the reader that parses it. The
  // expected texts must appear as neighbouring log lines in the given order. Swapped bounds take
  // their counts along: 20 and 10 with 6 and 8 log 8 steps up to level 10, then 6 up to level 20.
  // Equal bounds still log the empty step from 20 to 20.
  struct Case {
    int id;
    const char* value;
    std::vector<std::string> want;
  } cases[] = {
      {1002, "1_1_4_5_18_26_5",
       {ad + "5关-第18关每三关显示一次结算插屏", ad + "18关-第26关每两关关显示一次结算插屏", ad + "26关以后每关正常显示结算插屏"}},
      {1002, "1_1_4_5_26_18_5",
       {ad + "5关-第18关每两关显示一次结算插屏", ad + "18关-第26关每三关关显示一次结算插屏", ad + "26关以后每关正常显示结算插屏"}},
      {1003, "1_3_5_20_30",
       {qyx + "5关-第20关每三关显示一次定时插屏", qyx + "20关-第30关每两关关显示一次定时插屏", qyx + "30关以后每关正常显示定时插屏"}},
      {1003, "1_3_5_20_20",
       {qyx + "5关-第20关每两关显示一次定时插屏", qyx + "20关-第20关每三关关显示一次定时插屏", qyx + "20关以后每关正常显示定时插屏"}},
      {1004, "1_3_2_10_20_6_8_12",
       {qyx + "2关-第10关每6步显示一次定时插屏", qyx + "10关-第20关每8步显示一次定时插屏", qyx + "20关以后每12步显示定时插屏"}},
      {1004, "1_3_2_20_10_6_8_12",
       {qyx + "2关-第10关每8步显示一次定时插屏", qyx + "10关-第20关每6步显示一次定时插屏", qyx + "20关以后每12步显示定时插屏"}},
  };
  for (auto& c : cases) {
    // Cases share some of their lines, so the search below must not find one logged by an earlier
    // case.
    lines.clear();
    game->SetDefault(c.id, c.value);
    // The record is dropped on purpose; reading it is what writes the schedule lines.
    if (c.id == 1002) OnLineConfigFactory::GetOnLineConfigData<ADOnlineConfig>();
    if (c.id == 1003) OnLineConfigFactory::GetOnLineConfigData<QyxGamingInsertControl>();
    if (c.id == 1004) OnLineConfigFactory::GetOnLineConfigData<QyxTimingInsertControl>();
    const int first = LineOf(c.want[0]);
    ASSERT_GE(first, 0) << c.value;
    // Makes sure enough lines follow the first match before the loop indexes them.
    ASSERT_LE(static_cast<std::size_t>(first) + c.want.size(), lines.size()) << c.value;
    for (std::size_t k = 0; k < c.want.size(); ++k)
      EXPECT_NE(lines[static_cast<std::size_t>(first) + k].find(c.want[k]), std::string::npos) << c.value << " line " << k;
  }
}

// Zero is a valid interval and leaves the record open, while a negative number, two fields or
// plain text close it with 0 seconds.
TEST_F(Online, TheTimedIntervalIsInMilliseconds) {
  struct Case {
    const char* value;
    bool open;
    float seconds;
  } cases[] = {{"0", true, 0}, {"1500", true, 1.5f}, {"-1", false, 0}, {"1_2", false, 0}, {"x", false, 0}};
  for (auto& c : cases) {
    game->SetDefault(1001, c.value);
    auto d = OnLineConfigFactory::GetOnLineConfigData<InsertADOnlineConfig>();
    EXPECT_EQ(d->isOpen, c.open) << c.value;
    EXPECT_FLOAT_EQ(d->showInsertT, c.seconds) << c.value;
  }
  // These look at the log of the whole loop, so it is enough that one of the values produced each
  // message.
  EXPECT_TRUE(Logged("InsertADOnlineConfig——配置错误，不显示定时插屏"));
  EXPECT_TRUE(Logged("InsertADOnlineConfig——显示定时插屏：1500:1.5"));
  // A whole number is printed without decimals, the form in which intervals appear in the log.
  EXPECT_EQ(OnlineText::Float(60.0f), "60");
}

// --- in-level schedules ---

TEST_F(Online, TheTubeCountScheduleGapsByHighestLevel) {
  struct Case {
    const char* value;
    std::vector<std::pair<int, int>> levelGap;
  } cases[] = {
      {"1_3_5_20_30", {{19, 3}, {20, 2}, {29, 2}, {30, 0}}},
      {"1_3_5_30_20", {{19, 2}, {20, 3}, {29, 3}, {30, 0}}},
      {"1_3_5_20_20", {{19, 2}, {20, 0}}},
  };
  for (auto& c : cases) {
    game->SetDefault(1003, c.value);
    auto d = OnLineConfigFactory::GetOnLineConfigData<QyxGamingInsertControl>();
    EXPECT_TRUE(d->isOpen);
    EXPECT_EQ(d->needInlvComCupNum, 3);
    for (auto [level, gap] : c.levelGap) {
      game->maxLevel = level;
      d->UpdateShowInsertADGap();
      EXPECT_EQ(d->showInsertGap, gap) << c.value << " level " << level;
    }
  }
}

// A closed switch and a bad field have different effects. With switch 0 the remaining fields are
// read and the schedule exists. With "x" in third place nothing is kept, not even the 3 that stood
// before it, and there is no schedule.
TEST_F(Online, TheTubeCountRecordClosesOnBadValues) {
  game->SetDefault(1003, "0_3_5_20_30");
  auto closed = OnLineConfigFactory::GetOnLineConfigData<QyxGamingInsertControl>();
  EXPECT_FALSE(closed->isOpen);
  EXPECT_TRUE(closed->showInsertGaps.has_value());
  EXPECT_EQ(closed->startShowInsert, 5);

  game->SetDefault(1003, "1_3_x_20_30");
  auto bad = OnLineConfigFactory::GetOnLineConfigData<QyxGamingInsertControl>();
  EXPECT_TRUE(Logged("QyxGamingInsertControl——配置参数格式错误:第3个参数信息格式错误"));
  EXPECT_FALSE(bad->isOpen);
  EXPECT_EQ(bad->needInlvComCupNum, 0);
  EXPECT_FALSE(bad->showInsertGaps.has_value());

  game->SetDefault(1003, "1_3_5_20");
  EXPECT_FALSE(OnLineConfigFactory::GetOnLineConfigData<QyxGamingInsertControl>()->isOpen);
  EXPECT_TRUE(Logged("QyxGamingInsertControl——未读取在线参数配置,不显示按完成试管数定时插屏"));
}

// The bounds 10 and 20 split the levels into three ranges with 6, 8 and 12 pours. A bound belongs
// to the range it opens, so level 10 already takes 8 and level 20 takes 12, which then holds for
// the levels beyond.
TEST_F(Online, ThePourCountFollowsItsStepsAndTheLastOneBeyond) {
  game->SetDefault(1004, "1_3_2_10_20_6_8_12");
  auto d = OnLineConfigFactory::GetOnLineConfigData<QyxTimingInsertControl>();
  ASSERT_TRUE(d->isOpen);
  for (auto [level, steps] : std::vector<std::pair<int, int>>{{1, 6}, {9, 6}, {10, 8}, {19, 8}, {20, 12}, {50, 12}}) {
    game->maxLevel = level;
    d->UpdateShowInsertADGap();
    EXPECT_EQ(d->needInlvStepNum, steps) << level;
  }
  game->maxLevel = 5;
  // The value's second field is 3, and a step count of 3 is still refused while 4 is accepted.
  game->step = 3;
  EXPECT_FALSE(d->IsCanShowInsert());
  game->step = 4;
  EXPECT_TRUE(d->IsCanShowInsert());
}

// Level 1 would take the first count, but that is 0, so the last count, 12, is used instead. A
// ninth field closes the record.
TEST_F(Online, APourCountOfZeroTakesTheLastCount) {
  game->SetDefault(1004, "1_3_2_10_20_0_8_12");
  auto d = OnLineConfigFactory::GetOnLineConfigData<QyxTimingInsertControl>();
  game->maxLevel = 1;
  d->UpdateShowInsertADGap();
  EXPECT_EQ(d->needInlvStepNum, 12);
  game->SetDefault(1004, "1_3_2_10_20_6_8_12_1");
  EXPECT_FALSE(OnLineConfigFactory::GetOnLineConfigData<QyxTimingInsertControl>()->isOpen);
}

// The second field is the number of tubes to finish first: 4 are too few and 5 are enough.
// Changing the endless type to 1 refuses the ad even with enough tubes.
TEST_F(Online, TheEndlessRecordNeedsTheNoLimitRunAndItsFirstTubes) {
  game->SetDefault(1005, "1_5_10");
  auto d = OnLineConfigFactory::GetOnLineConfigData<QyxEndlessInsertControl>();
  EXPECT_TRUE(d->isOpen);
  EXPECT_EQ(d->perInsertCon, 10);
  game->endlessCups = 4;
  EXPECT_FALSE(d->isCanShowInsert());
  game->endlessCups = 5;
  EXPECT_TRUE(d->isCanShowInsert());
  game->endlessType = 1;
  EXPECT_FALSE(d->isCanShowInsert());
  game->SetDefault(1005, "1_x_10");
  EXPECT_FALSE(OnLineConfigFactory::GetOnLineConfigData<QyxEndlessInsertControl>()->isOpen);
  EXPECT_TRUE(Logged("QyxEndlessInsertControl——插屏配置参数格式错误:第2个参数信息格式错误"));
}

// --- feature parameters ---

TEST_F(Online, ThePourSpeedFollowsTheThresholds) {
  // Three thresholds enclose two speeds: 120 from level 0 and 150 from level 50. Levels at or past
  // the last threshold, such as 100 and 500, keep the last speed.
  game->SetDefault(1012, "0/50/100_120/150");
  auto d = OnLineConfigFactory::GetOnLineConfigData<QyxFixPushSpeedConfig>();
  ASSERT_TRUE(d->isOpen);
  for (auto [level, speed] : std::vector<std::pair<int, int>>{{30, 120}, {70, 150}, {100, 150}, {500, 150}}) {
    game->maxLevel = level;
    d->CheckCurFixPushSp();
    EXPECT_EQ(d->curFixPushSp, speed) << level;
  }
  game->SetDefault(1012, "10/50_120/150");
  auto base = OnLineConfigFactory::GetOnLineConfigData<QyxFixPushSpeedConfig>();
  // Level 5 lies below the first threshold of 10, so no range applies and the base speed is used.
  game->maxLevel = 5;
  base->CheckCurFixPushSp();
  EXPECT_EQ(base->curFixPushSp, 120);  // the base ratio 1.2 in hundredths
  base->isOpen = false;
  // The 7 is a marker that no range or base would give; finding it unchanged shows that a closed
  // record does not touch its speed.
  base->curFixPushSp = 7;
  base->CheckCurFixPushSp();
  EXPECT_EQ(base->curFixPushSp, 7);
}

// Each date needs year, month and day. "2027/1" has two parts, which closes the record and logs
// the faulty date. The region is checked as well: country code 102 closes a period whose dates are
// well formed.
TEST_F(Online, TheNewYearPeriodNeedsThreePartsAndItsRegion) {
  DragonActivityTime ok("2027/1/20_2027/2/20");
  auto* d = static_cast<DragonActivityTimeData*>(ok.ReadConfig());
  EXPECT_TRUE(d->isOpen);
  // The parts are stored in written order, so index 1 is the month.
  EXPECT_EQ((*d->endData)[1], 2);

  DragonActivityTime shortDate("2027/1_2027/2/20");
  EXPECT_FALSE(shortDate.ReadConfig()->isOpen);
  EXPECT_TRUE(Logged("DragonActivityTime——参数读取错误:2027/1:2027"));

  game->countryCode = 102;
  DragonActivityTime region("2027/1/20_2027/2/20");
  EXPECT_FALSE(region.ReadConfig()->isOpen);
  EXPECT_TRUE(Logged("不开启龙年新春活动！！！"));
}

// Reading stops at the first bad field and keeps nothing, so unlockLv is 0 although the second
// field holds 10.
TEST_F(Online, TheGuideClosesAtItsFirstBadField) {
  game->prefs = {{"MainGamName_qv", "Tolvane"}, {"IsOpenH5Ctrl", "1"}};
  game->SetDefault(1006, "1_10_x_5");
  auto d = OnLineConfigFactory::GetOnLineConfigData<QyxEnterH5SwiftControl>();
  EXPECT_FALSE(d->isOpen);
  EXPECT_EQ(d->unlockLv, 0);
  EXPECT_TRUE(Logged("QyxEnterH5SwiftControl——配置参数格式错误:第3个参数信息格式错误"));

  game->android = false;
  // The read above ran as Android and may have asked the SDK, so the list is emptied before
  // checking that another platform does not ask.
  game->sdkAsked.clear();
  OnLineConfigFactory::GetOnLineConfigData<QyxEnterH5SwiftControl>();
  EXPECT_TRUE(game->sdkAsked.empty());
}

// The value stands for the level-table variant. Text that is not a number gives 0 instead of an
// empty answer.
TEST_F(Online, TheLevelListReadsOneNumberOrZero) {
  for (auto [value, want] : std::vector<std::pair<std::string, int>>{{"2", 2}, {"7", 7}, {"x", 0}}) {
    game->SetDefault(1010, value);
    EXPECT_EQ(OnLineConfigFactory::GetOnLineConfigData<QyxLevelListControl>()->levelTypeIndex, want) << value;
  }
}

// A link may contain the character that separates fields elsewhere, so it is taken whole. Off
// Android there is no link even though the row still holds one.
TEST_F(Online, AHostedGameLinkKeepsItsUnderscores) {
  game->SetDefault(1007, "https://h5.example/a_b");
  EXPECT_EQ(OnLineConfigFactory::GetOnLineConfigData<QyxEnterH5GameURL>()->h5GameUrl.value_or(""),
            "https://h5.example/a_b");
  game->android = false;
  EXPECT_FALSE(OnLineConfigFactory::GetOnLineConfigData<QyxEnterH5GameURL>()->h5GameUrl.has_value());
}

}  // namespace
