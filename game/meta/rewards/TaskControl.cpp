/*
 * Keeps the player's task counters, decides which stage of each task chain is active, and orders
 * the list that shows them. Counters live in the saved data of TaskManager; a setter stores the
 * value, lets the active check of that kind raise the badge, then saves. OnInit must run first,
 * since it binds the manager, fills in starting values and builds the list. Each active stage has
 * a check in taskCheckDic that reads a task object held in activeTasks_, and the badge, tip and
 * sort queries all walk that table.
 */
#include "game/meta/rewards/TaskControl.h"

#include "game/meta/rewards/AchievementCtl.h"

#include <algorithm>
#include <any>

#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "framework/random/RandomHelper.h"
#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/level/LevelControl.h"
#include "game/level/NormalLevelControl.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/meta/ranks/RankControl.h"
#include "game/meta/ranks/SkinReads.h"
#include "game/meta/rewards/TaskBase.h"
#include "game/meta/rewards/TaskManager.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::MsgDispatcher;
using TaskType = TaskConst::TaskType;

namespace {
constexpr const char* kTaskRedPoint = "RrfreshTaskRedPointShow";
constexpr const char* kTaskListShow = "RefreshTaskListShow";
bool AchievementsOn() { return ProcessControl::I()->curProcessData.isOpenArchieve; }
bool NewHomeOpen() { return LevelHomeServices()->IsNewHomeOpen(); }
template <class T>
bool Has(const std::vector<T>& v, const T& x) { return std::find(v.begin(), v.end(), x) != v.end(); }
template <class T>
void Erase(std::vector<T>& v, const T& x) { v.erase(std::remove(v.begin(), v.end(), x), v.end()); }
// Takes the larger of the two indices, so playing an earlier level again does not lower level
// progress.
int LevelReach() {
  auto* hub = LevelControl::I();
  return std::max(hub->CurMaxLevelIndex(), hub->CurLevelIndex());
}
}  // namespace

// With A, B, C in the slots, removing B and adding D puts D between A and C, so D is visited
// before C in a walk.
bool TaskCheckTable::Add(int id, Check check) {
  if (Contains(id)) return false;
  if (!freeSlots_.empty()) {
    slots_[freeSlots_.back()] = std::make_pair(id, std::move(check));
    freeSlots_.pop_back();
  } else {
    slots_.emplace_back(std::make_pair(id, std::move(check)));
  }
  ++count_;
  return true;
}

bool TaskCheckTable::Remove(int id) {
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i] && slots_[i]->first == id) {
      // The slot is emptied, not erased: erasing would shift later entries and break the indices
      // kept in freeSlots_.
      slots_[i].reset();
      freeSlots_.push_back(i);
      --count_;
      return true;
    }
  }
  return false;
}

bool TaskCheckTable::Contains(int id) const {
  return std::any_of(slots_.begin(), slots_.end(), [id](const auto& s) { return s && s->first == id; });
}

void TaskCheckTable::ForEach(const std::function<bool(int, const Check&)>& f) const {
  // A copy: a check may change the table (a claim from inside a walk).
  auto slots = slots_;
  // Because the walk uses the copy, an entry removed meanwhile is still visited and one added
  // meanwhile is not.
  for (const auto& s : slots)
    if (s && !f(s->first, s->second)) return;
}

// Both are defined here, where TaskBase is a complete type, because activeTasks_ owns tasks
// through unique_ptr and the header only declares the class.
TaskControl::TaskControl() = default;
TaskControl::~TaskControl() = default;

// Null until OnInit has bound a manager that holds data. Until then the counters read 0 and their
// setters do nothing.
TaskData* TaskControl::Data() const { return manager_ && manager_->taskData ? &*manager_->taskData : nullptr; }

void TaskControl::Save() {
  if (manager_) manager_->OnSave();
}

// The member pointer lets one body serve all the counters. The value is stored before the badge
// test because the check reads it back through KindValue or KindCheck.
void TaskControl::SetCounter(int TaskData::*field, int v, std::optional<TaskType> badge) {
  auto* d = Data();
  if (!d || d->*field == v) return;
  d->*field = v;
  if (badge && CheckHaveComTask(*badge)) MsgDispatcher::SendMessage(kTaskRedPoint, {std::any(true)});
  Save();
}

#define TOLVANE_COUNTER(Get, Set, field, badge)                  \
  int TaskControl::Get() const { return Data() ? Data()->field : 0; } \
  void TaskControl::Set(int v) { SetCounter(&TaskData::field, v, badge); }
