/*
 * Provides the shared access point to the home's activity answers, and the fresh-player answers it
 * falls back on. Screens go through HomeActivityServices(), whose factory builds a
 * FreshPlayerActivities. Those answers mix fixed values with the clock, the process switches and
 * the level reached; the trophy pick is the one state they keep.
 */
#include "game/screens/home/HomeActivityServices.h"

#include "framework/CLog.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/screens/home/ComingSoonTip.h"
#include "game/screens/home/HomeLevelServices.h"
#include "game/screens/level/settle/DailyUnlockRecord.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

namespace {

DataInfo Today() {
  const auto now = UtilityWays::Instance().GetCurDataTime();
  return {now.Year(), now.Month(), now.Day()};
}

// Its initialiser calls the accessor, so the seam is built during static initialisation without
// waiting for a screen to ask.
const bool kListed = (HomeActivityServices(), true);

}  // namespace

GameFramework::Seam<IHomeActivityServices>& HomeActivityServices() {
  // A local static is built on the first call, which makes the accessor usable from other files'
  // static initialisers.
  static GameFramework::Seam<IHomeActivityServices> s("HomeActivityServices",
                                                      [] { return std::make_unique<FreshPlayerActivities>(); });
  return s;
}

bool TrophyUnlockedByLevel() {
  const CurProcessData& d = ProcessControl::I()->curProcessData;
  // Either switch is enough.
  if (!d.isOpenTrophyChall && !d.isOpenTrophyChall_N) return false;
  const SettingConfig* s = ConfigMgr::Instance().settingConfig.get();
  if (!s) return false;
  // Passing the level is required: an unlock level of 20 opens at 21.
  return s->TrophyLevelUnlockLv < HomeLevelServices()->CurLevelIndex();
}

bool FreshPlayerActivities::DairlyIsAlreadyUnlock() {
  return ProcessControl::I()->curProcessData.isOpenDairlyModel && DailyUnlockRecord::IsAlreadyUnlock();
}

void FreshPlayerActivities::DairlyEnterModel() { ComingSoonTip::Show("DairlyLevelControl.EnterModel"); }
void FreshPlayerActivities::EveryChallEnterModel() { ComingSoonTip::Show("EveryChallLevelCrtl.EnterModel"); }
// The argument is dropped, so EveryChallIsAreadyUnlock still answers false afterwards.
void FreshPlayerActivities::EveryChallSetIsAreadyUnlock(bool) {
  GameFramework::CLog::UILog("HomeActivityServices: the every-day challenge unlock was shown; its mode is not in the game yet");
}

DataInfo FreshPlayerActivities::TrophyCurSelectData() {
  // The first read fixes the day. After midnight the pick stays on the old date until it is
  // updated or set.
  if (select_.year == 0) select_ = Today();
  return select_;
}
DataInfo FreshPlayerActivities::TrophyMinDateTime() {
  const DataInfo t = Today();
  return {t.year, t.month, 1};
}
void FreshPlayerActivities::TrophyUpdateCurSelectData() { select_ = Today(); }
void FreshPlayerActivities::TrophyEnterModel() { ComingSoonTip::Show("TrophyLevelCtrl.EnterModel"); }

// Start and end are the same day, and both move with the clock.
DataInfo FreshPlayerActivities::DragonStartDate() { return Today(); }
DataInfo FreshPlayerActivities::DragonEndDate() { return Today(); }

std::unique_ptr<IHomeActivityServices> MakeFreshPlayerActivities() { return std::make_unique<FreshPlayerActivities>(); }

}  // namespace Tolvane
