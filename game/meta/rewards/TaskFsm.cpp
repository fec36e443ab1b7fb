/*
 * Moves a shown task item between three states that follow from two facts: whether its task is
 * complete and whether its id is claimed. CreateFsm picks the first state from them, and each
 * state's OnUpdate tests them again and changes state when they no longer fit. Entering the
 * claimed state may swap the item's task for the next stage of its chain, and the next update then
 * sorts the new task into its own state. The states keep a raw pointer to the item that owns the
 * machine, so the machine has to be taken down while the item still exists.
 */
#include "game/meta/rewards/TaskFsm.h"

#include <algorithm>
#include <any>
#include <string>

#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/meta/rewards/TaskControl.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"

namespace Tolvane {

using GameFramework::CLog;
using TaskState = TaskConst::TaskState;

namespace {
TaskControl& Tasks() { return *TaskControl::I(); }
bool HomeOpen() {
  auto* m = UtilityHelper::UIModule();
  return m && (m->GetUI("HomeMenuUI") || m->GetUI("HomeMenu_StickModelUI"));
}
}  // namespace

// The body runs before the members are destroyed, so taskBase is still there while the machine
// goes down.
TaskItemBase::~TaskItemBase() {
  if (taskFsm) taskFsm->DestoryFsm();
}

// The task is stored first because CreateFsm reads it to choose the opening state. With createFsm
// false, a machine that already exists is kept.
void TaskItemBase::SetData(int showIndex, std::unique_ptr<TaskBase> task, bool createFsm) {
  ShowIndex = showIndex;
  taskBase = std::move(task);
  if (!createFsm) return;
  taskFsm = std::make_unique<TaskFsm>();
  taskFsm->CreateFsm(this);
}

// With no task or configuration this gives false with noNext set, the pair that TaskComState takes
// as the end of a chain.
bool TaskItemBase::RefreshNextTask(bool& noNext) {
  if (!taskBase || !taskBase->taskConfig) {
    noNext = true;
    return false;
  }
  std::unique_ptr<TaskBase> next;
  const bool taken = Tasks().RefreshNextTask(taskBase->taskConfig->TaskID, ShowIndex, next, noNext);
  if (next) taskBase = std::move(next);
  CLog::Log("RefreshNextTask：" + std::to_string(taskBase->taskConfig ? taskBase->taskConfig->TaskID : 0));
  return taken;
}

void TaskItemBase::Recycle() {
  if (taskFsm) taskFsm->DestoryFsm();
  taskFsm.reset();
  // The click handler captures a state that belongs to the machine, so it must not outlive it.
  onClick = nullptr;
}

void TaskFsm::CreateFsm(TaskItemBase* owner) {
  DestoryFsm();
  item = owner;
  GameFramework::Fsm<TaskFsm>::StateList states;
  states.push_back(std::make_unique<TaskStartState>(owner));
  states.push_back(std::make_unique<TaskWaitGetState>(owner));
  states.push_back(std::make_unique<TaskComState>(owner));
  // The object's own address is the registration name, which keeps the machines of live items
  // apart.
  Regist(std::to_string(reinterpret_cast<std::uintptr_t>(this)), std::move(states));
  const int id = owner->taskBase && owner->taskBase->taskConfig ? owner->taskBase->taskConfig->TaskID : 0;
  const bool done = owner->taskBase && owner->taskBase->CheckTaskCom();
  // Complete and unclaimed opens waiting, complete and claimed opens claimed; an incomplete task
  // opens the start state whatever its claim says.
  if (done && !Tasks().IsClaimed(id)) {
    Tasks().AddHaveComTipTask(id);
    CLog::Log("StartFsm：TaskWaitGetState");
    StartState<TaskWaitGetState>();
  } else if (done) {
    CLog::Log("StartFsm：TaskComState");
    StartState<TaskComState>();
  } else {
    CLog::Log("StartFsm：TaskStartState");
    StartState<TaskStartState>();
  }
}

int TaskItemStateBase::Id() const {
  return taskItem->taskBase && taskItem->taskBase->taskConfig ? taskItem->taskBase->taskConfig->TaskID : 0;
}
bool TaskItemStateBase::IsBox() const {
  return taskItem->taskBase && taskItem->taskBase->taskType == TaskConst::TaskType::ArchiPointTask;
}
bool TaskItemStateBase::Complete() const { return taskItem->taskBase && taskItem->taskBase->CheckTaskCom(); }

void TaskItemStateBase::RegisterCheck() const {
  const TaskBase* task = taskItem->taskBase.get();
  if (task && task->taskConfig) Tasks().RegisterTaskCheck(Id(), task->taskType, task->targetV);
}

void TaskItemStateBase::SortAndShow() const {
  Tasks().SortShowItemList();
  GameFramework::MsgDispatcher::SendMessage("RefreshTaskListShow");
}

void TaskItemStateBase::SendBadge() {
  GameFramework::MsgDispatcher::SendMessage("RrfreshTaskRedPointShow", {std::any(Tasks().CheckHaveNeedPopTipTask())});
}

void TaskItemStateBase::OnEnter(Fsm*) {
  // While RefreshState draws, the item's state field still holds the previous state.
  taskItem->RefreshState(taskState);
  taskItem->state = taskState;
}

void TaskStartState::OnEnter(Fsm* fsm) {
  TaskItemStateBase::OnEnter(fsm);
  CLog::Log(std::to_string(Id()) + "进入任务开始状态！！！");
  taskItem->onClick = nullptr;
  RegisterCheck();
  taskItem->RefreshRewardShow();
  if (!IsBox()) SortAndShow();
  SendBadge();
}

void TaskStartState::OnUpdate(Fsm* fsm, float, float) {
  if (!fsm->CurrentState()) return;
  taskItem->RefreshTaskProShow();
  if (Complete()) {
    // A completed task that is already claimed skips the waiting state, so no claim click is
    // offered for it.
    if (Tasks().IsClaimed(Id()))
      ChangeState<TaskComState>(fsm);
    else
      ChangeState<TaskWaitGetState>(fsm);
    return;
  }
  if (taskItem->taskBase->CheckHaveSkinRewars() && taskItem->taskBase->RefreshSkinReward()) taskItem->RefreshRewardShow();
}

void TaskWaitGetState::OnEnter(Fsm* fsm) {
  TaskItemStateBase::OnEnter(fsm);
  CLog::Log(std::to_string(Id()) + "进入等待领取状态！！！");
  taskItem->RefreshRewardShow();
  RegisterCheck();
  Tasks().AddWaitGetTaskIDs(Id());
  if (HomeOpen()) Tasks().AddHaveComTipTask(Id());
  if (!IsBox()) SortAndShow();
  // The handler captures this state; both other states clear it on entry.
  taskItem->onClick = [this] { OnGetReward(); };
  SendBadge();
}

void TaskWaitGetState::OnUpdate(Fsm* fsm, float, float) {
  if (!fsm->CurrentState()) return;
  if (Tasks().IsClaimed(Id())) {
    ChangeState<TaskComState>(fsm);
    return;
  }
  if (!Complete()) {
    ChangeState<TaskStartState>(fsm);
    return;
  }
  // A box is drawn again on every update while it waits, other tasks only on entry.
  if (IsBox()) taskItem->RefreshState(taskState);
  if (taskItem->taskBase->CheckHaveSkinRewars() && taskItem->taskBase->RefreshSkinReward()) taskItem->RefreshRewardShow();
}

void TaskWaitGetState::OnLeave(Fsm*, bool) {
  // The id has to be read before the claimed state swaps the task, or the old id would stay among
  // the waiting ones.
  Tasks().RemoveWaitGetTaskIDs(Id());
  SendBadge();
}

void TaskWaitGetState::OnGetReward() {
  if (taskItem->taskBase) taskItem->taskBase->GetReward(taskItem->ArchiPointStartPos());
  // Moves on at once instead of leaving it to the next OnUpdate to notice the claim.
  if (ownerFsm && ownerFsm->CurrentState()) ChangeState<TaskComState>(ownerFsm);
}

void TaskComState::OnEnter(Fsm* fsm) {
  TaskItemStateBase::OnEnter(fsm);
  // Kept in a local because RefreshNextTask may replace the task. Id() then names the new stage,
  // while the end-of-chain calls below need the finished one.
  const int id = Id();
  CLog::Log(std::to_string(id) + "进入任务完成状态！！！");
  taskItem->RefreshRewardShow();
  taskItem->onClick = nullptr;
  Tasks().RemoveTaskList(id);
  const auto& over = Tasks().alreadComOverTask;
  if (!IsBox() && std::find(over.begin(), over.end(), id) == over.end()) {
    bool noNext = false;
    const bool taken = taskItem->RefreshNextTask(noNext);
    if (!taken && noNext) {
      // The chain has ended, so the finished task goes back into the list: with 5 items shown, the
      // index passed is 4.
      Tasks().InsertInShowItemList(static_cast<int>(Tasks().showItemList.size()) - 1, id);
      Tasks().AddAlreadyComTaskIds(id);
    }
    // Id() is read afresh here, so a stage just taken over is registered under its own id.
    if (!noNext) RegisterCheck();
    SortAndShow();
  }
  SendBadge();
}

void TaskComState::OnUpdate(Fsm* fsm, float, float) {
  if (!fsm->CurrentState()) return;
  // A stage taken over in OnEnter leaves from here: to waiting if it is already complete but
  // unclaimed, to start if it is incomplete.
  if (Complete()) {
    if (!Tasks().IsClaimed(Id())) ChangeState<TaskWaitGetState>(fsm);
  } else {
    ChangeState<TaskStartState>(fsm);
  }
}

}  // namespace Tolvane
