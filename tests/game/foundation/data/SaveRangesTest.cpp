// Numbers of a saved record outside their field's range are brought in one
// field at a time; whatever else the text holds stays as it was.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/foundation/data/SaveRanges.h"

namespace {

using GameFramework::SaveRanges;

// One record's ranges against texts with none, one or two values to bring in. In the third case
// 1e40 drops to 2147483647 and the -1 in the list rises to 0 while the 4 beside it stays, so two
// fixes are reported. A string in a number's place and texts that are no JSON object pass through
// with no fix.
TEST(SaveRangesTest, EachFieldIsBroughtIntoItsRangeAndTheRestStays) {
  const auto& booster = SaveRanges::Table().at("AddCupManager");
  struct Case {
    const char* in;
    const char* out;  // nullptr: unchanged
    size_t fixed;
  };
  const Case cases[] = {
      {R"({"curHaveNum":3,"useAddCupLevels":[1,2]})", nullptr, 0},
      {R"({"curHaveNum":-5,"isUnlock":true})", R"({"curHaveNum":0,"isUnlock":true})", 1},
      {R"({"curHaveNum":1e40,"useAddCupLevels":[4,-1]})", R"({"curHaveNum":2147483647.0,"useAddCupLevels":[4,0]})", 2},
      {R"({"curHaveNum":"many"})", nullptr, 0},  // a wrong kind is its reader's to refuse
      {R"([1,2,3])", nullptr, 0},
      {"not json", nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    // Fresh for each case, so its size counts the fixes of this text alone.
    std::vector<std::string> fixed;
    const std::string out = SaveRanges::Bring(booster, c.in, &fixed);
    EXPECT_EQ(fixed.size(), c.fixed);
    if (!c.out) {
      // Compared as raw text: with nothing to fix, the input must come back byte for byte, which
      // also covers the text that cannot be parsed at all.
      EXPECT_EQ(out, c.in);
    } else {
      // Compared as parsed values, because a rewritten text may differ from the expected one in
      // spacing or key order.
      EXPECT_EQ(nlohmann::json::parse(out), nlohmann::json::parse(c.out));
    }
  }
}

// Across the records: a huge and a negative value each, every other field as saved.
TEST(SaveRangesTest, EveryRecordBringsItsOwnFieldsIn) {
  struct Case {
    const char* key;
    const char* in;
    const char* out;
  };
  // Bounds belong to the field, not to the number's type. The cups list is held to 0..64 per
  // element, so [4,99,-1] becomes [4,64,0]; curMaxLevelIndex stops at 1000000 although an int
  // could hold more; curReportMaxLevelInex starts at 1, so a saved 0 is raised. Within
  // DragonYearActivityManager goldCoinNum -100 becomes 0, yet curBgSkinTryLvGap keeps its -4. When
  // a range changes in the table, the matching row here has to change with it.
  const Case cases[] = {
      {"StickLevelManager", R"({"curSelectLevelIndex":-3,"curMaxLevelIndex":9000000000,"isComGuide":true})",
       R"({"curSelectLevelIndex":0,"curMaxLevelIndex":1000000,"isComGuide":true})"},
      {"EndlessLevelManager", R"({"cups":[4,99,-1],"curCulSavePortCoin":1e300,"curRestartTimes":2})",
       R"({"cups":[4,64,0],"curCulSavePortCoin":1000000.0,"curRestartTimes":2})"},
      {"EndLessTLevelManager", R"({"lastTimeStamp":-1,"curTimeCount":99999999999,"maxComCupNum":7})",
       R"({"lastTimeStamp":0,"curTimeCount":316224000,"maxComCupNum":7})"},
      // The largest stamp means "none yet" and stays; a negative one is brought in.
      {"NewYearLevelManager",
       R"({"getDayLimitTimeSpam_Max":9223372036854775807,"getDayLimitTimeSpam_Min":-5,"loadGetRewardDay":9})",
       R"({"getDayLimitTimeSpam_Max":9223372036854775807,"getDayLimitTimeSpam_Min":0,"loadGetRewardDay":3})"},
      {"OnlineALevelManager", R"({"curLevelIndex":12,"curDairlyState":-1,"exitTimeSpan":1e30})",
       R"({"curLevelIndex":12,"curDairlyState":0,"exitTimeSpan":9223372036854775807.0})"},
      {"NTreasureLevelManager", R"({"haveKeyNum":-2,"curTimeCount":5000000000,"endLevelIndex":40})",
       R"({"haveKeyNum":0,"curTimeCount":2147483647,"endLevelIndex":40})"},
      {"DragonYearActivityManager", R"({"goldCoinNum":-100,"curBgSkinTryLvGap":-4,"afterTryoutCupSkinID":1e12})",
       R"({"goldCoinNum":0,"curBgSkinTryLvGap":-4,"afterTryoutCupSkinID":2147483647.0})"},
      // -1 is a real value here (no level picked); only the int range holds.
      {"EveryChallManager", R"({"curRealLevelIndex":-1,"curComLevelIndex":-9999999999,"alreadyShowLevels":[3]})",
       R"({"curRealLevelIndex":-1,"curComLevelIndex":-2147483648,"alreadyShowLevels":[3]})"},
      {"DiamondSpuzzleManager", R"({"curDiamondNum":-7,"entryAlreadyUnlock":true})",
       R"({"curDiamondNum":0,"entryAlreadyUnlock":true})"},
      {"SpuzzleLevelManager", R"({"curReportMaxLevelInex":0})", R"({"curReportMaxLevelInex":1})"},
      {"TaskManager", R"({"comulGetCoin":-50,"videoPlayTimes":3000000000,"curGetTaskIds":[2,5],"signDay":4})",
       R"({"comulGetCoin":0,"videoPlayTimes":2147483647,"curGetTaskIds":[2,5],"signDay":4})"},
      {"RankManager", R"({"playerCurRank":-3000000000,"getDayLimitTimeSpam_Min":-1,"curPlayerScore":"12"})",
       R"({"playerCurRank":-2147483648,"getDayLimitTimeSpam_Min":0,"curPlayerScore":"12"})"},
      {"CupSkinManager", R"({"curUseSkinId":1e20,"curUnlockSkinIds":[101,-1e20]})",
       R"({"curUseSkinId":2147483647,"curUnlockSkinIds":[101,-2147483648]})"},
      // The advert counters start below 0 on purpose.
      {"ADManager", R"({"lastShowCupInsertADT":-1000,"culLevelNumHaveGS":-1,"culComCupNum":8589934592})",
       R"({"lastShowCupInsertADT":-1000,"culLevelNumHaveGS":-1,"culComCupNum":2147483647})"},
      {"LevelManager", R"({"curMaxLevelIndex":66,"coinNum":-9,"SavePortShakeStartTimeSpan":-4})",
       R"({"curMaxLevelIndex":66,"coinNum":0,"SavePortShakeStartTimeSpan":0})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    std::vector<std::string> fixed;
    const std::string out = SaveRanges::Bring(SaveRanges::Table().at(c.key), c.in, &fixed);
    // Each row holds at least one value out of range, so an empty list would mean the change was
    // made without being reported.
    EXPECT_FALSE(fixed.empty());
    // nlohmann compares integers and floats by value, so 2147483647 and 2147483647.0 count as
    // equal; this check does not settle which of the two forms is written.
    EXPECT_EQ(nlohmann::json::parse(out), nlohmann::json::parse(c.out));
  }
}

}  // namespace