// The last column names the kind whose badge a change may raise. The two nullopt rows are values
// that no task kind measures.
TOLVANE_COUNTER(ArchPointV, SetArchPointV, archPointV, TaskType::ArchiPointTask)
TOLVANE_COUNTER(CurArchievePlayerRank, SetCurArchievePlayerRank, playerCurArchieveRank, std::nullopt)
TOLVANE_COUNTER(CurComulCoins, SetCurComulCoins, comulGetCoin, TaskType::GetCoinTask)
TOLVANE_COUNTER(GetKeyNum, SetGetKeyNum, getKeyTimes, TaskType::GetTreasureTask)
TOLVANE_COUNTER(GetRaceFirst, SetGetRaceFirst, getRaceFirstTimes, TaskType::RaceFirstTask)
TOLVANE_COUNTER(MaxTopRank, SetMaxTopRank, maxTopRank, TaskType::RankTask)
TOLVANE_COUNTER(SignDays, SetSignDays, signDay, TaskType::SignTask)
TOLVANE_COUNTER(ComSpecialLvNum, SetComSpecialLvNum, comSpecialLvNum, TaskType::SpecialLvTask)
TOLVANE_COUNTER(VideoPlayTimes, SetVideoPlayTimes, videoPlayTimes, TaskType::VideoPlayTask)
TOLVANE_COUNTER(AchiBoxStartIndex, SetAchiBoxStartIndex, achiBoxStartIndex, std::nullopt)
TOLVANE_COUNTER(ComStickNum, SetComStickNum, comStickNum, TaskType::ComStickTask)
#undef TOLVANE_COUNTER

int TaskControl::ComTimeLmitLevelNum() const { return NewHomeOpen() && Data() ? Data()->comTimeLmitLevelNum : 0; }
int TaskControl::ComTimeLmitLevelNumStored() const { return Data() ? Data()->comTimeLmitLevelNum : 0; }
// No badge is needed: this number lowers only the shown level progress, and KindCheck for
// ComLevelTask does not use it.
void TaskControl::SetComTimeLmitLevelNum(int v) { SetCounter(&TaskData::comTimeLmitLevelNum, v, std::nullopt); }

// Returns a reference to the live list, or to a shared empty one without data. Adding an id may
// reallocate the live list, so don't hold iterators across AddInCurGetTaskIds.
const std::vector<int>& TaskControl::CurGetTaskIds() const {
  static const std::vector<int> none;
  return Data() ? Data()->curGetTaskIds : none;
}

void TaskControl::AddInCurGetTaskIds(int id) {
  if (auto* d = Data(); d && !Has(d->curGetTaskIds, id)) d->curGetTaskIds.push_back(id);
}

bool TaskControl::IsClaimed(int id) const { return Has(CurGetTaskIds(), id); }

int TaskControl::KindValue(TaskType type) const {
  switch (type) {
    case TaskType::ArchiPointTask: return ArchPointV();
    // The level reached is not itself counted as passed: reach 21 with no time-limited levels
    // gives 20.
    case TaskType::ComLevelTask: return LevelReach() - ComTimeLmitLevelNum() - 1;
    case TaskType::RankTask: return MaxTopRank();
    case TaskType::VideoPlayTask: return VideoPlayTimes();
    case TaskType::SignTask: return SignDays();
    case TaskType::SpecialLvTask: return ComSpecialLvNum();
    case TaskType::GetTreasureTask: return GetKeyNum();
    case TaskType::RaceFirstTask: return GetRaceFirst();
    case TaskType::GetSkinTask: return SkinReads::CurUnlockSkinNum();
    case TaskType::GetCoinTask: return CurComulCoins();
    case TaskType::ComStickTask: return ComStickNum();
    case TaskType::CollectFoodTask: return SkinReads::UnlockFoodNum();
    case TaskType::TolvaneTask: return SkinReads::CurGetSpuzzleNum();
  }
  return 0;
}

bool TaskControl::KindCheck(TaskType type, int target) const {
  switch (type) {
    case TaskType::ComLevelTask: return LevelReach() - 1 >= target;
    // Rank is the one kind where smaller is better, so the comparison is reversed.
    case TaskType::RankTask: return MaxTopRank() <= target;
    default: return KindValue(type) >= target;
  }
}

bool TaskControl::CheckHaveComTask(TaskType type) const {
  if (!AchievementsOn() || taskCheckDic.Empty()) return false;
  bool result = false;
  taskCheckDic.ForEach([&](int id, const TaskCheckTable::Check& check) {
    // The id without its stage is the kind, so 109004 belongs to 109. The first entry of the kind
    // decides and ends the walk, which fits because InitTypeTasks registers at most one stage per
    // kind.
    if (id / 1000 != static_cast<int>(type)) return true;
    result = check();
    return false;
  });
  return result;
}

