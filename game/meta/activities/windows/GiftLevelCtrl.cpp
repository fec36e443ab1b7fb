/*
 * Holds one gift level on the normal line, placing it with start and end index equal. Ending the
 * activity queues the gift pop-up and, when asked, moves the level on from the old end index;
 * CollectGift reports the reward and clears the pending state. Placement reads the box and race
 * controls through the owner, so it depends on where they stand at that moment.
 */
#include "game/meta/activities/windows/GiftLevelCtrl.h"

#include "framework/CLog.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/LegacyDataManagers.h"
#include "game/foundation/services/AdServices.h"
#include "game/meta/activities/windows/ActivityLevelFactory.h"
#include "game/meta/activities/windows/WindowSupport.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

using GameFramework::CLog;

GiftLevelCtrl::GiftLevelCtrl(ActivityLevelFactory& owner) : owner_(owner) {
  isOpenAcitivityFunc = true;
  manager = GameFramework::DataManagerPool::Instance().GetModel<GiftLevelManager>();
  if (auto* s = ConfigMgr::Instance().settingConfig.get()) reportLevelName = s->GiftLevelName;
  activityLevelType = ActivityLevelType::GiftLevel;
}

void GiftLevelCtrl::PreStartActivity() { StartActivity(); }

void GiftLevelCtrl::OnStartActivityLevel() { AdServices()->StartGameModelByName(reportLevelName); }

void GiftLevelCtrl::EndActivity(bool placeNext) {
  if (!isOpenAcitivityFunc) return;
  Windows::Queue(HomePopUI::GetGiftUI);
  if (!placeNext) return;
  UpdateActivityLevelIndex();
  Windows::RefreshAltHomeItem(startLevelIndex());
}

void GiftLevelCtrl::UpdateActivityLevelIndex() {
  if (!isOpenAcitivityFunc) return;
  CLog::LogByColor(engine::Color{1, 0.8f, 0, 1}, "更新礼包关卡前" + std::to_string(startLevelIndex()) + ":" +
                                                     std::to_string(endLevelIndex()));
  auto* s = ConfigMgr::Instance().settingConfig.get();
  int start = endLevelIndex() + (s ? s->GiftPerLevel : 0);
  SetStartLevelIndex(start);
  tempList.clear();
  if (auto* box = owner_.OpenTreasure()) {
    // A gift is offered once its level is passed and a box once its level is reached, so a gift at
    // 20 and a box at 21 would come up together. With the box at 21, level 20 is therefore held.
    AddOccupyLevel(box->startLevelIndex() - 1);
    AddOccupyLevel(box->endLevelIndex());
  }
  if (auto* race = owner_.raceLevelCtrl.get(); race && race->isOpenAcitivityFunc) {
    AddOccupyLevel(race->startLevelIndex() - 1);
    AddOccupyLevel(race->endLevelIndex());
  }
  if (Windows::AltHomeOpen())
    for (int level : Windows::AltHomeUnlockLevels()) AddOccupyLevel(level);
  if (ProcessControl::I()->curProcessData.isOpenWorldTraActivity)
    for (const auto& [level, row] : ConfigMgr::Instance().diamondSpuzzleUnlockDic) AddOccupyLevel(level);
  SkipOccupyLevels(start);
  // The provisional start written above gives way to the value left after the skip. End gets the
  // same value because the next placement counts from it.
  SetStartLevelIndex(start);
  SetEndLevelIndex(start);
  CLog::LogByColor(engine::Color{1, 0.8f, 0, 1}, "更新礼包关卡后" + std::to_string(startLevelIndex()) + ":" +
                                                     std::to_string(endLevelIndex()));
}

void GiftLevelCtrl::UpdateOldData() {
  if (!isOpenAcitivityFunc) return;
  auto* old = GameFramework::DataManagerPool::Instance().GetModel<HomeLevelDataManager>();
  if (!old || !old->data()) return;
  // An old gift level below the highest level, say 10 against 12, is taken as passed with its gift
  // still to collect; 12 against 12 is not.
  SetIsInActivity(old->data()->CurGiftLevel < Windows::HighestLevel());
  SetStartLevelIndex(old->data()->CurGiftLevel);
  SetEndLevelIndex(old->data()->CurGiftLevel);
}

void GiftLevelCtrl::CollectGift() {
  if (!isOpenAcitivityFunc) return;
  ReportActivityReward();
  SetIsInActivity(false);
  Windows::RefreshAltHomeItem(startLevelIndex());
}

}  // namespace Tolvane
