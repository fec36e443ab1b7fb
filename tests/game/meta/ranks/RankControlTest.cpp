// The player's rank record: the daily rank drop over days away and a clock set
// back, the score saved as its exact hundredths, the new player's name and the
// stored static competitor names.

#include <gtest/gtest.h>

#include "game/foundation/config/ConfigMgr.h"
#include "game/level/modes/ModeTime.h"
#include "tests/game/meta/rewards/MetaOwnersTest.h"

namespace {

using namespace Tolvane;

// Gives the tests the live rank record to write to and daily draws without chance, so the expected
// ranks can be exact numbers.
class RankControlTest : public meta_test::MetaOwnersTest {
 protected:
  // Every daily draw drops the rank by exactly one.
  void DropsOfOne() {
    // Equal ends leave the draw a single value. The three tables are changed alike, so the result
    // doesn't depend on which of them serves a rank.
    auto one = [](RankSubConfig& r) { r.randValue = {1, 1}; };
    auto& m = ConfigMgr::Instance();
    m.dicRankSub.ForEachMutable(one);
    m.dicRankSubA.ForEachMutable(one);
    m.dicRankSubB.ForEachMutable(one);
  }
  RankData& data() { return *GameFramework::DataManagerPool::Instance().GetModel<RankManager>()->rankData; }
};

TEST_F(RankControlTest, TheDailyCheckDropsOnceForEachDayGoneByUpToTheLimit) {
  DropsOfOne();
  constexpr std::int64_t kHour = 3600LL * 1000;
  struct Case {
    const char* name;
    std::int64_t fromWindowEnd;  // where now lies, from the stored window's end
    int rank, limit;
    bool changes;
    int expected;
  };
  // A clock running ahead counts the whole days gone by and one more for the day begun: 84 hours
  // are three and a half days, so 500 becomes 504. With the limit at 502 the drops stop there, and
  // a rank of 20000 is pulled back to 9999.
  const Case cases[] = {
      {"the same day", -2 * kHour, 500, 9999, false, 500},
      {"the next day", 1 * kHour, 500, 9999, true, 501},
      {"three and a half days late", 84 * kHour, 500, 9999, true, 504},
      {"the limit stops the drops", 84 * kHour, 500, 502, true, 502},
      {"a rank worse than the limit", 30 * kHour, 20000, 9999, true, 9999},
      // 2.5 days before the window's start is 3.5 days from its end: three whole days, no extra one.
      {"a clock set back", -(24 + 60) * kHour - 1000, 500, 9999, true, 503},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ConfigMgr::Instance().newRankSettingConfig->rankDownLimit = c.limit;
    // Rank, limit and day window are written anew for each case, since the check before may have
    // moved them.
    ranks().SetCurPlayerRank(c.rank);
    const auto day = GameFramework::LocalDateTime::FromCivil(2026, 12, 31);
    data().getDayLimitTimeSpam_Min = ModeTime::DayStart(day);
    data().getDayLimitTimeSpam_Max = ModeTime::DayEnd(day);
    nowMs = GameFramework::LocalDateTime::FromCivil(2026, 12, 31, 23, 59, 59).ms + c.fromWindowEnd;
    EXPECT_EQ(ranks().CheckOpenEvDayRankRefreshUI(), c.changes);
    EXPECT_EQ(ranks().CurPlayerRank(), c.expected);
    // Whichever way the clock went, the window's start must not lie after its end once the rank
    // has changed.
    if (c.changes) { EXPECT_LE(data().getDayLimitTimeSpam_Min, ranks().GetDayLimitTimeSpam_Max()); }
    // Back to the day the window was built on.
    nowMs = GameFramework::LocalDateTime::FromCivil(2026, 12, 31, 10, 0, 0).ms;
  }
}

TEST_F(RankControlTest, TheScoreIsSavedAsItsExactHundredthsAndReadBack) {
  // 123457 + 1 = 123458 points are kept as 12345800 hundredths. Had the -40 counted, the sum would
  // be 123418.
  ranks().AddPlayerScore(123457);
  ranks().AddPlayerScore(-40);  // nothing
  ranks().AddPlayerScore(1);
  ranks().OnSave();
  // The number is saved as a quoted string, which keeps its digits exact whatever its size.
  EXPECT_NE(ReadSaved("RankManager").find("\"curPlayerScore\":\"12345800\""), std::string::npos)
      << ReadSaved("RankManager");
  RestartOwners();
  EXPECT_EQ(ranks().CurPlayerScore(), GameFramework::BigInteger(12345800));
  EXPECT_EQ(SkinServices()->CurPlayerScore(), 123458) << "the face counts whole points";
}

TEST_F(RankControlTest, ANewPlayerIsNamedWithItsDigitCountHeldToOneToNine) {
  struct Case {
    int asked, digits;
  };
  for (const Case c : {Case{6, 6}, Case{1, 1}, Case{0, 1}, Case{-3, 1}, Case{9, 9}, Case{12, 9}}) {
    const std::string name = RankControl::NewPlayerName("P", c.asked);
    // Stops here on a wrong length, because the lines below index into the name. Asking for 0 or
    // -3 digits gives one digit, asking for 12 gives nine.
    ASSERT_EQ(name.size(), 1u + c.digits) << c.asked << ": " << name;
    EXPECT_EQ(name[0], 'P');
    EXPECT_NE(name[1], '0') << "no leading zero";
  }
  EXPECT_FALSE(ranks().PlayerName().empty()) << "the first start names the player";
  EXPECT_EQ(SkinServices()->RankPlayerName(), ranks().PlayerName());
}

TEST_F(RankControlTest, TheDevicesCountryNamesTheFlagOfTheFirstRowListingIt) {
  // XX and the empty code both end at the fallback flag country_com.
  const std::pair<const char*, const char*> cases[] = {
      {"CN", "flag_cn"}, {"HK", "flag_tw"}, {"GB", "flag_gb"}, {"XX", "country_com"}, {"", "country_com"}};
  for (const auto& [code, flag] : cases) EXPECT_EQ(RankControl::FlagForCountry(code), flag) << code;
}

TEST_F(RankControlTest, StoredStaticNamesReadMissingFieldsAsEmptyAndDropNamelessOnes) {
  // The fields are name, head picture and head frame. The last two entries have no name and are
  // dropped, which leaves three of five.
  std::vector<std::string> stored = {"Ann;head_3;head_frame_2", "Bo;head_1", "Cy", ";head_4;head_frame_1", ""};
  StaticRankInfoParser parser(&stored);
  parser.ReadDataInfos();
  ASSERT_EQ(parser.dataList.size(), 3u);
  EXPECT_EQ(parser.dataList[0].headFrameImgName, "head_frame_2");
  EXPECT_EQ(parser.dataList[1].headImgName, "head_1");
  EXPECT_EQ(parser.dataList[1].headFrameImgName, "");
  EXPECT_EQ(parser.dataList[2].name, "Cy");
  // Writes back into the vector the parser was given. Each entry gets its two separators again, so
  // "Cy" returns as "Cy;;", and the nameless ones are gone from the store too.
  parser.SaveDataInfos();
  EXPECT_EQ(stored, (std::vector<std::string>{"Ann;head_3;head_frame_2", "Bo;head_1;", "Cy;;"}));
}

TEST_F(RankControlTest, AFirstStartBeginsAtTheInitialRankAndADamagedRecordIsKeptAside) {
  EXPECT_EQ(ranks().CurPlayerRank(), ConfigMgr::Instance().PlayerInitRank());
  EXPECT_FALSE(ranks().CheckOpenEvDayRankRefreshUI()) << "the same day changes nothing";
  GameFramework::DataManagerPool::Instance().SaveData();
  // Written after SaveData, so that the restart reads this cut-off text and not the good record.
  WriteSaved("RankManager", "[1,2");
  RestartOwners(false);
  EXPECT_EQ(ranks().CurPlayerRank(), ConfigMgr::Instance().PlayerInitRank());
  // The damaged copy is looked for after a new save, which must not have cost the old text.
  ranks().OnSave();
  EXPECT_TRUE(std::filesystem::exists(SaveFile("RankManager") + ".damaged"));
}

}  // namespace
