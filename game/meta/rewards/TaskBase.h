#pragma once
// One task of the task table: its kind, target and row, the progress it shows,
// whether it is complete, and the claim that pays its rewards. The thirteen
// kinds differ only in the counter they read.

#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/foundation/config/FeatureTables.h"
#include "game/foundation/util/SingleClass.h"
#include "game/meta/rewards/TaskConst.h"

namespace Tolvane {

class TaskBase {
 public:
  TaskBase(TaskConst::TaskType type, int target);
  virtual ~TaskBase() = default;

  virtual int curValue() const { return 0; }
  virtual float taskProV() const;
  virtual bool CheckTaskCom() const { return false; }

  // Swaps the first random-skin reward whose kind has no coin skin left for coins.
  bool RefreshSkinReward();
  bool CheckHaveSkinRewars() const;
  void GetReward(const engine::Vector3& flyFrom);

  TaskConst::TaskType taskType;
  int targetV;
  // The row itself (a reward swap changes it for every later task of the row); null when none matches.
  TaskConfig* taskConfig = nullptr;
};

// The kinds whose completion is "counter ≥ target".
class CounterTask : public TaskBase {
 public:
  using TaskBase::TaskBase;
  int curValue() const override;
  bool CheckTaskCom() const override;
};

#define TOLVANE_COUNTER_TASK(Name)                                                  \
  class Name final : public CounterTask {                                          \
   public:                                                                          \
    explicit Name(int target) : CounterTask(TaskConst::TaskType::Name, target) {}  \
  };
TOLVANE_COUNTER_TASK(ArchiPointTask)
TOLVANE_COUNTER_TASK(VideoPlayTask)
TOLVANE_COUNTER_TASK(SignTask)
TOLVANE_COUNTER_TASK(SpecialLvTask)
TOLVANE_COUNTER_TASK(GetTreasureTask)
TOLVANE_COUNTER_TASK(RaceFirstTask)
TOLVANE_COUNTER_TASK(GetSkinTask)
TOLVANE_COUNTER_TASK(GetCoinTask)
TOLVANE_COUNTER_TASK(ComStickTask)
TOLVANE_COUNTER_TASK(CollectFoodTask)
TOLVANE_COUNTER_TASK(TolvaneTask)
#undef TOLVANE_COUNTER_TASK

// Passed time-limited levels count for completion, not for the shown progress.
class ComLevelTask final : public TaskBase {
 public:
  explicit ComLevelTask(int target) : TaskBase(TaskConst::TaskType::ComLevelTask, target) {}
  int curValue() const override;
  bool CheckTaskCom() const override;
};

// Complete at the target rank or better (smaller).
class RankTask final : public TaskBase {
 public:
  explicit RankTask(int target) : TaskBase(TaskConst::TaskType::RankTask, target) {}
  int curValue() const override;
  float taskProV() const override;
  bool CheckTaskCom() const override;
};

class TaskFactory : public SingleClass<TaskFactory> {
 public:
  // Null for a type outside the thirteen kinds.
  std::unique_ptr<TaskBase> GetTaskItem(int type, int target) const;
  std::unique_ptr<TaskBase> GetTaskItem(const TaskConfig& row) const;
};

}  // namespace Tolvane
