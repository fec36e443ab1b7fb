#pragma once
// The every-day challenge's saved record and its data manager.

#include <string>
#include <vector>

#include "game/level/modes/ModeJson.h"
#include "game/level/modes/ModeRecordManager.h"

namespace Tolvane {

struct EveryChallData {
  bool isAreadyUnlock = false;
  std::vector<int> curLevelDate;
  int curRealLevelIndex = -1;
  int curLevelIndex = 1;
  int curComLevelIndex = 0;
  std::vector<int> alreadyShowLevels;
  std::vector<int> waitGetRewardLevels;
  int maskLevelFlag = 0;
  bool isMaskLevel = false;
};
TOLVANE_MODE_RECORD_JSON(EveryChallData, isAreadyUnlock, curLevelDate, curRealLevelIndex, curLevelIndex,
                         curComLevelIndex, alreadyShowLevels, waitGetRewardLevels, maskLevelFlag, isMaskLevel)

class EveryChallManager : public ModeRecordManager<EveryChallData> {
 public:
  // curLevelDate = today.
  static void UpdateTimeRecord(EveryChallData& d);

 protected:
  std::string RecordName() const override { return "EveryChallData"; }
  EveryChallData Fresh() const override;
  // A date that is not a real day counts as missing: today.
  void Repair(EveryChallData& d) const override;
  bool SaveAllowed() const override;
};

}  // namespace Tolvane
