/*
 * Decides whether loaded progress values are plausible, so that an edited save can be told from
 * real play. Each check joins simple bounds with && and changes nothing, so one bad number fails
 * the whole record. Flags and string contents are not tested.
 */
#include "game/level/modes/ModeRecords.h"

#include <algorithm>

namespace Tolvane {

namespace {
// Level numbers and counters far beyond any table or run are edits, not play.
constexpr int kMaxIndex = 1000000;
// Ten years of 366 days, 316224000 seconds, which still fits the int fields compared with it.
constexpr int64_t kMaxSeconds = 10LL * 366 * 86400;
bool Index(int v) { return v >= 0 && v <= kMaxIndex; }
// An empty list passes, since all_of is true when there is nothing to test.
bool Indexes(const IntList& l) { return std::all_of(l.begin(), l.end(), Index); }
bool Stamp(int64_t v) { return v >= 0; }
}  // namespace

bool StickLevelData::InRange() const { return Index(curSelectLevelIndex) && Index(curMaxLevelIndex); }

bool LipstickLevelData::InRange() const {
  // The optional list may be absent; it is dereferenced only after the test for a value.
  return Stamp(getDayLimitTimeSpam_Max) && Stamp(getDayLimitTimeSpam_Min) && Index(curLevelIndex) &&
         (!curLevelIndexs || Indexes(*curLevelIndexs)) && Indexes(normalLevelIndex_today) && Index(todayComLevelNum) &&
         Index(todayStartNum) && Index(quickPassShowOff);
}

bool EndlessRunFields::RunInRange() const {
  // Absent cups pass, but a present list needs each entry within 0 to 64, a far tighter bound than
  // Index gives.
  if (cups && std::any_of(cups->begin(), cups->end(), [](int n) { return n < 0 || n > 64; })) return false;
  return Indexes(curUseLevels) && Indexes(curUseFifLevels) && Index(curUseLevelIndex) &&
         Indexes(curAlreadyUseLevelIndex) && Index(culComCups) && Index(curVirtualLevelIndex) && Index(maxComCupNum) &&
         Index(nextLevelCupInitNum) && Index(curCulSavePortCoin) && nextLevelDatas.size() <= 4096;
}

bool EndlessLevelData::InRange() const { return RunInRange() && Index(curRestartTimes); }

bool EndLessTLevelData::InRange() const {
  return Stamp(lastEndTimeStamp) && Stamp(lastTimeStamp) && curTimeCount >= 0 && curTimeCount <= kMaxSeconds &&
         Index(culComCupNum) && Index(maxComCupNum);
}

bool EndgameLevelData::InRange() const {
  return Index(curSelectLevelIndex) && Indexes(alreadyComLevelIndexs) && Indexes(alreadyUnlockLevelIndexs) &&
         Indexes(unlockButNotStartIndexs);
}

bool LimTimeALevelDataBase::InRange() const {
  return Index(curLevelIndex) && curDairlyState >= 0 && curDairlyState <= 2 && curTimeDown >= 0 &&
         curTimeDown <= kMaxSeconds && Stamp(exitTimeSpan);
}

bool ActivityLevelDataBase::InRange() const { return Index(startLevelIndex) && Index(endLevelIndex); }

bool SpecialLevelData::InRange() const {
  // The upper end stays open for the stamps because kNoStamp, the largest int64_t, must pass.
  return loadGetRewardDay >= 0 && loadGetRewardDay <= 3 && getDayLimitTimeSpam_Max >= 0 && getDayLimitTimeSpam_Min >= 0;
}

}  // namespace Tolvane
