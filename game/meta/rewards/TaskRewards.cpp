/*
 * Answers the rewards service by handing its calls to the task control, the offer controls and the
 * reward pages. An offer control is used only if its instance exists, so calls for an absent offer
 * do nothing there. The counters are read from the task control, changed and written back through
 * its setters. RewardsInstall::Install has to run before other code can reach this class through
 * RewardServices().
 */
#include "game/meta/rewards/TaskRewards.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <memory>

#include "framework/MsgDispatcher.h"
#include "game/meta/rewards/AchievementCtl.h"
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
#include "game/meta/skins/NewSkinUIControl.h"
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
  // When Open returns false, the base class answers with the same arguments.
  if (!UI::MainMenu::GetTaskRewardUI::Open(itemType, param01, param02, isNeedFlyAnim))
    NoRewards::OpenTaskRewardUI(itemType, param01, param02, isNeedFlyAnim);
}

void TaskRewards::AddComSpecialLvNum() { Tasks().SetComSpecialLvNum(Tasks().ComSpecialLvNum() + 1); }
void TaskRewards::AddComTimeLmitLevelNum() {
  // Stored in every home; read only while the new home menu is open.
  Tasks().SetComTimeLmitLevelNum(Tasks().ComTimeLmitLevelNumStored() + 1);
}
void TaskRewards::SetMaxTopRank(int rank) {
  // A smaller rank is better, and a stored value below 1 means none yet: from 0, rank 7 stores 7,
  // then 3 stores 3, and a later 5 leaves 3.
  const int best = Tasks().MaxTopRank();
  Tasks().SetMaxTopRank(best < 1 ? rank : std::min(best, rank));
}
void TaskRewards::AddVideoPlayTimes() { Tasks().SetVideoPlayTimes(Tasks().VideoPlayTimes() + 1); }
void TaskRewards::AddComulCoins(int n) { Tasks().SetCurComulCoins(Tasks().CurComulCoins() + n); }

int TaskRewards::CheckHaveNeedPopTipTask() {
  // Stays 0 unless the control fills it in, so a caller can read 0 as no task.
  int id = 0;
  Tasks().CheckHaveNeedPopTipTask(id, false);
  return id;
}

bool TaskRewards::CheckTaskBadge() {
  int id = 0;
  return Tasks().CheckHaveNeedPopTipTask(id, true);
}

bool TaskRewards::CheckHaveComTask(int taskType) {
  return Tasks().CheckHaveComTask(static_cast<TaskConst::TaskType>(taskType));
}

void TaskRewards::AddHaveComTipTask(int id) { Tasks().AddHaveComTipTask(id); }

void TaskRewards::ResetSpecialGiftReplay() {
  if (SpecialGiftUIControl::HasInstance()) SpecialGiftUIControl::I()->LevelWon();
}
void TaskRewards::AddSpecialGiftReplay() {
  // The base class counts the failure even when there is no special gift control.
  NoRewards::AddSpecialGiftReplay();
  if (SpecialGiftUIControl::HasInstance()) SpecialGiftUIControl::I()->AddRePlayTime();
}
void TaskRewards::CheckOnlineRewardUnlock() {
  if (OnlineRewardControl::HasInstance()) OnlineRewardControl::I()->CheckIsUnlock();
}

// Each string holds food ids joined by '/'. Ids not yet in the unlocked list are added and
// recorded, while the stick count rises by one per string, whatever it holds and even without a
// skin control.
void TaskRewards::UnlockLevelFoods(const std::vector<std::string>& tubes) {
  auto* skins = NewSkinUIControl::HasInstance() ? NewSkinUIControl::I() : nullptr;
  auto* foods = skins ? skins->UnlockFoods() : nullptr;
  for (const auto& tube : tubes) {
    std::size_t at = 0;
    while (foods && at <= tube.size()) {
      // For "12/7" the first cut is 2 and gives 12. The search from 3 finds no slash, so min turns
      // npos into the length 4 and gives 7; at becomes 5 and the loop ends.
      const std::size_t cut = std::min(tube.find('/', at), tube.size());
      int id = 0;
      const auto [end, err] = std::from_chars(tube.data() + at, tube.data() + cut, id);
      // The whole piece must be a number: "12a" stops short of the cut and an empty piece is an
      // error, so both are passed over, as is an id already listed.
      if (err == std::errc() && end == tube.data() + cut && std::find(foods->begin(), foods->end(), id) == foods->end()) {
        foods->push_back(id);
        skins->RecordFoodGet(id);
        if (Tasks().CheckHaveComTask(TaskConst::TaskType::ComStickTask))
          GameFramework::MsgDispatcher::SendMessage("RrfreshTaskRedPointShow", {std::any(true)});
      }
      at = cut + 1;
    }
    Tasks().SetComStickNum(Tasks().ComStickNum() + 1);
  }
}

void TaskRewards::ShowRewardPage(RewardPageName page) {
  auto& ctl = AchievementCtl::Instance();
  ctl.pageName = RankPageName::RewardPage;
  ctl.rewardPage = page;
  // The page is held weakly. If it is not open, the choice just stays in the control.
  if (auto open = ctl.achievementUI.lock()) open->ShowRewardPage(page);
}

void RewardsInstall::Install() {
  RegisterTaskDataManager();
  // The lambda puts off fetching the task control until the list calls it.
  LogicControlList::SetControl("TaskControl", [] { return static_cast<GameFramework::IControl*>(TaskControl::I()); });
  UI::MainMenu::GetTaskRewardUI::Register();
  UI::MainMenu::AchievementUI::Register();
  UI::MainMenu::GetFoodShowUI::Register();
  RegisterRewardShowerType();
  // Comes last, so the record, control and pages are registered before the service can be asked
  // for them.
  RewardServices().Install(std::make_unique<TaskRewards>());
}

}  // namespace Tolvane
