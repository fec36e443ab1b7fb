/*
 * Binds a task to its row of the task table, measures its progress and pays its claim. Tasks store
 * no progress of their own: value and completion are read from TaskControl on each call, so a task
 * object never goes stale. A claim flows back the same way, first the claimed id, then points and
 * rank, and last the rewards through RewardSystem.
 */
#include "game/meta/rewards/TaskBase.h"

#include <algorithm>

#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/rewards/ComRewardData.h"
#include "game/foundation/services/AdServices.h"
#include "game/meta/ranks/SkinReads.h"
#include "game/meta/ranks/RankList_insrtUICtrl.h"
#include "game/meta/rewards/TaskControl.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

using TaskType = TaskConst::TaskType;

namespace {
constexpr int kSkin = static_cast<int>(ItemType::Skin);
constexpr int kArchiActivity = 5;
}  // namespace

// The lookup by kind and target only yields the TaskID; the row is then fetched again as mutable,
// because RefreshSkinReward writes into it.
TaskBase::TaskBase(TaskType type, int target) : taskType(type), targetV(target) {
  if (const TaskConfig* row = ConfigHelper::Instance().GetTaskConfig(static_cast<int>(type), target))
    taskConfig = ConfigMgr::Instance().dicTask.FindMutable(row->TaskID);
  RefreshSkinReward();
}

float TaskBase::taskProV() const {
  // A zero target counts as full and avoids dividing by zero. Otherwise 3 of 12 gives 0.25, and 15
  // of 12 is capped at 1.
  if (targetV == 0) return 1.f;
  return std::min(static_cast<float>(curValue()) / static_cast<float>(targetV), 1.f);
}

bool TaskBase::RefreshSkinReward() {
  if (!taskConfig) return false;
  auto& types = taskConfig->taskRewardTypes;
  auto& nums = taskConfig->taskRewadNums;
  for (size_t i = 0; i < types.size() && i < nums.size(); ++i) {
    // A skin entry above 99 is passed over, since only lower numbers take part in the swap;
    // CheckHaveSkinRewars draws the same line at 100.
    if (types[i] != kSkin || nums[i] > 99 || !SkinReads::CheckAllCoinSkinIsUnlock(nums[i])) continue;
    const auto* s = ConfigMgr::Instance().settingConfig.get();
    // Type and number change together, so the entry no longer matches kSkin and a second call
    // leaves it alone. Without settings the swapped reward is 0 coins.
    types[i] = static_cast<int>(ItemType::Coin);
    nums[i] = s ? s->taskSkinUnlockCoin : 0;
    return true;
  }
  return false;
}

bool TaskBase::CheckHaveSkinRewars() const {
  if (!taskConfig) return false;
  const auto& types = taskConfig->taskRewardTypes;
  const auto& nums = taskConfig->taskRewadNums;
  for (size_t i = 0; i < types.size() && i < nums.size(); ++i)
    if (types[i] == kSkin && nums[i] < 100) return true;
  return false;
}

