#pragma once
// An awaitable task with a result. Like Routine it starts lazily: awaiting it
// from a routine or another task runs it inside the awaiting chain (its waits
// are the chain's waits, stopping the chain ends it), and its value or its
// exception is handed to the awaiter. RoutineScheduler::Start runs a task on
// its own, fire-and-forget; an exception that nobody awaits is logged there.

#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/routine/RoutineChain.h"

namespace engine {

namespace detail {

template <class T>
struct TaskPromiseValue : PromiseBase {
  std::optional<T> value;
  template <class U>
    requires std::is_convertible_v<U&&, T>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
};

template <>
struct TaskPromiseValue<void> : PromiseBase {
  void return_void() {}
};

}  // namespace detail

template <class T = void>
class Task : public detail::FrameOwner {
 public:
  struct promise_type : detail::TaskPromiseValue<T> {
    Task get_return_object() {
      this->self = std::coroutine_handle<promise_type>::from_promise(*this);
      return Task(this);
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    detail::FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->error = std::current_exception(); }
  };

  Task() = default;

  struct Awaiter : detail::ChildAwaiterBase {
    T await_resume() const {
      Rethrow();
      if constexpr (!std::is_void_v<T>) {
        // An empty task (moved from, or never created) has no value to give.
        if (!*slot) throw std::logic_error("awaited an empty task");
        return std::move(*static_cast<promise_type*>(*slot)->value);
      }
    }
  };
  Awaiter operator co_await() & { return Awaiter{{&p_}}; }
  Awaiter operator co_await() && { return Awaiter{{&p_}}; }

 private:
  explicit Task(promise_type* p) : FrameOwner(p) {}
};

}  // namespace engine
