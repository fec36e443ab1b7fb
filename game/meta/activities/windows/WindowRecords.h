#pragma once
// The saved records of the level windows (gift level, timed treasure, key and
// box) and their managers, one save file each named after the manager.

#include <cstdint>
#include <string>
#include <vector>

#include "game/level/modes/ModeManagers.h"
#include "game/level/modes/ModeRecords.h"

namespace Tolvane {

struct GiftLevelData : ActivityLevelDataBase {};
TOLVANE_MODE_RECORD_JSON(GiftLevelData, TOLVANE_ACTIVITY_BASE_KEYS)

struct TreasureLevelData : ActivityLevelDataBase {
  std::int64_t startTimeSpan = 0;  // UTC ms of the count-down's start
  int curTimeCount = 0;            // seconds left
  bool InRange() const;
};
TOLVANE_MODE_RECORD_JSON(TreasureLevelData, TOLVANE_ACTIVITY_BASE_KEYS, startTimeSpan, curTimeCount)

struct NTreasureLevelData : ActivityLevelDataBase {
  static constexpr int kBoxNum = 3;
  bool isAlreadyUnlock = false;
  std::int64_t lastTimeSpan = 0;
  int curTimeCount = 0;
  int curInitTimeCount = 0;
  bool lastActivityIsSuc = true;
  std::int64_t getDayLimitTimeSpam_Max = 0;
  std::int64_t getDayLimitTimeSpam_Min = 0;
  int culComLevelNum = 0;
  int haveKeyNum = 0;
  std::vector<int> curBoxStates = std::vector<int>(kBoxNum, 0);
  bool InRange() const;
};
TOLVANE_MODE_RECORD_JSON(NTreasureLevelData, TOLVANE_ACTIVITY_BASE_KEYS, isAlreadyUnlock, lastTimeSpan, curTimeCount,
                         curInitTimeCount, lastActivityIsSuc, getDayLimitTimeSpam_Max, getDayLimitTimeSpam_Min,
                         culComLevelNum, haveKeyNum, curBoxStates)

// Exactly three box states, each 0 or 1; true when the stored list needed it.
bool FitBoxStates(std::vector<int>& states);

class GiftLevelManager : public ActivityLevelManagerBase<GiftLevelData> {
 protected:
  std::string RecordName() const override { return "GiftLevelManager"; }
  GiftLevelData Fresh() const override;
};

class TreasureLevelManager : public ActivityLevelManagerBase<TreasureLevelData> {
 protected:
  std::string RecordName() const override { return "TreasureLevelManager"; }
  TreasureLevelData Fresh() const override;
  bool SaveAllowed() const override;
};

class NTreasureLevelManager : public ActivityLevelManagerBase<NTreasureLevelData> {
 protected:
  std::string RecordName() const override { return "NTreasureLevelManager"; }
  void Repair(NTreasureLevelData& d) const override;
  bool SaveAllowed() const override;
};

void RegisterWindowDataManagers();

}  // namespace Tolvane
