/*
 * Holds the allowed range of numeric fields in each saved record and clamps a record's text to
 * them. Small helpers build the ranges, shared lists of them are joined for records with common
 * fields, and Table() maps each data key to its list. Bring() parses the text, passes each listed
 * field to BringNumber, and writes the JSON out again only if a number changed. Text it cannot
 * treat as a JSON object comes back untouched, leaving the error to whoever reads the record.
 */
#include "game/foundation/data/SaveRanges.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/JsonDepth.h"

namespace GameFramework {

namespace {
// A double holds every 32-bit int exactly, so a value clamped to this limit still fits an int
// field.
constexpr double kIntMax = std::numeric_limits<int>::max();
// This is 2^53, far below the real int64 limit that kStampMax stands for; use that one where the
// largest int64 must survive.
constexpr double kInt64Max = 9007199254740992.0;  // whole numbers a double holds exactly
constexpr double kIndexMax = 1000000;  // level numbers and counters far beyond any table or run
// Ten years of 366 days, 316224000 seconds, which also fits an int.
constexpr double kSecondsMax = 10.0 * 366 * 86400;
// A 64-bit stamp; the largest one is a real value ("no stamp yet").
constexpr double kStampMax = static_cast<double>(std::numeric_limits<std::int64_t>::max());

std::int64_t ToInteger(double in) {
  if (in >= kStampMax) return std::numeric_limits<std::int64_t>::max();
  if (in <= -kStampMax) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(in);
}

// Brings one number in; true when it changed.
bool BringNumber(nlohmann::json& v, const SaveFieldRange& r) {
  // Text, booleans, null and nested objects or lists are left alone; a wrong type is for the
  // record's own parse to judge.
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  if (std::isfinite(d) && d >= r.min && d <= r.max) return false;
  // NaN needs its own case because it passes through min and max unchanged. It becomes 0, or the
  // minimum where that is above 0, as with curReportMaxLevelInex, which gets 1. Other values go to
  // the nearer bound: with a range of 0 to 1000000, -3 becomes 0 and 2000000 becomes 1000000.
  const double in = std::isnan(d) ? std::max(r.min, 0.0) : std::min(std::max(d, r.min), r.max);
  // A bound is whole: written as an integer, an integer field reads it without
  // a cast out of its range, and a float field reads it all the same.
  if (v.is_number_float() && in != std::floor(in)) v = in;
  else v = ToInteger(in);
  return true;
}

// A booster record: how many the player holds, the levels it was used on.
const std::vector<SaveFieldRange> kBooster = {
    {"curHaveNum", 0, kIntMax}, {"useAddCupLevels", 0, kIntMax}, {"showGuideTime", 0, kIntMax}};

// The mode records: each field as far as its record's own check allows, so a
// field out of range is brought in rather than the whole record started fresh.
SaveFieldRange Index(const char* f) { return {f, 0, kIndexMax}; }
// The largest int64 reads as 2^63 in a double, which equals the maximum here, so the "no stamp
// yet" value passes unchanged. A negative stamp becomes 0.
SaveFieldRange Stamp(const char* f) { return {f, 0, kStampMax}; }
// For lengths of time, not points in time: 400000000 is cut to 316224000.
SaveFieldRange Seconds(const char* f) { return {f, 0, kSecondsMax}; }
SaveFieldRange Count(const char* f) { return {f, 0, kIntMax}; }
// Leaves min and max at the struct's defaults, the full int range. So -1 stays, while 3000000000
// becomes 2147483647 instead of being narrowed to some unrelated int when the record is read.
SaveFieldRange Int(const char* f) { return {f}; }  // negatives are real values here

// Takes the first list by value, so the shared constant passed in is not altered. Bring() applies
// every row in turn, so a field present in both lists would be clamped by both.
std::vector<SaveFieldRange> Join(std::vector<SaveFieldRange> a, const std::vector<SaveFieldRange>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// These lists are built from top to bottom at start-up; a list that joins another has to stand
// below it, as kRace does below kActivity.
const std::vector<SaveFieldRange> kActivity = {Index("startLevelIndex"), Index("endLevelIndex")};
// The state field has a narrow range of its own: a saved 7 becomes 2 and a saved -1 becomes 0.
const std::vector<SaveFieldRange> kLimTime = {Index("curLevelIndex"), {"curDairlyState", 0, 2},
                                              Seconds("curTimeDown"), Stamp("exitTimeSpan")};
const std::vector<SaveFieldRange> kRace = Join(kActivity, {Stamp("lastTimeSpan")});
const std::vector<SaveFieldRange> kFestival = {
    {"loadGetRewardDay", 0, 3}, Stamp("getDayLimitTimeSpam_Max"), Stamp("getDayLimitTimeSpam_Min")};

// The meta records refuse a whole record whose number does not fit its type;
// brought into the type's range first, only that field changes.
SaveFieldRange Int64(const char* f) { return {f, -kStampMax, kStampMax}; }
const std::vector<SaveFieldRange> kSkin = {Int("curUseSkinId"), Int("curUnlockSkinIds")};
// Shared by several records that add their own fields through Join, so a change here reaches all
// of them.
const std::vector<SaveFieldRange> kDay = {Stamp("getDayLimitTimeSpam_Max"), Stamp("getDayLimitTimeSpam_Min")};
}  // namespace

// The table is built on the first call and kept until the program ends. It copies the shared lists
// above, so that call must come after this file's globals are initialised, not from another file's
// static initialiser.
const std::map<std::string, std::vector<SaveFieldRange>>& SaveRanges::Table() {
  // Record keys and field names are matched exactly, case and odd spelling included:
  // curMaxLevelIndex and CurMaxLevelIndex are separate rows under LevelManager. A numeric field
  // without a row is never checked. A row with only a name gets the full int range, as Int()
  // gives.
  static const std::map<std::string, std::vector<SaveFieldRange>> table = {
      {"RevoItemManager", kBooster},
      {"TapItemManager", kBooster},
      {"TipItemManager", kBooster},
      {"AddCupManager", kBooster},
      {"RearrItemManager", kBooster},
      {"LevelManager",
       {{"curleveIndex", 0, kIntMax},
        {"curMaxLevelIndex", 0, kIntMax},
        {"coinNum", 0, kIntMax},
        {"savePortCoin", 0, kIntMax},
        {"SavePortShakeStartTimeSpan", 0, kInt64Max},
        {"oncePassLvs", 0, kIntMax},
        {"ReplayAddCupLevels", 0, kIntMax},
        {"curShinmingLevelGap"},
        {"shinmingLevelIndexs", 0, kIntMax},
        {"curDiamondLevelGap"},
        {"alGetDiamongLevelIndexs", 0, kIntMax},
        {"haveDiamondLevelIndexs", 0, kIntMax},
        {"curGoldCoinLevelGap"},
        {"alGetGoldCoinLevelIndexs", 0, kIntMax},
        {"haveGoldCoinLevelIndexs", 0, kIntMax},
        {"curIsBlindlessModel"},
        // The older record's fields, read when it is what the file holds.
        {"CurLevelIndex", 0, kIntMax},
        {"CurMaxLevelIndex", 0, kIntMax},
        {"curSavePortCoinNum", 0, kIntMax},
        {"restartTimes", 0, kIntMax},
        {"passLevelNumOneDay", 0, kIntMax},
        {"curFirstTimeSpan", 0, kStampMax},
        {"curLastTimeSpan", 0, kStampMax}}},
      {"GuideManager", {Int("addCupGuideShowLevel")}},
      {"StickLevelManager", {Index("curSelectLevelIndex"), Index("curMaxLevelIndex")}},
      {"LipstickLevelManager",
       {Stamp("getDayLimitTimeSpam_Max"), Stamp("getDayLimitTimeSpam_Min"), Index("curLevelIndex"),
        Index("curLevelIndexs"), Index("normalLevelIndex_today"), Index("todayComLevelNum"), Index("todayStartNum"),
        Index("quickPassShowOff")}},
      {"EndlessLevelManager",
       {{"cups", 0, 64}, Index("curUseLevels"), Index("curUseFifLevels"), Index("curUseLevelIndex"),
        Index("curAlreadyUseLevelIndex"), Index("culComCups"), Index("curVirtualLevelIndex"), Index("maxComCupNum"),
        Index("nextLevelCupInitNum"), Index("curCulSavePortCoin"), Index("curRestartTimes"), Int("cupLineInfo")}},
      {"EndLessTLevelManager",
       {Stamp("lastEndTimeStamp"), Stamp("lastTimeStamp"), Seconds("curTimeCount"), Index("culComCupNum"),
        Index("maxComCupNum")}},
      {"EndgameLevelManager",
       {Index("curSelectLevelIndex"), Index("alreadyComLevelIndexs"), Index("alreadyUnlockLevelIndexs"),
        Index("unlockButNotStartIndexs")}},
      {"OnlineALevelManager", Join(kLimTime, {Int("curComLevelConfigIndexs")})},
      {"DairlyLevelManager", Join(kLimTime, {Int("curGiftLevelIndex"), Int("curLevelIds"), Int("curCirTemp")})},
      {"GiftLevelManager", kActivity},
      {"TreasureLevelManager", Join(kActivity, {Stamp("startTimeSpan"), Count("curTimeCount")})},
      {"NTreasureLevelManager",
       Join(kActivity, {Stamp("lastTimeSpan"), Count("curTimeCount"), Count("curInitTimeCount"),
                        Stamp("getDayLimitTimeSpam_Max"), Stamp("getDayLimitTimeSpam_Min"), Count("culComLevelNum"),
                        Count("haveKeyNum"), Int("curBoxStates")})},
      {"RaceLevelManager", kRace},
      {"ChampionshipManger",
       Join(kRace, {Count("curShowTimeCount"), Stamp("lastEndTimeStamp"), Stamp("lastTimeStampShow"),
                    Int("culComLevelAfterCD"), Int("playerGetNum")})},
      {"NewYearLevelManager", kFestival},
      {"ValentineDayLevelManager", kFestival},
      {"SpuzzleLevelManager", {{"curReportMaxLevelInex", 1, kIntMax}}},
      {"DiamondSpuzzleManager", {Count("curDiamondNum")}},
      {"H5GaneEntryManager", {Int("curCulTipGuideLv")}},
      {"DragonYearActivityManager",
       {Count("goldCoinNum"), Int("afterTryoutCupSkinID"), Int("curCupSkinTryLvGap"), Int("afterTryoutBgSkinID"),
        Int("curBgSkinTryLvGap"), Int("firstStartSkinTryLevel")}},
      {"EveryChallManager",
       {Int("curLevelDate"), Int("curRealLevelIndex"), Int("curLevelIndex"), Int("curComLevelIndex"),
        Int("alreadyShowLevels"), Int("waitGetRewardLevels"), Int("maskLevelFlag")}},
      {"TrophyLevelManager",
       {Int("curLevelDate"), Int("startDate"),
        Int("curAlreadyComLevelIndexs"), Int("curCirMixParam_Noraml"), Int("curCirMixParam_Fif"),
        Int("curCirMixParam_mul"), Int("lastSpecialLevelT")}},
      {"TaskManager",
       {Count("archPointV"), Int("playerCurArchieveRank"), Count("comulGetCoin"), Count("getKeyTimes"),
        Count("getRaceFirstTimes"), Int("maxTopRank"), Count("signDay"), Count("comSpecialLvNum"),
        Count("videoPlayTimes"), Int("curGetTaskIds"), Int("achiBoxStartIndex"), Count("comStickNum"),
        Count("comTimeLmitLevelNum")}},
      {"RankManager",
       Join(kDay, {Int("playerCurRank"), Int64("refreshRankDataTime"), Int64("refreshRankDataTime_Archi")})},
      {"TitleManager",
       {Int("curUseTitleID"), Count("changeNameCount"), Count("getCoinNum"), Count("signDayNum"),
        Count("videoPlayNum"), Int("noNeedShowRedPointTitleIDs"), Int("comLevelNoItem")}},
      {"ThreeRatioUIManager", {Count("curTimeCount"), Stamp("lastTimeSpan"), Int("curRatio")}},
      {"EvDayRewardMgr", kDay},
      {"OnlineRewardManager", Join(kDay, {Count("curDayOnlienTime"), Int("curAlreadGetStage")})},
      {"WheelEvDayRewardManager",
       Join(kDay, {Int("wheelRewards"), Count("isCanFreeGet"), Count("canVideoGetCount"),
                   Count("wheelRewardTimeCount"), Stamp("lastExitTimeSpan")})},
      {"SpecialGiftUIManager",
       {Count("curTimeCount"), Stamp("lastTimeSpan"), Stamp("startTimeSpan"), Count("rePlayTime"),
        Int("startLevel"), Int("startLimitLevel")}},
      {"CupSkinManager", kSkin},
      {"BgSkinManager", kSkin},
      {"HeadSkinManager", kSkin},
      {"HeadFrameSkinManager", kSkin},
      {"ComEffectSkinManager", kSkin},
      {"NewSkinUIManager",
       {Count("curTimeCount"), Stamp("startTimeSpan"), Int("unlockFoods"), Int("alreadyShowFoods")}},
      {"HeadSkinUIManager", {Count("curTimeCount"), Stamp("lastExitTimeSpan")}},
      // Negative counters are real here (-1: none counted yet).
      {"ADManager",
       {Int("showEvLevel"), Int64("getDayLimitTimeSpam"), Int("lastShowCupInsertADT"), Int("culLevelNumHaveGS"),
        Int("culLevelNumHaveStart"), Int("culComCupNum")}},
      // The older records, read once to carry their progress over.
      {"HomeLevelDataManager",
       {Int("CurGiftLevel"), Int("CurBoxOpenLevel"), Int("CurKeyLevel"), Int("CompeteStartLevel"),
        Int("CompeteEndLevel"), Int("HaveOnceComplete"), Int("levelStarNums"), Int("curTimeDown"),
        Int("lastTimestamp"), Int("waitPopUINames"), Int("boxKeyTime")}},
      {"PropManager",
       {Int("curRestartTimesNorL"), Int("curRestartTimesMutliC"), Int("curRestartTimesFifW"),
        Count("curHaveTapItemNum"), Count("tipItemNum"), Count("addCupItemNum"), Count("revocItemNum"),
        Count("mixItemNum"), Int("tapGuideShowT"), Int("isAlreadyAddCupLevels")}},
      {"RaceManager", {Int("racePlayerComPros"), Int("playerCurRank"), Int("curTime"), Int("lastTimestamp")}},
      {"SkinManager",
       {Int("curUseBgSkinId"), Int("curUseCupSkinId"), Int("curUseHeadSkinId"), Int("curUseHeadFrameSkinId")}},
      {"SkinUIManager", {Int("curTimeDown"), Int("lastTimestamp")}},
  };
  return table;
}

// Only keys at the top level of the object are looked up. For example, a coinNum of 99999999999
// under LevelManager becomes 2147483647, and fixed receives "coinNum 99999999999 -> 2147483647".
// The fixed list is appended to, never cleared, and may be null when the caller wants no report.
std::string SaveRanges::Bring(const std::vector<SaveFieldRange>& ranges, const std::string& text,
                              std::vector<std::string>* fixed) {
  // Depth is measured on the raw text, before the parser builds a tree from it.
  if (ranges.empty() || engine::JsonDepth::TooDeep(text)) return text;
  // With exceptions turned off, broken text yields a discarded value, which the object test below
  // also turns away.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return text;
  bool changed = false;
  for (const auto& r : ranges) {
    auto it = j.find(r.field);
    // An absent field is not added, so the record's own default still applies when it is read.
    if (it == j.end()) continue;
    bool field = false;
    if (it->is_array()) {
      // The call has to come before "|| field"; the other way round, short-circuiting would skip
      // every element after the first one fixed. With a minimum of 0, [-1, 5, -2] becomes [0, 5,
      // 0].
      for (auto& e : *it) field = BringNumber(e, r) || field;
    } else {
      // Taken before the clamp, which overwrites the value in place, so the report can show both.
      const std::string was = it->dump();
      field = BringNumber(*it, r);
      if (field && fixed) fixed->push_back(r.field + " " + was + " -> " + it->dump());
      changed = changed || field;
      continue;
    }
    // A list is reported once, without its values, however many elements changed.
    if (field && fixed) fixed->push_back(r.field + " (list)");
    changed = changed || field;
  }
  // dump() sorts the keys and drops the spacing, so a record with nothing to fix returns its
  // original text byte for byte.
  return changed ? j.dump() : text;
}

}  // namespace GameFramework
