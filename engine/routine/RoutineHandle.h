#pragma once
// A weak handle to a started routine: it can stop the routine and tell
// whether it still runs. A handle outliving its routine is harmless.

#include <cstdint>

namespace engine {

class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  // Stops the routine: its frames (and the child chain) are destroyed at
  // once, or, when the routine is the one running now, as soon as it next
  // suspends.
  void Stop() const;
  std::uint64_t Id() const { return id_; }
  explicit operator bool() const { return IsRunning(); }
  friend bool operator==(RoutineHandle a, RoutineHandle b) { return a.id_ == b.id_; }

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t id_ = 0;
};

}  // namespace engine
