/*
 * Plain structs carry each mode's progress between memory and JSON. The member initialisers are
 * the state of a player with no save, InRange reports whether values are plausible, and the macro
 * line after a record names the members that are stored. A new saved field therefore needs a
 * member and a place in that list, and a number or list also needs a bound in InRange.
 * EndlessRunFields has no key list of its own; its members are listed by the record that derives
 * from it.
 */
#pragma once
// The saved records of the level modes, with their JSON keys in order and
// the ranges a sound record keeps.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/level/modes/ModeJson.h"

namespace Tolvane {

using StrList = std::vector<std::string>;
using IntList = std::vector<int>;

// InRange bounds the two indexes separately and does not compare them;
// StickLevelControl::ComOneLevel is what raises the maximum to the selected level.
struct StickLevelData {
  int curSelectLevelIndex = 1;
  int curMaxLevelIndex = 1;
  bool isAreadyUnlock = false;
  bool isComGuide = false;
  bool InRange() const;
};
TOLVANE_MODE_RECORD_JSON(StickLevelData, curSelectLevelIndex, curMaxLevelIndex, isAreadyUnlock, isComGuide)

struct LipstickLevelData {
  // Optional, so an absent list stays distinct from an empty one.
  std::optional<StrList> levelDataStr;
  StrList stepRecoder;
  // Both stamps start at 0 here, unlike SpecialLevelData, where kNoStamp stands for an unset day.
  int64_t getDayLimitTimeSpam_Max = 0;
  int64_t getDayLimitTimeSpam_Min = 0;
  bool isAreadyUnlock = false;
  bool isAlreadyStart = false;
  int curLevelIndex = 1;
  std::optional<IntList> curLevelIndexs;
  IntList normalLevelIndex_today;
  int todayComLevelNum = 0;
  int todayStartNum = 0;
  int quickPassShowOff = 0;
  bool InRange() const;
};
TOLVANE_MODE_RECORD_JSON(LipstickLevelData, levelDataStr, stepRecoder, getDayLimitTimeSpam_Max, getDayLimitTimeSpam_Min,
                         isAreadyUnlock, isAlreadyStart, curLevelIndex, curLevelIndexs, normalLevelIndex_today,
                         todayComLevelNum, todayStartNum, quickPassShowOff)

// What an endless run keeps between boards (the untimed mode saves it).
struct EndlessRunFields {
  // No value means no cup list is held; a present one may hold only numbers from 0 to 64.
  std::optional<IntList> cups;
  IntList curUseLevels;
  IntList curUseFifLevels;
  bool isAlreadyUnlock = false;
  // The strings are not inspected, but RunInRange refuses more than 4096 of them.
  StrList nextLevelDatas;
  int curUseLevelIndex = 0;
  IntList curAlreadyUseLevelIndex;
  int culComCups = 0;
  int curVirtualLevelIndex = 1;
  bool isFirstStart = true;
  int maxComCupNum = 0;
  int nextLevelCupInitNum = 0;
  int curCulSavePortCoin = 0;
  // Has its own name so that a derived record can call it and then add its own checks under
  // InRange.
  bool RunInRange() const;
};

struct EndlessLevelData : EndlessRunFields {
  std::optional<StrList> levelDataStr;
  std::optional<IntList> cupLineInfo;
  StrList stepRecoder;
  int curRestartTimes = 0;
  bool InRange() const;
};
// Inherited and own members form one flat list, and levelDataStr, cupLineInfo and stepRecoder sit
// between inherited keys. The order is thus not the declaration order; keep it when adding a key.
TOLVANE_MODE_RECORD_JSON(EndlessLevelData, cups, curUseLevels, curUseFifLevels, isAlreadyUnlock, levelDataStr,
                         cupLineInfo, stepRecoder, nextLevelDatas, curUseLevelIndex, curAlreadyUseLevelIndex,
                         culComCups, curVirtualLevelIndex, isFirstStart, maxComCupNum, nextLevelCupInitNum,
                         curCulSavePortCoin, curRestartTimes)

struct EndLessTLevelData {
  bool isAlreadyUnlock = false;
  // Stamps need 64 bits, while the elapsed curTimeCount fits an int because InRange caps it at ten
  // years of seconds.
  int64_t lastEndTimeStamp = 0;
  int64_t lastTimeStamp = 0;
  int curTimeCount = 0;
  int culComCupNum = 0;
  int maxComCupNum = 0;
  bool InRange() const;
};
TOLVANE_MODE_RECORD_JSON(EndLessTLevelData, isAlreadyUnlock, lastEndTimeStamp, lastTimeStamp, curTimeCount,
                         culComCupNum, maxComCupNum)

struct EndgameLevelData {
  int curSelectLevelIndex = 1;
  // InRange looks at each list entry alone, so duplicates, or one level in several lists, are not
  // refused.
  IntList alreadyComLevelIndexs;
  IntList alreadyUnlockLevelIndexs;
  IntList unlockButNotStartIndexs;
  bool isAreadyUnlock = false;
  bool isComGuide = false;
  bool InRange() const;
};
TOLVANE_MODE_RECORD_JSON(EndgameLevelData, curSelectLevelIndex, alreadyComLevelIndexs, alreadyUnlockLevelIndexs,
                         unlockButNotStartIndexs, isAreadyUnlock, isComGuide)

// The record base of the limited-time activities; derived records list these keys first.
struct LimTimeALevelDataBase {
  int curLevelIndex = 1;
  bool isAlreadyUnlock = false;
  bool isFirstPre = true;
  // InRange accepts only 0, 1 and 2, so a new state needs a wider bound there.
  int curDairlyState = 0;
  int curTimeDown = 0;
  int64_t exitTimeSpan = 0;
  // Not virtual: a derived record with more fields must call this one from its own check.
  bool InRange() const;
};
// A macro, so that derived records can repeat the keys in their own lists; adding a key here
// changes each list that uses it.
#define TOLVANE_LIMTIME_BASE_KEYS curLevelIndex, isAlreadyUnlock, isFirstPre, curDairlyState, curTimeDown, exitTimeSpan
TOLVANE_MODE_RECORD_JSON(LimTimeALevelDataBase, TOLVANE_LIMTIME_BASE_KEYS)

// The record base of the activities that run inside the normal line.
struct ActivityLevelDataBase {
  int startLevelIndex = 0;
  int endLevelIndex = 0;
  bool isInActivity = false;
  bool InRange() const;
};
#define TOLVANE_ACTIVITY_BASE_KEYS startLevelIndex, endLevelIndex, isInActivity
TOLVANE_MODE_RECORD_JSON(ActivityLevelDataBase, TOLVANE_ACTIVITY_BASE_KEYS)

// A festival's progress; the largest 64-bit stamp marks "no daily reward yet".
struct SpecialLevelData {
  // Being later than any real time, it also makes the test now < getDayLimitTimeSpam_Min true,
  // which counts as a reward being due.
  static constexpr int64_t kNoStamp = std::numeric_limits<int64_t>::max();
  bool isComCupLevel = false;
  bool isComBgLevel = false;
  // Holds the number of rewards taken, 0 to 3, and so also the position of the next one in
  // loadRewardList.
  int loadGetRewardDay = 0;
  int64_t getDayLimitTimeSpam_Max = kNoStamp;
  int64_t getDayLimitTimeSpam_Min = kNoStamp;
  bool isHaveAutoPopNotice = false;
  bool InRange() const;
};
TOLVANE_MODE_RECORD_JSON(SpecialLevelData, isComCupLevel, isComBgLevel, loadGetRewardDay, getDayLimitTimeSpam_Max,
                         getDayLimitTimeSpam_Min, isHaveAutoPopNotice)

}  // namespace Tolvane
