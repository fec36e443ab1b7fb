/*
 * Gives a new record, or one whose saved date is no real day, today's date, and lifts counters
 * that are too low back to their floor. Saving depends on the isOpenNEveryChall switch.
 */
#include "game/meta/activities/dated/EveryChallData.h"

#include "framework/CLog.h"
#include "game/meta/activities/dated/DatedDays.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

void EveryChallManager::UpdateTimeRecord(EveryChallData& d) { d.curLevelDate = DatedDays::ToArray(DatedDays::Today()); }

EveryChallData EveryChallManager::Fresh() const {
  EveryChallData d;
  UpdateTimeRecord(d);
  return d;
}

void EveryChallManager::Repair(EveryChallData& d) const {
  if (!DatedDays::IsRealDay(d.curLevelDate)) {
    if (!d.curLevelDate.empty())
      GameFramework::CLog::Error("EveryChallData: curLevelDate " +
                                 DatedDays::Text(DatedDays::FromArray(d.curLevelDate)) + " is no day, today is used");
    UpdateTimeRecord(d);
  }
  // Level indexes count from 1, so a saved 0 becomes 1; the completed index may be 0, for none won
  // yet.
  if (d.curLevelIndex < 1) d.curLevelIndex = 1;
  if (d.curComLevelIndex < 0) d.curComLevelIndex = 0;
  if (d.maskLevelFlag < 0) d.maskLevelFlag = 0;
}

bool EveryChallManager::SaveAllowed() const { return ProcessControl::I()->curProcessData.isOpenNEveryChall; }

}  // namespace Tolvane
