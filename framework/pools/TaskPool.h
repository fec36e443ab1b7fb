/*
 * Moves tasks from waiting_ to working_ and then back to the reference pool, while agents move
 * between free_ and working_. Update drives this in a fixed order: finished tasks give up their
 * agents first, so waiting tasks can use them in the same call, and only agents still idle after
 * that gain idle time. Free and Retire are the common exits for agents and tasks, and wherever an
 * agent held a task it is reset before that task is retired.
 */
#pragma once
// Runs queued tasks on reusable agents, one task per agent, stepped once per
// frame by its owner. Waiting tasks stay in descending priority (equal
// priorities in the order added). The pool owns its agents and tasks;
// retired tasks go back to the reference pool (which clears them).

#include <memory>
#include <vector>

#include "framework/base/GameFrameworkException.h"
#include "framework/pools/GameFrameworkLinkedList.h"
#include "framework/pools/PoolTaskBase.h"
#include "framework/pools/ReferencePool.h"

namespace GameFramework {

template <class T>
class TaskPool {
 public:
  using Agent = ITaskAgent<T>;
  using AgentPtr = std::unique_ptr<Agent>;
  using TaskPtr = std::unique_ptr<T>;

  ~TaskPool() { Shutdown(); }

  int Capacity() const { return capacity_; }
  void SetCapacity(int capacity) { capacity_ = capacity; }
  bool Paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }
  int FreeAgentCount() const { return free_.Count(); }
  int WorkingAgentCount() const { return working_.Count(); }
  int TotalAgentCount() const { return FreeAgentCount() + WorkingAgentCount(); }
  int WaitingTaskCount() const { return waiting_.Count(); }

  void AddAgent(AgentPtr agent) {
    if (!agent) throw GameFrameworkException("Task agent is invalid.");
    // Initialize runs before the agent joins free_, so an agent whose Initialize throws is never
    // given work.
    agent->Initialize();
    free_.AddLast(std::move(agent));
  }

  // Walks from the back past lower priorities only, so equals stay in order: adding 3 to 5, 3, 1
  // gives 5, 3, 3, 1.
  void AddTask(TaskPtr task) {
    auto it = waiting_.end();
    while (it != waiting_.begin()) {
      auto prev = std::prev(it);
      if (task->Priority() <= (*prev)->Priority()) break;
      it = prev;
    }
    waiting_.AddBefore(it, std::move(task));
  }

