/*
 * Holds the state shared by pooled tasks and the interface of the agents that work on them. A task
 * is filled by Initialize and blanked by Clear, which the reference pool calls when the task is
 * given back, so one object can serve many tasks in turn.
 */
#pragma once
// Base of every task a task pool runs.

#include <functional>
#include <memory>
#include <string>

#include "framework/pools/IReference.h"

namespace GameFramework {

class GameFrameworkEventArgs;

class PoolTaskBase : public IReference {
 public:
  using ResultCallBack = std::function<void(int serialId, GameFrameworkEventArgs* result)>;

  int SerialId() const { return serialId_; }
  int Priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }
  bool Done() const { return done_; }
  void SetDone(bool done) { done_ = done; }
  const ResultCallBack& GetResultCallBack() const { return resultCallBack_; }

  virtual std::string Description() const { return ""; }
  // Dropping the callback also frees what it captured while the task lies idle in the pool. A
  // subclass with fields of its own that overrides this must still call it, or old values reach
  // the next user.
  void Clear() override {
    serialId_ = 0;
    priority_ = 0;
    done_ = false;
    resultCallBack_ = nullptr;
  }
  // Also resets the done flag, so a task can be started again without a Clear.
  void Initialize(int serialId, int priority, ResultCallBack callback = nullptr) {
    serialId_ = serialId;
    priority_ = priority;
    resultCallBack_ = std::move(callback);
    done_ = false;
  }

 private:
  int serialId_ = 0;
  int priority_ = 0;
  bool done_ = false;
  // Empty unless Initialize was given one, so test it before calling.
  ResultCallBack resultCallBack_;
};

enum class StartTaskStatus { Done = 0, CanResume = 1, HasToWait = 2, UnknownError = 3 };
enum class TaskStatus { Todo = 0, Doing = 1, Done = 2 };

struct TaskInfo {
  TaskInfo(int serialId, int priority, TaskStatus status, std::string description)
      : SerialId(serialId), Priority(priority), Status(status), Description(std::move(description)) {}
  int SerialId;
  int Priority;
  TaskStatus Status;
  std::string Description;
};

template <class T>
class ITaskAgent {
 public:
  virtual ~ITaskAgent() = default;
  virtual float FreeWaitTimes() const = 0;
  virtual void SetFreeWaitTimes(float seconds) = 0;
  virtual T* Task() const = 0;
  virtual void Initialize() = 0;
  virtual StartTaskStatus Start(T* task) = 0;
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Reset() = 0;
  virtual void Shutdown() = 0;
};

}  // namespace GameFramework
