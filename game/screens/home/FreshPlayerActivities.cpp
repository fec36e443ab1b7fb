/*
 * Answers the activity questions from today's date, the process switches, the level reached and
 * the daily unlock record. The trophy pick is filled in on first read and then kept, while the
 * month start and the dragon dates follow the clock on each call.
 */
#include "game/screens/home/FreshPlayerActivities.h"

#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/screens/home/HomeLevelServices.h"
#include "game/screens/level/settle/DailyUnlockRecord.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

namespace {

DataInfo Today() {
  const auto now = UtilityWays::Instance().GetCurDataTime();
  return {now.Year(), now.Month(), now.Day()};
}

}  // namespace

bool TrophyUnlockedByLevel() {
  const CurProcessData& d = ProcessControl::I()->curProcessData;
  if (!d.isOpenTrophyChall && !d.isOpenTrophyChall_N) return false;
  const SettingConfig* s = ConfigMgr::Instance().settingConfig.get();
  if (!s) return false;
  // The comparison is strict: with an unlock level of 20, level 20 is still locked and 21 opens
  // it.
  return s->TrophyLevelUnlockLv < HomeLevelServices()->CurLevelIndex();
}

bool FreshPlayerActivities::DairlyIsAlreadyUnlock() {
  return ProcessControl::I()->curProcessData.isOpenDairlyModel && DailyUnlockRecord::IsAlreadyUnlock();
}

DataInfo FreshPlayerActivities::TrophyCurSelectData() {
  // Year 0 marks a pick not yet made.
  if (select_.year == 0) select_ = Today();
  return select_;
}
DataInfo FreshPlayerActivities::TrophyMinDateTime() {
  const DataInfo t = Today();
  return {t.year, t.month, 1};
}
void FreshPlayerActivities::TrophyUpdateCurSelectData() { select_ = Today(); }

DataInfo FreshPlayerActivities::DragonStartDate() { return Today(); }
DataInfo FreshPlayerActivities::DragonEndDate() { return Today(); }

std::unique_ptr<IActivityServices> MakeFreshPlayerActivities() { return std::make_unique<FreshPlayerActivities>(); }

}  // namespace Tolvane
