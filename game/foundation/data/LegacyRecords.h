/*
 * Plain structs for old saved records, each paired with a macro that generates its JSON
 * conversion. OldRecordManager parses an old file into one of the first five structs, and the
 * managers hand the result out read-only. LevelSaveData is converted the same way but belongs to
 * none of those managers. Absent keys leave the defaults below, so a default value does not prove
 * the field was saved.
 */
#pragma once
// Records of the earlier version's saves, read once so that the current
// features can carry them over, and the old level record.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tolvane {

struct HomeLevelData {
  bool IsInFindKey = false;
  bool LastGiftIsGet = false;
  int CurGiftLevel = 0;
  int CurBoxOpenLevel = 0;
  int CurKeyLevel = 0;
  int CompeteStartLevel = 0;
  int CompeteEndLevel = 0;
  std::vector<int> HaveOnceComplete;
  std::vector<int> levelStarNums;
  bool isHasPopFirstPassUI = false;
  int curTimeDown = 0;
  int lastTimestamp = 0;
  std::string lastTimeStampStr;
  std::vector<int> waitPopUINames;
  bool isUnlockSavePort = false;
  int boxKeyTime = 0;
};
// The member names are the JSON keys, so renaming one silently drops its saved value. A field
// missing from this list is neither read nor written. An absent key keeps its default, but a key
// of the wrong type, such as text for an int, throws, and OldRecordManager then treats the whole
// record as absent.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HomeLevelData, IsInFindKey, LastGiftIsGet, CurGiftLevel,
                                                CurBoxOpenLevel, CurKeyLevel, CompeteStartLevel, CompeteEndLevel,
                                                HaveOnceComplete, levelStarNums, isHasPopFirstPassUI, curTimeDown,
                                                lastTimestamp, lastTimeStampStr, waitPopUINames, isUnlockSavePort,
                                                boxKeyTime)

struct PropData {
  bool isUnlockChallengeModel = false;
  int curRestartTimesNorL = 0;
  int curRestartTimesMutliC = 0;
  int curRestartTimesFifW = 0;
  int curHaveTapItemNum = 0;
  int tipItemNum = 0;
  int addCupItemNum = 0;
  int revocItemNum = 0;
  int mixItemNum = 0;
  int tapGuideShowT = 0;
  std::vector<int> isAlreadyAddCupLevels;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PropData, isUnlockChallengeModel, curRestartTimesNorL,
                                                curRestartTimesMutliC, curRestartTimesFifW, curHaveTapItemNum,
                                                tipItemNum, addCupItemNum, revocItemNum, mixItemNum, tapGuideShowT,
                                                isAlreadyAddCupLevels)

struct RaceData {
  // The parse does not compare the lengths of these two lists, so code that pairs them by index
  // has to check both sizes.
  std::vector<int> racePlayerComPros;
  std::vector<std::string> racePlayerNameKey;
  int playerCurRank = 0;
  int curTime = 0;
  int lastTimestamp = 0;
  std::string lastTimestampStr;
  bool isStartRace = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RaceData, racePlayerComPros, racePlayerNameKey, playerCurRank, curTime,
                                                lastTimestamp, lastTimestampStr, isStartRace)

struct SkinData {
  // SaveRanges touches numbers only, so ids inside this text, such as "1_4_7", arrive exactly as
  // saved.
  std::string alreadyUnLockSkinInfo;  // ids joined by "_"
  int curUseBgSkinId = 0;
  int curUseCupSkinId = 0;
  int curUseHeadSkinId = 0;
  int curUseHeadFrameSkinId = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SkinData, alreadyUnLockSkinInfo, curUseBgSkinId, curUseCupSkinId,
                                                curUseHeadSkinId, curUseHeadFrameSkinId)

struct SkinUIData {
  int curTimeDown = 0;
  int lastTimestamp = 0;
  std::string lastTimestampStr;
  // Has no row in SaveRanges::Table(), so the value is read as saved.
  double curSpecTimeDown = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SkinUIData, curTimeDown, lastTimestamp, lastTimestampStr,
                                                curSpecTimeDown)

struct LevelSaveData {
  // Capital C matters: the LevelManager row of SaveRanges lists this key beside the newer
  // curleveIndex.
  int CurLevelIndex = 0;
  int CurMaxLevelIndex = 0;
  int coinNum = 0;
  int curSavePortCoinNum = 0;
  bool isFirstEnterGame = false;
  bool isHaveAddCupBefore = false;
  int restartTimes = 0;
  // Both stamps need 64 bits, because the largest int64 is itself a valid value meaning no stamp
  // yet.
  int64_t curFirstTimeSpan = 0;
  int64_t curLastTimeSpan = 0;
  int passLevelNumOneDay = 0;
  bool isAlreadyRemoveAD = false;
  bool curLevelIsFirstCom = false;
  bool isUnlockThreeRatio = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelSaveData, CurLevelIndex, CurMaxLevelIndex, coinNum,
                                                curSavePortCoinNum, isFirstEnterGame, isHaveAddCupBefore,
                                                restartTimes, curFirstTimeSpan, curLastTimeSpan, passLevelNumOneDay,
                                                isAlreadyRemoveAD, curLevelIsFirstCom, isUnlockThreeRatio)

struct OldFlagData {};

// The values run from the largest unit to the smallest, so a lower number means a longer unit.
enum class TimeUnitType { Day = 0, Hour = 1, Minute = 2, Second = 3 };

// A time span split into its two largest display units.
struct DataChangeInfo {
  int param01 = 0;
  int param02 = 0;
  TimeUnitType maxDataType = TimeUnitType::Minute;
};

}  // namespace Tolvane