std::vector<const TaskConfig*> TaskControl::archiPointTaskConfigs() const {
  const auto& all = ConfigMgr::Instance().taskConfigs;
  auto it = all.find(static_cast<int>(TaskType::ArchiPointTask));
  return it == all.end() ? std::vector<const TaskConfig*>{} : it->second;
}

// An index outside the rows logs an error and keeps the previous maximum.
void TaskControl::InitArchPointMaxV(int index) {
  const auto rows = archiPointTaskConfigs();
  if (index >= 0 && index < static_cast<int>(rows.size())) {
    CurMaxArchPointV = rows[index]->TaskTarget;
  } else {
    CLog::Error("Error[TaskConfig]: no achievement box " + std::to_string(index) + " among " +
                std::to_string(rows.size()) + " rows");
  }
}

float TaskControl::ArchPointStep() const {
  const auto rows = archiPointTaskConfigs();
  return rows.empty() ? 0.f : static_cast<float>(rows.front()->TaskTarget);
}

// The bar covers four boxes, starting one step below the box at the start index, and treats the
// first box's target as the spacing of them all. With step 100, start at the box for 300 and 250
// points, it gives (100 + 250 - 300) / 400 = 0.125.
float TaskControl::archPointVPro() const {
  const auto rows = archiPointTaskConfigs();
  const float step = ArchPointStep();
  const int start = AchiBoxStartIndex();
  if (step <= 0.f || start < 0 || start >= static_cast<int>(rows.size())) return 0.f;
  return (step + static_cast<float>(ArchPointV() - rows[start]->TaskTarget)) / (step * 4);
}

int TaskControl::GetRandomRankDownNum(int& ratio, int& scale) const {
  int a = 1, b = 2;
  bool found = false;
  ConfigMgr::Instance().dicAchiPointRankSub.ForEach([&](const AchiPointRankSubConfig& r) {
    // ForEach offers no way to stop here, so the flag skips the remaining rows. Each visited row
    // replaces the range, so a rank beyond the last areaValue uses the last range read, and 1 to 2
    // stands when no row supplies one. This relies on rows coming in rising areaValue.
    if (found) return;
    if (r.randValue.size() >= 2) {
      a = r.randValue[0];
      b = r.randValue[1];
    }
    if (r.areaValue >= CurArchievePlayerRank()) found = true;
  });
  if (b < a) std::swap(a, b);
  int power = 0;
  // The ratio is built from one over the middle of the range: 10 to 30 gives 1/20, or 0.05. The
  // power reported back becomes a scale of ten to that power, so 2 gives 100.
  ratio = ExtesionMethod::FloatToInt_Ratio(1.f / ((a + b) * 0.5f), power);
  scale = 1;
  for (int i = 0; i < power; ++i) scale *= 10;
  return GameFramework::RandomHelper::Random(a, b);
}

void TaskControl::UpdateCurArChieveRank(int& ratio, int& scale) {
  const int drop = GetRandomRankDownNum(ratio, scale);
  const int rank = CurArchievePlayerRank();
  // The rank improves by the drop but stops at 1: rank 50 with a drop of 12 becomes 38, and rank 5
  // becomes 1.
  SetCurArchievePlayerRank(drop < rank ? rank - drop : 1);
}

// Rebuilds the count from zero out of the level table; a level counts when its row exists and
// Difficult is not 0. OnInit calls it only while the stored count is 0.
void TaskControl::RecountComSpecialLv() {
  SetComSpecialLvNum(0);
  const int top = LevelControl::I()->CurMaxLevelIndex();
  for (int i = 1; i < top - 1; ++i) {
    const auto* row = NormalLevelControl::I()->GetRealLvConfig(i);
    if (row && row->Difficult != 0) SetComSpecialLvNum(ComSpecialLvNum() + 1);
  }
}

