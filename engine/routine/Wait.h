#pragma once
// What a routine or task can wait for. Every wait that suspends resumes in a
// later frame at the earliest (end-of-frame waits: at the end of the current
// frame), checked once per frame by the scheduler. A wait given a cancelled
// token ends at once with OperationCanceledException.
//
//   co_await NextFrame();                 co_await WaitForSeconds(0.5f);
//   co_await EndOfFrame();                co_await WaitForSecondsRealtime(0.9f);
//   co_await WaitUntil([&] { return ok; });
//   co_await asyncOperation;              co_await routineHandle;

#include <functional>
#include <utility>

#include "engine/core/Time.h"
#include "engine/routine/RoutineChain.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {

namespace detail {

// One awaiter for every kind of wait; what it waits for is in state.
struct WaitAwaiter {
  WaitState state;

  bool await_ready() const {
    if (state.token.IsCancellationRequested()) return true;
    switch (state.kind) {
      case WaitKind::Until: return state.done();  // an already-true condition does not wait
      case WaitKind::Async: return !state.op || state.op->IsDone();
      case WaitKind::Frames: return state.targetFrame <= 0;
      default: return false;
    }
  }
  template <ChainPromise P>
  void await_suspend(std::coroutine_handle<P> h) {
    PromiseBase& p = h.promise();
    record_ = p.record;
    const int frame = Time::FrameCount();
    state.frame = frame;
    switch (state.kind) {
      case WaitKind::Frames: state.targetFrame += frame; break;
      case WaitKind::EndOfFrame: state.eofSerial = CurrentEndOfFrameSerial(); break;
      case WaitKind::Seconds: state.until += Time::GameTimeAsDouble(); break;
      case WaitKind::RealSeconds: state.until += Time::RealtimeSinceStartup(); break;
      default: break;
    }
    record_->current = &p;
    record_->wait = std::move(state);
  }
  void await_resume() {
    if (!record_) {  // did not suspend
      state.token.ThrowIfCancellationRequested();
      return;
    }
    CancellationToken token = std::move(record_->wait.token);
    record_->wait = WaitState{};
    if (record_->waitError) std::rethrow_exception(std::exchange(record_->waitError, nullptr));
    token.ThrowIfCancellationRequested();
  }

 private:
  RoutineRecord* record_ = nullptr;
};

inline WaitAwaiter MakeWait(WaitKind kind, CancellationToken token) {
  WaitAwaiter w;
  w.state.kind = kind;
  w.state.token = std::move(token);
  return w;
}

}  // namespace detail

// Resumes in the next frame.
inline detail::WaitAwaiter NextFrame(CancellationToken token = {}) {
  auto w = detail::MakeWait(detail::WaitKind::Frames, std::move(token));
  w.state.targetFrame = 1;
  return w;
}

// Resumes after that many frames; zero or fewer do not wait.
inline detail::WaitAwaiter WaitFrames(int frames, CancellationToken token = {}) {
  auto w = detail::MakeWait(detail::WaitKind::Frames, std::move(token));
  w.state.targetFrame = frames;
  return w;
}

// Resumes in the end-of-frame phase of this frame (of the next frame when
// already there).
inline detail::WaitAwaiter EndOfFrame(CancellationToken token = {}) {
  return detail::MakeWait(detail::WaitKind::EndOfFrame, std::move(token));
}

// Scaled game time: stands still while the time scale is 0.
inline detail::WaitAwaiter WaitForSeconds(float seconds, CancellationToken token = {}) {
  auto w = detail::MakeWait(detail::WaitKind::Seconds, std::move(token));
  w.state.until = seconds;
  return w;
}

// Real time, whatever the time scale.
inline detail::WaitAwaiter WaitForSecondsRealtime(float seconds, CancellationToken token = {}) {
  auto w = detail::MakeWait(detail::WaitKind::RealSeconds, std::move(token));
  w.state.until = seconds;
  return w;
}

// Resumes once the condition holds; one already true does not wait. An
// exception thrown by the condition is raised in the waiting routine.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token = {}) {
  auto w = detail::MakeWait(detail::WaitKind::Until, std::move(token));
  w.state.done = condition ? std::move(condition) : [] { return true; };
  return w;
}

inline detail::WaitAwaiter WaitWhile(std::function<bool()> condition, CancellationToken token = {}) {
  if (!condition) return WaitUntil(nullptr, std::move(token));
  return WaitUntil([c = std::move(condition)] { return !c(); }, std::move(token));
}

// Resumes once the operation is done (at once when it already is, or when
// there is no operation).
inline detail::WaitAwaiter Await(AsyncOperationPtr op, CancellationToken token = {}) {
  auto w = detail::MakeWait(detail::WaitKind::Async, std::move(token));
  w.state.op = std::move(op);
  return w;
}
inline detail::WaitAwaiter operator co_await(const AsyncOperationPtr& op) { return Await(op); }

// Resumes once a separately started routine has ended (at once when it has).
inline detail::WaitAwaiter WaitForRoutine(RoutineHandle handle, CancellationToken token = {}) {
  return WaitUntil([handle] { return !handle.IsRunning(); }, std::move(token));
}
inline detail::WaitAwaiter operator co_await(RoutineHandle handle) { return WaitForRoutine(handle); }

}  // namespace engine
