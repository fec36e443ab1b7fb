#pragma once
// A shown task's machine: started (not complete), waiting to be claimed, and
// claimed (which moves the item on to its chain's next stage). The list item
// that shows the task implements TaskItemBase's drawing operations.

#include <functional>
#include <memory>

#include "engine/core/Vector3.h"
#include "framework/FsmState.h"
#include "framework/IFsm.h"
#include "game/foundation/util/ComFsmManager.h"
#include "game/meta/rewards/TaskBase.h"
#include "game/meta/rewards/TaskConst.h"

namespace Tolvane {

class TaskFsm;

class TaskItemBase {
 public:
  virtual ~TaskItemBase();
  virtual engine::Vector3 ArchiPointStartPos() const { return {}; }
  virtual void SetData(int showIndex, std::unique_ptr<TaskBase> task, bool createFsm);
  // Takes over the chain's next stage when there is one.
  virtual bool RefreshNextTask(bool& noNext);
  virtual void Recycle();
  virtual void RefreshRewardShow() = 0;
  virtual void RefreshState(TaskConst::TaskState state) = 0;
  virtual void RefreshTaskProShow() = 0;

  std::unique_ptr<TaskBase> taskBase;
  int ShowIndex = 0;
  std::unique_ptr<TaskFsm> taskFsm;
  std::function<void()> onClick;  // the claim while the task waits
  TaskConst::TaskState state = TaskConst::TaskState::Start;
};

class TaskFsm : public ComFsmManager<TaskFsm> {
 public:
  void CreateFsm(TaskItemBase* item);
  TaskItemBase* item = nullptr;
};

class TaskItemStateBase : public GameFramework::FsmState<TaskFsm> {
 public:
  using Fsm = GameFramework::IFsm<TaskFsm>;
  TaskItemStateBase(TaskItemBase* item, TaskConst::TaskState state) : taskItem(item), taskState(state) {}
  void OnInit(Fsm* fsm) override { ownerFsm = fsm; }
  void OnEnter(Fsm* fsm) override;
  TaskItemBase* taskItem;
  TaskConst::TaskState taskState;
  Fsm* ownerFsm = nullptr;

 protected:
  int Id() const;
  bool IsBox() const;
  bool Complete() const;
  void RegisterCheck() const;
  void SortAndShow() const;
  static void SendBadge();
};

class TaskStartState : public TaskItemStateBase {
 public:
  explicit TaskStartState(TaskItemBase* item) : TaskItemStateBase(item, TaskConst::TaskState::Start) {}
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float, float) override;
};

class TaskWaitGetState : public TaskItemStateBase {
 public:
  explicit TaskWaitGetState(TaskItemBase* item) : TaskItemStateBase(item, TaskConst::TaskState::WaitGet) {}
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float, float) override;
  void OnLeave(Fsm* fsm, bool isShutdown) override;
  void OnGetReward();
};

class TaskComState : public TaskItemStateBase {
 public:
  explicit TaskComState(TaskItemBase* item) : TaskItemStateBase(item, TaskConst::TaskState::Com) {}
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float, float) override;
};

}  // namespace Tolvane