void TaskControl::OnInit() {
  // Comes first, since every counter read or set below goes through the manager.
  manager_ = GameFramework::DataManagerPool::Instance().GetModel<TaskManager>();
  alreadComOverTask.clear();
  // Emptied before the counters are filled in: with no checks registered, CheckHaveComTask is
  // false and the setters below send no badge message.
  taskCheckDic = TaskCheckTable{};
  haveTipTaskIds.clear();
  waitGetTaskIds.clear();
  activeTasks_.clear();
  // A rank below 1 means none is set yet, so the player starts at the largest areaValue and climbs
  // towards 1 from there.
  if (CurArchievePlayerRank() < 1) {
    int top = 1;
    ConfigMgr::Instance().dicAchiPointRankSub.ForEach(
        [&top](const AchiPointRankSubConfig& r) { top = std::max(top, r.areaValue); });
    SetCurArchievePlayerRank(top);
  }
  const int coins = LevelControl::I()->CurCoinNum();
  // The collected total can never be less than the coins now held, so it is raised to match.
  if (CurComulCoins() < coins) SetCurComulCoins(coins);
  if (MaxTopRank() < 1) SetMaxTopRank(RankControl::I()->CurPlayerRank());
  if (ComSpecialLvNum() == 0) RecountComSpecialLv();
  // The fourth box counted from the start index is the upper end of the four that archPointVPro
  // spans.
  InitArchPointMaxV(AchiBoxStartIndex() + 3);
  if (AchievementsOn()) InitTaskList();
}

void TaskControl::AddTaskList(int id, TaskCheckTable::Check check) { taskCheckDic.Add(id, std::move(check)); }
// Only the check goes. The task object stays in activeTasks_, so ActiveTask still finds it until
// the next OnInit.
void TaskControl::RemoveTaskList(int id) { taskCheckDic.Remove(id); }

// A newly waiting task moves to the front of the page. An id already waiting returns false and
// keeps its place; a box id is recorded but not listed.
bool TaskControl::AddWaitGetTaskIDs(int id) {
  if (Has(waitGetTaskIds, id)) return false;
  waitGetTaskIds.push_back(id);
  InsertInShowItemList(0, id);
  return true;
}

void TaskControl::RemoveWaitGetTaskIDs(int id) {
  if (!TaskConst::IsArchiBoxId(id)) Erase(waitGetTaskIds, id);
}

void TaskControl::InsertInShowItemList(int index, int id) {
  if (TaskConst::IsArchiBoxId(id)) return;
  // Removing first turns a repeated insert into a move, and the clamp must follow because the list
  // may have shrunk: index 3 in a list of three that held the id becomes 2.
  RemoveShowItemList(id);
  index = std::clamp(index, 0, static_cast<int>(showItemList.size()));
  showItemList.insert(showItemList.begin() + index, id);
}

// Leaves a listed id where it is. Unlike InsertInShowItemList it accepts box ids, which is how the
// last box row gets onto the page.
void TaskControl::AppendShowItem(int id) {
  if (!Has(showItemList, id)) showItemList.push_back(id);
}

void TaskControl::RemoveShowItemList(int id) { Erase(showItemList, id); }

void TaskControl::AddHaveComTipTask(int id) {
  if (!Has(haveTipTaskIds, id)) haveTipTaskIds.push_back(id);
}

void TaskControl::AddAlreadyComTaskIds(int id) {
  if (!Has(alreadComOverTask, id)) alreadComOverTask.push_back(id);
}

// Answers only whether some check passes, stopping at the first, and counts tasks whose tip was
// already recorded.
bool TaskControl::CheckHaveNeedPopTipTask() const {
  bool any = false;
  taskCheckDic.ForEach([&any](int, const TaskCheckTable::Check& check) {
    any = check();
    return !any;
  });
  return any;
}

// The result and the id answer different questions: true with id 0 means something is complete but
// nothing needs a new tip. Without record the walk stops at the first new task; with it, every new
// one is marked and id ends as the last. If 101002 and then 109001 are new, the ids are 101002 and
// 109001 respectively.
bool TaskControl::CheckHaveNeedPopTipTask(int& id, bool record) {
  id = 0;
  bool any = false;
  taskCheckDic.ForEach([&](int taskId, const TaskCheckTable::Check& check) {
    if (!check()) return true;
    any = true;
    if (TaskConst::IsArchiBoxId(taskId) || Has(haveTipTaskIds, taskId)) return true;
    id = taskId;
    if (!record) return false;
    AddHaveComTipTask(taskId);
    return true;
  });
  return any;
}

// Complete tasks come first in slot order, boxes excepted, and the rest keep their former order.
// If only 109003 is complete, 101002, 104001, 109003 becomes 109003, 101002, 104001.
void TaskControl::SortShowItemList() {
  std::vector<int> sorted;
  taskCheckDic.ForEach([&sorted](int id, const TaskCheckTable::Check& check) {
    if (id > 100999 && check()) sorted.push_back(id);
    return true;
  });
  for (int id : showItemList)
    if (!Has(sorted, id)) sorted.push_back(id);
  showItemList = std::move(sorted);
}

