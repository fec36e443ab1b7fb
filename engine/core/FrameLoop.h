#pragma once
// The order of one frame, and the seam through which each part of the engine
// plugs its per-frame work into it.
//
// A frame: Input → EarlyUpdate (platform messages, web requests, async loads)
// → FixedUpdate (zero or more fixed steps) → Update (components) → Routines
// → Tweens → LateUpdate → Layout (UI rebuilds) → EndOfFrame (end-of-frame
// routines) → Destroy (deferred destroys) → Draw.
//
// Systems are registered once, on first use of the part that owns them, and
// stay registered; each part resets its own state through AddResetHandler.

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

enum class FramePhase : int {
  Input,
  EarlyUpdate,
  FixedUpdate,
  Update,
  Routines,
  Tweens,
  LateUpdate,
  Layout,
  EndOfFrame,
  Destroy,
  Draw,
  Count
};

class FrameLoop {
 public:
  static FrameLoop& Instance();

  // Adds a per-frame system to a phase; within a phase, lower order runs first,
  // equal orders in registration order. Returns an id for RemoveSystem.
  int AddSystem(FramePhase phase, std::function<void()> run, int order = 0);
  void RemoveSystem(int id);

  // Called by engine::ResetForTests (and on a full restart) so every part
  // starts clean.
  void AddResetHandler(std::function<void()> reset);
  void ResetAll();

  // Runs one frame that lasted realDelta seconds of real time.
  void RunFrame(double realDelta);
  // Runs the systems of one phase only (the loop itself, and tests).
  void RunPhase(FramePhase phase);

  FramePhase CurrentPhase() const { return current_; }
  bool InFrame() const { return inFrame_; }

 private:
  struct System {
    int id;
    int order;
    std::uint64_t seq;
    std::function<void()> run;
  };
  std::vector<System> phases_[static_cast<int>(FramePhase::Count)];
  std::vector<std::function<void()>> resets_;
  int nextId_ = 1;
  std::uint64_t seq_ = 0;
  FramePhase current_ = FramePhase::Input;
  bool inFrame_ = false;
};

}  // namespace engine
