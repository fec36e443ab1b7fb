#pragma once
// A step-wise routine: a coroutine that the scheduler resumes once per frame
// (or when what it waits for is over). Lazily started: nothing runs until it
// is started on a host (RoutineScheduler::Start) or awaited by another
// routine or task. Awaiting a child routine continues the parent in the same
// frame the child ends; an exception escaping the child reaches the parent.
//
//   Routine Blink(Ref<Image> image) {   // parameters live in the frame,
//     while (image) {                   // a coroutine lambda's captures do not:
//       co_await WaitForSeconds(0.5f);  // pass what the routine needs as
//       ...                             // parameters
//     }
//   }
//   RoutineScheduler::Start(Ref<Object>(host), Blink(image));

#include <utility>

#include "engine/routine/RoutineChain.h"

namespace engine {

class Routine : public detail::FrameOwner {
 public:
  struct promise_type : detail::PromiseBase {
    Routine get_return_object() {
      self = std::coroutine_handle<promise_type>::from_promise(*this);
      return Routine(this);
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    detail::FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;

  struct Awaiter : detail::ChildAwaiterBase {
    void await_resume() const { Rethrow(); }
  };
  Awaiter operator co_await() & { return Awaiter{{&p_}}; }
  Awaiter operator co_await() && { return Awaiter{{&p_}}; }

 private:
  explicit Routine(promise_type* p) : FrameOwner(p) {}
};

}  // namespace engine
