/*
 * Decides when the two activity records are written and how their fields are reset and repaired.
 * Saving the chapter activity first has the running control put its state into the record; each
 * manager's own switch decides whether saving is allowed.
 */
#include "game/meta/puzzles/online/OnlineRecords.h"

#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"
#include "game/level/modes/ModeSupport.h"
#include "game/meta/puzzles/online/OnlineALevelCtrl.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

namespace {
const CurProcessData& Switches() { return ProcessControl::I()->curProcessData; }
// Never below 0, since a negative count cast to size_t would ask for an enormous list.
int DailyLevelNum() { return std::max(0, ModeSupport::Settings().DailyLevelNum); }
}  // namespace

void OnlineALevelManager::OnSave() {
  // A fresh record stands alone: the running activity's lists stay out of it.
  if (FreshRecordAsked()) return LimTimeALevelMgerBase<OnlineALevelData>::OnSave();
  // With the switch off, neither the control's lists are collected nor the record written.
  if (!SaveAllowed()) return;
  if (OnlineALevelCtrl::HasInstance()) OnlineALevelCtrl::I()->SaveDataInfos();
  LimTimeALevelMgerBase<OnlineALevelData>::OnSave();
}

void OnlineALevelManager::ResetActivityData(OnlineALevelData& d) const {
  d.haveFirstPopStartUI = false;
  d.haveShowGuide = false;
  d.curActivityNameKey.clear();
}

bool OnlineALevelManager::SaveAllowed() const { return Switches().isOpenOnTimelevel; }

void DairlyLevelManager::ResetActivityData(DairlyLevelData& d) const {
  // Zero means not set: Repair replaces it with the current level.
  d.curGiftLevelIndex = 0;
  d.curLevelIds.assign(static_cast<size_t>(DailyLevelNum()), 0);
  d.curCirTemp = 0;
}

void DairlyLevelManager::Repair(DairlyLevelData& d) const {
  // The base repair runs first because curLevelIndex is read next. A gift index of 0 with level 4
  // becomes 4.
  LimTimeALevelMgerBase<DairlyLevelData>::Repair(d);
  if (d.curGiftLevelIndex == 0) d.curGiftLevelIndex = d.curLevelIndex;
  if (d.curLevelIds.empty()) d.curLevelIds.assign(static_cast<size_t>(DailyLevelNum()), 0);
}

bool DairlyLevelManager::SaveAllowed() const { return Switches().isOpenDairlyModel; }

void RegisterOnlineDataManagers() {
  using GameFramework::DataManagerPool;
  const GameFramework::ModelRegister game(GameIdentity::Name, true);
  DataManagerPool::RegisterType<OnlineALevelManager>("OnlineALevelManager", game);
  DataManagerPool::RegisterType<DairlyLevelManager>("DairlyLevelManager", game);
}

}  // namespace Tolvane