  bool RemoveTask(int serialId) {
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
      if ((*it)->SerialId() == serialId) {
        Retire(std::move(*it));
        waiting_.Remove(it);
        return true;
      }
    }
    for (auto it = working_.begin(); it != working_.end(); ++it) {
      if ((*it).agent->Task() && (*it).agent->Task()->SerialId() == serialId) {
        Working w = std::move(*it);
        working_.Remove(it);
        // The agent may still point at the task, so it is reset while the task is alive.
        w.agent->Reset();
        Free(std::move(w.agent));
        Retire(std::move(w.task));
        return true;
      }
    }
    return false;
  }

  // Agents survive this call: those that were working end up in free_, ready for new tasks.
  void RemoveAllTasks() {
    for (auto& t : waiting_) Retire(std::move(t));
    waiting_.Clear();
    for (auto& w : working_) {
      w.agent->Reset();
      Free(std::move(w.agent));
      Retire(std::move(w.task));
    }
    working_.Clear();
  }

  // Affects waiting tasks only. The task is taken out before its priority changes, so the list
  // never holds it out of order, and it re-enters behind tasks of equal priority.
  void ChangeTaskPriority(int serialId, int priority) {
    auto found = waiting_.end();
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it)
      if ((*it)->SerialId() == serialId) found = it;
    if (found == waiting_.end() || (*found)->Priority() == priority) return;
    TaskPtr task = std::move(*found);
    waiting_.Remove(found);
    task->SetPriority(priority);
    AddTask(std::move(task));
  }

  // True while the task is working or waiting; false once it is retired or if it was never added.
  bool HaveDownTask(int serialId) const {
    for (const auto& w : working_)
      if (w.task && w.task->SerialId() == serialId) return true;
    for (const auto& t : waiting_)
      if (t->SerialId() == serialId) return true;
    return false;
  }

  // Working tasks come first, then waiting ones in priority order. Done shows up for a task that
  // has finished but that Update has not yet retired.
  std::vector<TaskInfo> GetAllTaskInfos() const {
    std::vector<TaskInfo> out;
    for (const auto& w : working_)
      out.emplace_back(w.task->SerialId(), w.task->Priority(), w.task->Done() ? TaskStatus::Done : TaskStatus::Doing,
                       w.task->Description());
    for (const auto& t : waiting_) out.emplace_back(t->SerialId(), t->Priority(), TaskStatus::Todo, t->Description());
    return out;
  }

  void Update(float elapse, float realElapse) {
    // A paused pool does nothing at all, so idle time stands still too.
    if (paused_) return;
    // 1. Working agents: retire finished tasks, advance the others.
    for (auto it = working_.begin(); it != working_.end();) {
      // The iterator moves on first because Remove would invalidate it.
      auto cur = it++;
      if (cur->task->Done()) {
        Working w = std::move(*cur);
        working_.Remove(cur);
        w.agent->Reset();
        Free(std::move(w.agent));
        Retire(std::move(w.task));
      } else {
        // A task that finishes during this call is retired by the next Update, which tests Done
        // before stepping.
        cur->agent->Update(elapse, realElapse);
      }
    }
    // 2. Hand waiting tasks to free agents in priority order.
    for (auto it = waiting_.begin(); it != waiting_.end() && free_.Count() > 0;) {
      auto cur = it++;
      AgentPtr agent = std::move(*free_.First());
      free_.RemoveFirst();
      T* task = cur->get();
      // waiting_ keeps ownership during Start, so the slot's task is null until the agent accepts
      // it.
      auto slot = working_.AddLast(Working{std::move(agent), nullptr});
      StartTaskStatus status;
      try {
        status = slot->agent->Start(task);
      } catch (...) {
        // The owner hears of it; the agent goes back free and the task keeps
        // waiting, so no working agent is left without its task.
        Working w = std::move(*slot);
        working_.Remove(slot);
        w.agent->Reset();
        Free(std::move(w.agent));
        throw;
      }
      if (status == StartTaskStatus::CanResume) {
        slot->task = std::move(*cur);
        waiting_.Remove(cur);
        continue;
      }
      // Every result other than CanResume frees the agent at once; only HasToWait leaves the task
      // in the queue.
      Working w = std::move(*slot);
      working_.Remove(slot);
      w.agent->Reset();
      Free(std::move(w.agent));
      if (status != StartTaskStatus::HasToWait) {  // Done or UnknownError
        Retire(std::move(*cur));
        waiting_.Remove(cur);
      }
    }
    // 3. Agents idle for 300 s are shut down.
    for (auto it = free_.begin(); it != free_.end();) {
      auto cur = it++;
      (*cur)->SetFreeWaitTimes((*cur)->FreeWaitTimes() + elapse);
      // Idle time adds up the elapse values: at 0.5 s per call, an agent goes after 600 idle
      // updates.
      if ((*cur)->FreeWaitTimes() >= 300.0f) {
        (*cur)->Shutdown();
        free_.Remove(cur);
      }
    }
  }

  void Shutdown() {
    // Brings working agents into free_ first, so the loop below shuts down every agent. A repeated
    // call finds the lists empty, so the destructor can follow an explicit Shutdown.
    RemoveAllTasks();
    while (free_.Count() > 0) {
      (*free_.First())->Shutdown();
      free_.RemoveFirst();
    }
    free_.Clear();
  }

 private:
  struct Working {
    AgentPtr agent;
    TaskPtr task;
  };
  void Free(AgentPtr agent) {
    agent->SetFreeWaitTimes(0);
    free_.AddLast(std::move(agent));
  }
  static void Retire(TaskPtr task) {
    if (task) ReferencePool::Release(std::move(task));
  }

  GameFrameworkLinkedList<AgentPtr> free_;
  GameFrameworkLinkedList<Working> working_;
  GameFrameworkLinkedList<TaskPtr> waiting_;
  int capacity_ = 20;
  bool paused_ = false;
};

}  // namespace GameFramework