// Pays without testing completion or an earlier claim, so the caller settles both first.
void TaskBase::GetReward(const engine::Vector3& flyFrom) {
  if (!taskConfig) return;
  auto* tasks = TaskControl::I();
  AdServices()->ReportActivityReward(kArchiActivity, taskConfig->TaskID);
  // Adding the id does not save. Doing it before the points change lets the save inside
  // SetArchPointV store both together.
  tasks->AddInCurGetTaskIds(taskConfig->TaskID);
  // A box is earned with achievement points, so claiming one gives no points, moves no rank and
  // starts no point flight.
  const bool box = taskType == TaskType::ArchiPointTask;
  if (!box) {
    tasks->SetArchPointV(tasks->ArchPointV() + taskConfig->TaskPointV);
    // The rank moves only for rows worth at least 10 points; a row worth 9 adds its points and
    // leaves the rank alone.
    if (ProcessControl::I()->curProcessData.isOpenArchRank && taskConfig->TaskPointV > 9) {
      int ratio = 0, scale = 0;
      tasks->UpdateCurArChieveRank(ratio, scale);
      RankList_insrtUICtrl::Instance().UpdateStaticRank_Archi(ratio, scale);
    }
    tasks->curArchiPointFlyStartPos = flyFrom;
  }
  std::vector<ComRewardData> rewards;
  const auto& types = taskConfig->taskRewardTypes;
  const auto& nums = taskConfig->taskRewadNums;
  for (size_t i = 0; i < types.size() && i < nums.size(); ++i) {
    ComRewardData r;
    r.RewardType = types[i];
    // For a skin the number is an id and the count is 1: an entry of 205 becomes RewardId 205,
    // RewardNum 1. For other types 50 simply means 50 pieces.
    if (types[i] == kSkin) {
      r.RewardId = nums[i];
      r.RewardNum = 1;
    } else {
      r.RewardNum = nums[i];
    }
    r.isTaskFly = !box;
    rewards.push_back(r);
  }
  RewardSystem<ComRewardData>::GetRewards(rewards, {std::any(true), std::any(true)});
}

int CounterTask::curValue() const { return TaskControl::I()->KindValue(taskType); }
bool CounterTask::CheckTaskCom() const { return TaskControl::I()->KindCheck(taskType, targetV); }

// With level 21 reached and 3 time-limited levels passed, this shows 17 while the check below
// compares 20, so a target of 20 is complete with its bar at 0.85.
int ComLevelTask::curValue() const { return TaskControl::I()->KindValue(taskType); }
bool ComLevelTask::CheckTaskCom() const { return TaskControl::I()->KindCheck(taskType, targetV); }

int RankTask::curValue() const { return TaskControl::I()->MaxTopRank(); }
// The fraction is turned over because a smaller rank is better: target 10 with best 40 gives 0.25,
// and best 8 is capped at 1. A best of 0 or less shows an empty bar.
float RankTask::taskProV() const {
  const int best = curValue();
  if (best <= 0) return 0.f;
  return std::min(static_cast<float>(targetV) / static_cast<float>(best), 1.f);
}
bool RankTask::CheckTaskCom() const { return TaskControl::I()->KindCheck(taskType, targetV); }

std::unique_ptr<TaskBase> TaskFactory::GetTaskItem(int type, int target) const {
  switch (static_cast<TaskType>(type)) {
    case TaskType::ArchiPointTask: return std::make_unique<ArchiPointTask>(target);
    case TaskType::ComLevelTask: return std::make_unique<ComLevelTask>(target);
    case TaskType::RankTask: return std::make_unique<RankTask>(target);
    case TaskType::VideoPlayTask: return std::make_unique<VideoPlayTask>(target);
    case TaskType::SignTask: return std::make_unique<SignTask>(target);
    case TaskType::SpecialLvTask: return std::make_unique<SpecialLvTask>(target);
    case TaskType::GetTreasureTask: return std::make_unique<GetTreasureTask>(target);
    case TaskType::RaceFirstTask: return std::make_unique<RaceFirstTask>(target);
    case TaskType::GetSkinTask: return std::make_unique<GetSkinTask>(target);
    case TaskType::GetCoinTask: return std::make_unique<GetCoinTask>(target);
    case TaskType::ComStickTask: return std::make_unique<ComStickTask>(target);
    case TaskType::CollectFoodTask: return std::make_unique<CollectFoodTask>(target);
    case TaskType::TolvaneTask: return std::make_unique<TolvaneTask>(target);
  }
  return nullptr;
}

// Integer division drops the stage: 101003 gives 101, a ComLevelTask.
std::unique_ptr<TaskBase> TaskFactory::GetTaskItem(const TaskConfig& row) const {
  return GetTaskItem(row.TaskID / 1000, row.TaskTarget);
}

}  // namespace Tolvane
