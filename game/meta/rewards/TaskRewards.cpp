#include "game/meta/rewards/TaskRewards.h"

#include <algorithm>
#include <memory>

#include "game/meta/rewards/AchievementUI.h"
#include "game/meta/rewards/GetFoodShowUI.h"
#include "game/meta/rewards/GetTaskRewardUI.h"
#include "game/meta/rewards/RewardShower.h"
#include "game/meta/rewards/TaskControl.h"
#include "game/meta/rewards/TaskManager.h"
#include "game/meta/rewards/offers/EvDayRewardCtrl.h"
#include "game/meta/rewards/offers/OnlineRewardControl.h"
#include "game/meta/rewards/offers/SpecialGiftUIControl.h"
#include "game/meta/rewards/offers/WheelEvDayRewardControl.h"
#include "game/startup/LogicControlList.h"

namespace Tolvane {

namespace {
TaskControl& Tasks() { return *TaskControl::I(); }
}  // namespace

void TaskRewards::CheckOpenWheelEvDayRewardUI() {
  if (WheelEvDayRewardControl::HasInstance()) WheelEvDayRewardControl::I()->CheckOpenWheelEvDayRewardUI();
}
void TaskRewards::CheckOpenEvDayRewardUI() {
  if (EvDayRewardCtrl::HasInstance()) EvDayRewardCtrl::I()->CheckOpenEvDayRewardUI();
}

void TaskRewards::OpenTaskRewardUI(int itemType, int param01, int param02, bool isNeedFlyAnim) {
  if (!UI::MainMenu::GetTaskRewardUI::Open(itemType, param01, param02, isNeedFlyAnim))
    NoRewards::OpenTaskRewardUI(itemType, param01, param02, isNeedFlyAnim);
}

void TaskRewards::AddComSpecialLvNum() { Tasks().SetComSpecialLvNum(Tasks().ComSpecialLvNum() + 1); }
void TaskRewards::AddComTimeLmitLevelNum() {
  // Stored in every home; read only while the new home menu is open.
  Tasks().SetComTimeLmitLevelNum(Tasks().ComTimeLmitLevelNumStored() + 1);
}
void TaskRewards::SetMaxTopRank(int rank) {
  const int best = Tasks().MaxTopRank();
  Tasks().SetMaxTopRank(best < 1 ? rank : std::min(best, rank));
}
void TaskRewards::AddVideoPlayTimes() { Tasks().SetVideoPlayTimes(Tasks().VideoPlayTimes() + 1); }
void TaskRewards::AddComulCoins(int n) { Tasks().SetCurComulCoins(Tasks().CurComulCoins() + n); }

int TaskRewards::CheckHaveNeedPopTipTask() {
  int id = 0;
  Tasks().CheckHaveNeedPopTipTask(id, false);
  return id;
}

bool TaskRewards::CheckHaveComTask(int taskType) {
  return Tasks().CheckHaveComTask(static_cast<TaskConst::TaskType>(taskType));
}

void TaskRewards::AddHaveComTipTask(int id) { Tasks().AddHaveComTipTask(id); }

void TaskRewards::ResetSpecialGiftReplay() {
  if (SpecialGiftUIControl::HasInstance()) SpecialGiftUIControl::I()->LevelWon();
}
void TaskRewards::AddSpecialGiftReplay() {
  NoRewards::AddSpecialGiftReplay();
  if (SpecialGiftUIControl::HasInstance()) SpecialGiftUIControl::I()->AddRePlayTime();
}
void TaskRewards::CheckOnlineRewardUnlock() {
  if (OnlineRewardControl::HasInstance()) OnlineRewardControl::I()->CheckIsUnlock();
}

void RewardsInstall::Install() {
  RegisterTaskDataManager();
  LogicControlList::SetControl("TaskControl", [] { return static_cast<GameFramework::IControl*>(TaskControl::I()); });
  UI::MainMenu::GetTaskRewardUI::Register();
  UI::MainMenu::AchievementUI::Register();
  UI::MainMenu::GetFoodShowUI::Register();
  RegisterRewardShowerType();
  RewardServices().Install(std::make_unique<TaskRewards>());
}

}  // namespace Tolvane
