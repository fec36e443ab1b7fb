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

class Routine {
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
  Routine(Routine&& o) noexcept : p_(std::exchange(o.p_, nullptr)) { Rebind(); }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      p_ = std::exchange(o.p_, nullptr);
      Rebind();
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool Valid() const { return p_ != nullptr; }
  bool IsDone() const { return p_ && p_->self.done(); }

  struct Awaiter : detail::ChildAwaiterBase {
    void await_resume() const { Rethrow(); }
  };
  Awaiter operator co_await() & { return Awaiter{{&p_}}; }
  Awaiter operator co_await() && { return Awaiter{{&p_}}; }

  // For the scheduler: hands over the frame.
  detail::PromiseBase* Release() {
    if (p_) p_->ownerSlot = nullptr;
    return std::exchange(p_, nullptr);
  }

 private:
  explicit Routine(promise_type* p) : p_(p) { Rebind(); }
  void Rebind() {
    if (p_) p_->ownerSlot = &p_;
  }
  void Destroy() {
    if (p_) std::exchange(p_, nullptr)->self.destroy();
  }
  detail::PromiseBase* p_ = nullptr;
};

}  // namespace engine
