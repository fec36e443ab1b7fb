#pragma once
// Starts, resumes and stops routines. Each routine runs on a host object and
// dies with it: once the host tests false its frames are destroyed without
// running further. Routines are resumed in FramePhase::Routines, end-of-frame
// waits in FramePhase::EndOfFrame.
//
// A started routine runs at once up to its first suspension, inside the call
// to Start. Routines started while the scheduler walks its routines (from
// another routine, say) therefore never resume again in that same walk: a
// wait that began in a frame ends in a later frame.

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/Task.h"
#include "engine/routine/Wait.h"

namespace engine {

class RoutineScheduler {
 public:
  // On a host: the routine ends when the host is destroyed. A host that is
  // already dead starts nothing and gives an empty handle.
  static RoutineHandle Start(const Ref<Object>& host, Routine routine);
  // Without a host: runs until it ends or is stopped.
  static RoutineHandle Start(Routine routine);
  // Fire-and-forget tasks; the result is dropped, an exception is logged.
  template <class T>
  static RoutineHandle Start(const Ref<Object>& host, Task<T> task) {
    return StartChain(&host, task.Release());
  }
  template <class T>
  static RoutineHandle Start(Task<T> task) {
    return StartChain(nullptr, task.Release());
  }

  // Runs a task and hands its result to a callback (not called when the task
  // fails or is stopped). For callback-style front ends of task operations.
  template <class T>
  static RoutineHandle Start(Task<T> task, std::function<void(T)> onResult) {
    return Start(Deliver(std::move(task), std::move(onResult)));
  }
  static RoutineHandle Start(Task<> task, std::function<void()> onDone) {
    return Start(Deliver(std::move(task), std::move(onDone)));
  }

  static void Stop(const RoutineHandle& handle);
  static void StopAll(const Ref<Object>& host);
  static void StopAll();
  static bool IsRunning(const RoutineHandle& handle);
  // Routines still running (on that host).
  static int Count();
  static int Count(const Ref<Object>& host);

  // Stops everything (tests, restarts).
  static void Reset();

 private:
  static RoutineHandle StartChain(const Ref<Object>* host, detail::PromiseBase* root);
  template <class T>
  static Routine Deliver(Task<T> task, std::function<void(T)> onResult) {
    T value = co_await task;
    if (onResult) onResult(std::move(value));
  }
  static Routine Deliver(Task<> task, std::function<void()> onDone) {
    co_await task;
    if (onDone) onDone();
  }
};

}  // namespace engine
