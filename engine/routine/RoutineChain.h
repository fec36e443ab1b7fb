#pragma once
#include <utility>
// The machinery shared by Routine and Task.
//
// A started routine is one chain of coroutine frames: the root, and below it
// the child routine or task it awaits, and so on. The scheduler keeps one
// RoutineRecord per chain and always resumes the innermost frame. Control
// moves between frames by handing the next frame to the record's drive loop
// (a trampoline) instead of resuming it from inside the current one, so
// awaiting thousands of nested children never deepens the native stack, in
// optimised and unoptimised builds alike.

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"
#include "engine/routine/CancellationToken.h"

namespace engine::detail {

struct RoutineRecord;

enum class WaitKind : std::uint8_t { None, Frames, EndOfFrame, Seconds, RealSeconds, Until, Async };

struct WaitState {
  WaitKind kind = WaitKind::None;
  int frame = 0;                 // frame count when the wait began
  int targetFrame = 0;           // Frames: resume once the frame count reaches this
  std::uint64_t eofSerial = 0;   // EndOfFrame: the end-of-frame pass during which it began
  double until = 0;              // Seconds / RealSeconds: clock value to reach
  std::function<bool()> done;    // Until: true once the wait is over
  AsyncOperationPtr op;          // Async
  CancellationToken token;
};

struct PromiseBase {
  RoutineRecord* record = nullptr;
  PromiseBase* parent = nullptr;       // the frame awaiting this one
  PromiseBase** ownerSlot = nullptr;   // the Routine/Task object that owns this frame
  std::coroutine_handle<> self;
  std::exception_ptr error;
};

struct RoutineRecord {
  std::uint64_t id = 0;
  Ref<Object> host;
  bool hasHost = false;
  PromiseBase* root = nullptr;      // owned; null once the chain is gone
  PromiseBase* current = nullptr;   // innermost frame
  PromiseBase* next = nullptr;      // frame the drive loop resumes next
  WaitState wait;
  std::exception_ptr waitError;     // a wait condition that threw
  bool running = false;
  bool stopRequested = false;
  bool destroying = false;
  bool done = false;
};

template <class P>
concept ChainPromise = std::derived_from<P, PromiseBase>;

// Serial of the end-of-frame pass now running (or last run).
std::uint64_t CurrentEndOfFrameSerial();

// Destroys a chain of frames from the innermost outward, clearing each
// owner's pointer first so no frame is destroyed twice and nothing recurses.
inline void DestroyFrames(PromiseBase* innermost) {
  for (PromiseBase* p = innermost; p;) {
    PromiseBase* up = p->parent;
    if (p->ownerSlot) *p->ownerSlot = nullptr;
    p->self.destroy();
    p = up;
  }
}

struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  template <ChainPromise P>
  void await_suspend(std::coroutine_handle<P> h) const noexcept {
    PromiseBase& p = h.promise();
    RoutineRecord* r = p.record;
    if (!r) return;
    if (p.parent) {
      r->current = p.parent;
      r->next = p.parent;
    } else {
      r->done = true;
    }
  }
  void await_resume() const noexcept {}
};

// Awaiting a child frame: hand it to the drive loop and suspend.
struct ChildAwaiterBase {
  PromiseBase** slot;
  bool await_ready() const noexcept { return !*slot || (*slot)->self.done(); }
  template <ChainPromise P>
  void await_suspend(std::coroutine_handle<P> h) const noexcept {
    PromiseBase& parent = h.promise();
    PromiseBase* child = *slot;
    child->record = parent.record;
    child->parent = &parent;
    child->ownerSlot = slot;
    parent.record->current = child;
    parent.record->next = child;
  }
  void Rethrow() const {
    if (*slot && (*slot)->error) std::rethrow_exception((*slot)->error);
  }
};

// Owns one coroutine frame (Routine, Task). The frame knows its owner's slot,
// so moving the owner or handing the frame to the scheduler leaves no stale
// back-pointer; destroying the owner destroys a frame it still holds.
class FrameOwner {
 public:
  FrameOwner() = default;
  FrameOwner(FrameOwner&& o) noexcept : p_(std::exchange(o.p_, nullptr)) { Rebind(); }
  FrameOwner& operator=(FrameOwner&& o) noexcept {
    if (this != &o) {
      Destroy();
      p_ = std::exchange(o.p_, nullptr);
      Rebind();
    }
    return *this;
  }
  FrameOwner(const FrameOwner&) = delete;
  FrameOwner& operator=(const FrameOwner&) = delete;
  ~FrameOwner() { Destroy(); }

  bool Valid() const { return p_ != nullptr; }
  bool IsDone() const { return p_ && p_->self.done(); }

  // For the scheduler: hands over the frame.
  PromiseBase* Release() {
    if (p_) p_->ownerSlot = nullptr;
    return std::exchange(p_, nullptr);
  }

 protected:
  explicit FrameOwner(PromiseBase* p) : p_(p) { Rebind(); }
  PromiseBase* p_ = nullptr;

 private:
  void Rebind() {
    if (p_) p_->ownerSlot = &p_;
  }
  void Destroy() {
    if (p_) std::exchange(p_, nullptr)->self.destroy();
  }
};

}  // namespace engine::detail