// The next stage is the following id, 101003 to 101004. On false, noNext tells a finished chain
// from a stage already listed. On success the new id takes over the old place when showIndex is
// valid, but its check is not registered here.
bool TaskControl::RefreshNextTask(int id, int showIndex, std::unique_ptr<TaskBase>& task, bool& noNext) {
  task.reset();
  const TaskConfig* next = ConfigMgr::Instance().dicTask.Find(id + 1);
  noNext = next == nullptr;
  if (!next || Has(showItemList, id + 1)) return false;
  if (showIndex >= 0 && showIndex < static_cast<int>(showItemList.size())) showItemList[showIndex] = id + 1;
  task = TaskFactory::Instance().GetTaskItem(*next);
  return true;
}

bool TaskControl::TryShowTask(TaskType type, int id, int target) {
  const bool done = KindCheck(type, target);
  // False tells InitTypeTasks to go on to the following stage. A stage that is complete but
  // unclaimed stays, as its reward is still waiting.
  if (done && IsClaimed(id)) return false;
  if (done) AddWaitGetTaskIDs(id);
  InsertInShowItemList(0, id);
  return true;
}

void TaskControl::RegisterTaskCheck(int id, TaskType type, int target) {
  // A stage registered twice keeps its first task object.
  if (!ActiveTask(id)) {
    auto task = TaskFactory::Instance().GetTaskItem(static_cast<int>(type), target);
    if (!task) return;
    activeTasks_.emplace_back(id, std::move(task));
  }
  // The check finds its task by id, so it never outlives it.
  AddTaskList(id, [this, id] {
    const TaskBase* t = ActiveTask(id);
    return t && t->CheckTaskCom();
  });
  // A task already complete when registered counts as tipped, so the recorded tip query does not
  // announce it again. ActiveTask cannot be null here, because the block above either created the
  // task or returned.
  if (ActiveTask(id)->CheckTaskCom()) AddHaveComTipTask(id);
}

// The task remains owned by activeTasks_. Growth of that vector moves only the owning pointers, so
// the returned one stays valid until OnInit clears the list.
TaskBase* TaskControl::ActiveTask(int id) const {
  for (const auto& [taskId, task] : activeTasks_)
    if (taskId == id) return task.get();
  return nullptr;
}

// Finds the first stage of a chain that is not both complete and claimed, lists it and registers
// its check. With stages 1 and 2 claimed, stage 3 is shown and the later ones wait. A kind without
// rows, or one switched off by the conditions below, adds nothing.
void TaskControl::InitTypeTasks(TaskType type) {
  const auto& all = ConfigMgr::Instance().taskConfigs;
  auto it = all.find(static_cast<int>(type));
  if (it == all.end()) return;
  if (type == TaskType::RankTask && !ProcessControl::I()->curProcessData.isShowRank) return;
  if ((type == TaskType::GetTreasureTask || type == TaskType::RaceFirstTask) && NewHomeOpen()) return;
  const auto& rows = it->second;
  for (size_t i = 0; i < rows.size(); ++i) {
    const TaskConfig& row = *rows[i];
    // The boxes have no check of their own: only their last row is listed.
    const bool shown = type != TaskType::ArchiPointTask && TryShowTask(type, row.TaskID, row.TaskTarget);
    if (shown) {
      RegisterTaskCheck(row.TaskID, type, row.TaskTarget);
      return;
    }
    // Reached on the last row only when no stage was shown: the finished chain keeps its final row
    // at the end of the page and is marked as over.
    if (i + 1 == rows.size()) {
      AppendShowItem(row.TaskID);
      AddAlreadyComTaskIds(row.TaskID);
    }
  }
}

void TaskControl::InitTaskList() {
  showItemList.clear();
  const int count = static_cast<int>(ConfigMgr::Instance().dicTaskType.Count());
  // Runs from the last rank index down to 1 because each shown stage is inserted at the front,
  // which leaves index 1 on top.
  for (int r = count; r >= 1; --r)
    InitTypeTasks(static_cast<TaskType>(ConfigHelper::Instance().GetTaskTypeByRankIndex(r)));
  // Waiting tasks are then lifted above the others. Walking backwards keeps their order: for A, B
  // it inserts B, then A, and the page begins A, B.
  for (auto it = waitGetTaskIds.rbegin(); it != waitGetTaskIds.rend(); ++it) InsertInShowItemList(0, *it);
}

void TaskControl::OnDispose() {
  // The achievement screen is let go before this control resets, and only if its controller
  // exists, so disposal also works when the screen was never used.
  if (AchievementCtl::HasInstance()) {
    AchievementCtl::Instance().achievementUI.reset();
    AchievementCtl::Instance().CloseUIBefore();
  }
  ResetInstance();
}

}  // namespace Tolvane
