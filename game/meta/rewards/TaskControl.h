#pragma once
// The player's task and achievement progress: the saved counters the game
// reports into, the achievement points and their rank, and the task list
// (the active stage of every chain, the page order, the badge sets).

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Vector3.h"
#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "game/foundation/config/FeatureTables.h"
#include "game/meta/rewards/TaskConst.h"
#include "game/meta/rewards/TaskData.h"

namespace Tolvane {

class TaskBase;
class TaskManager;

// Task id → completion check, enumerated in slot order: a new entry takes the
// slot of the entry removed last, else it is appended.
class TaskCheckTable {
 public:
  using Check = std::function<bool()>;
  bool Add(int id, Check check);  // false (and unchanged) when present
  bool Remove(int id);
  bool Contains(int id) const;
  bool Empty() const { return count_ == 0; }
  // f(id, check) in slot order; stops when f returns false.
  void ForEach(const std::function<bool(int, const Check&)>& f) const;

 private:
  std::vector<std::optional<std::pair<int, Check>>> slots_;
  std::vector<size_t> freeSlots_;
  size_t count_ = 0;
};

class TaskControl : public GameFramework::ControlBase<TaskControl>, public GameFramework::IControl {
 public:
  using TaskType = TaskConst::TaskType;
  TaskControl();
  ~TaskControl() override;
  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnInit() override;
  void Updata(float, float) override {}
  // Also gives back the achievement screen's items, whose machines end with the game.
  void OnDispose() override;

  // Counters: a change stores, raises the task badge when the active task of
  // its kind is complete, and saves; setting the same value does nothing.
  int ArchPointV() const;
  void SetArchPointV(int v);
  int CurArchievePlayerRank() const;
  void SetCurArchievePlayerRank(int v);
  int CurComulCoins() const;
  void SetCurComulCoins(int v);
  int GetKeyNum() const;
  void SetGetKeyNum(int v);
  int GetRaceFirst() const;
  void SetGetRaceFirst(int v);
  int MaxTopRank() const;
  void SetMaxTopRank(int v);
  int SignDays() const;
  void SetSignDays(int v);
  int ComSpecialLvNum() const;
  void SetComSpecialLvNum(int v);
  int VideoPlayTimes() const;
  void SetVideoPlayTimes(int v);
  int AchiBoxStartIndex() const;
  void SetAchiBoxStartIndex(int v);
  int ComStickNum() const;
  void SetComStickNum(int v);
  int ComTimeLmitLevelNum() const;  // 0 unless the new home menu is open
  int ComTimeLmitLevelNumStored() const;
  void SetComTimeLmitLevelNum(int v);

  const std::vector<int>& CurGetTaskIds() const;
  void AddInCurGetTaskIds(int id);  // saved with the next save
  bool IsClaimed(int id) const;

  // The counter a kind shows, and whether it reached the target.
  int KindValue(TaskType type) const;
  bool KindCheck(TaskType type, int target) const;

  bool CheckHaveComTask(TaskType type) const;
  std::vector<const TaskConfig*> archiPointTaskConfigs() const;
  void InitArchPointMaxV(int index);
  float ArchPointStep() const;
  float archPointVPro() const;
  int GetRandomRankDownNum(int& ratio, int& scale) const;
  void UpdateCurArChieveRank(int& ratio, int& scale);
  void DebugCurShowIndexList() {}

  // The task list.
  void AddTaskList(int id, TaskCheckTable::Check check);
  void RemoveTaskList(int id);
  bool AddWaitGetTaskIDs(int id);
  void RemoveWaitGetTaskIDs(int id);
  void InsertInShowItemList(int index, int id);
  void AppendShowItem(int id);
  void RemoveShowItemList(int id);
  void AddHaveComTipTask(int id);
  void AddAlreadyComTaskIds(int id);
  bool CheckHaveNeedPopTipTask() const;
  bool CheckHaveNeedPopTipTask(int& id, bool record);
  void SortShowItemList();
  bool RefreshNextTask(int id, int showIndex, std::unique_ptr<TaskBase>& task, bool& noNext);
  void InitTaskList();
  // The active task of a chain, built once per stage.
  TaskBase* ActiveTask(int id) const;
  // Registers the stage's check on a task object of the control's own, so no
  // check outlives the list item that showed the stage.
  void RegisterTaskCheck(int id, TaskType type, int target);

  TaskCheckTable taskCheckDic;
  std::vector<int> waitGetTaskIds;
  std::vector<int> showItemList;
  std::vector<int> haveTipTaskIds;
  std::vector<int> alreadComOverTask;
  int CurMaxArchPointV = 0;
  engine::Vector3 curArchiPointFlyStartPos;

 private:
  TaskData* Data() const;
  // Stores a changed counter, raises the badge for its kind, saves.
  void SetCounter(int TaskData::*field, int v, std::optional<TaskType> badge);
  void RecountComSpecialLv();
  void InitTypeTasks(TaskType type);
  bool TryShowTask(TaskType type, int id, int target);
  void Save();

  TaskManager* manager_ = nullptr;
  std::vector<std::pair<int, std::unique_ptr<TaskBase>>> activeTasks_;
  bool activeUpdate_ = false;
};

}  // namespace Tolvane
