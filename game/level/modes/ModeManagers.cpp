/*
 * Supplies what differs between the mode records: starting values, repairs after reading and the
 * condition for saving. The shared base reads a text, replaces an unusable one with Fresh() and
 * then calls Repair, so repairs apply to fresh records too. Most save conditions follow the mode's
 * switch.
 */
#include "game/level/modes/ModeManagers.h"

#include "framework/ModelRegister.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"
#include "game/level/modes/ModeTime.h"
#include "game/level/services/LevelProcessSwitches.h"

namespace Tolvane {

namespace {
ILevelProcessSwitches& Switches() { return LevelProcessSwitches().Get(); }
// Both bounds come from one reading of the clock, so they belong to the same day even around
// midnight.
void SetDayBounds(LipstickLevelData& d) {
  const auto now = ModeTime::NowDate();
  d.getDayLimitTimeSpam_Max = ModeTime::DayEnd(now);
  d.getDayLimitTimeSpam_Min = ModeTime::DayStart(now);
}
}  // namespace

// Lets the template in the header stamp the time without including ModeTime.
int64_t ModeStampNow() { return ModeTime::Now(); }

void StickLevelManager::Repair(StickLevelData& d) const {
  if (d.curSelectLevelIndex == 0) d.curSelectLevelIndex = 1;
  // Relies on the line above: 0 and 0 become 1 and 1, while a selected level of 5 with no maximum
  // gives 5.
  if (d.curMaxLevelIndex == 0) d.curMaxLevelIndex = d.curSelectLevelIndex;
}
bool StickLevelManager::SaveAllowed() const { return Switches().isOpenStickLevelModel(); }

void LipstickLevelManager::UpdateLimTimeSpan() {
  if (data) SetDayBounds(*data);
}
LipstickLevelData LipstickLevelManager::Fresh() const {
  LipstickLevelData d;
  d.curLevelIndexs = IntList{};
  SetDayBounds(d);
  return d;
}
void LipstickLevelManager::Repair(LipstickLevelData& d) const {
  if (!d.curLevelIndexs) {
    d.curLevelIndexs = IntList{};
    // A position means nothing without its rows, so it returns to the start.
    d.curLevelIndex = 1;
  }
  // Bounds from an earlier day are left alone; LipstickLevelControl::Updata needs them to notice
  // that the day has changed.
  if (d.getDayLimitTimeSpam_Max == 0 || d.getDayLimitTimeSpam_Min == 0) SetDayBounds(d);
}
bool LipstickLevelManager::SaveAllowed() const { return Switches().isOpenLipstickM(); }

EndlessLevelData EndlessLevelManager::Fresh() const {
  EndlessLevelData d;
  d.cups = IntList{0};
  const auto& cfg = ConfigMgr::Instance();
  // Without a loaded setting table the restarts begin at 0.
  d.curRestartTimes = cfg.settingConfig ? cfg.settingConfig->restartInitTimes : 0;
  return d;
}
void EndlessLevelManager::Repair(EndlessLevelData& d) const {
  if (d.curVirtualLevelIndex == 0) d.curVirtualLevelIndex = 1;
}
bool EndlessLevelManager::SaveAllowed() const {
  // This record is saved for endless type 2, while the EndLessT record below is saved for any
  // type.
  return Switches().isOpenEndlessModel() && Switches().endlessType() == 2;
}

bool EndLessTLevelManager::SaveAllowed() const { return Switches().isOpenEndlessModel(); }

void EndgameLevelManager::Repair(EndgameLevelData& d) const {
  if (d.curSelectLevelIndex == 0) d.curSelectLevelIndex = 1;
}
bool EndgameLevelManager::SaveAllowed() const { return Switches().isOpenEndgameLevelModel(); }

void SpecialLvManager::Repair(SpecialLevelData& d) const {
  // Replaces a zero bound with the record's own mark for no stamp.
  if (d.getDayLimitTimeSpam_Max == 0) d.getDayLimitTimeSpam_Max = SpecialLevelData::kNoStamp;
  if (d.getDayLimitTimeSpam_Min == 0) d.getDayLimitTimeSpam_Min = SpecialLevelData::kNoStamp;
}

// Makes the five managers known to the pool, from which LipstickLevelControl::OnInit takes its
// own.
void RegisterModeDataManagers() {
  using GameFramework::DataManagerPool;
  const GameFramework::ModelRegister game(GameIdentity::Name, true);
  DataManagerPool::RegisterType<StickLevelManager>("StickLevelManager", game);
  DataManagerPool::RegisterType<LipstickLevelManager>("LipstickLevelManager", game);
  DataManagerPool::RegisterType<EndlessLevelManager>("EndlessLevelManager", game);
  DataManagerPool::RegisterType<EndLessTLevelManager>("EndLessTLevelManager", game);
  DataManagerPool::RegisterType<EndgameLevelManager>("EndgameLevelManager", game);
}

}  // namespace Tolvane
