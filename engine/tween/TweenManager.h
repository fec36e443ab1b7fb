#pragma once
// Owns every root tween and steps them once per frame: normal tweens in
// FramePhase::Tweens, late ones in FramePhase::LateUpdate, each on game time
// or real time. Killed tweens are freed only at a safe point (after the walk
// or the outermost call that may run callbacks), so a tween may kill itself
// or others from any of its callbacks.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class TweenManager {
 public:
  static TweenManager& Instance();

  // Takes a new root tween; returns it, with its id set.
  detail::TweenCore* Add(std::unique_ptr<detail::TweenCore> core);
  // A live (not killed) tween, root or nested; null otherwise.
  detail::TweenCore* Find(std::uint64_t id) const;
  // Hands a root tween over to a sequence.
  std::unique_ptr<detail::TweenCore> TakeRoot(detail::TweenCore& core);

  // Kills a root tween (nested ones follow their sequence), completing it
  // first when asked. OnKill runs; nothing runs for a tween already killed.
  void Kill(detail::TweenCore& core, bool complete);
  int KillTarget(const void* key, bool complete);
  int KillId(const TweenId& id, bool complete);
  int KillAll(bool complete);
  int PauseAll();
  int PlayAll();
  bool IsTweening(const void* key) const;
  int ActiveCount() const;   // live root tweens
  int PlayingCount() const;

  // One step of the tweens of that update type.
  void Update(UpdateType type, float deltaTime, float unscaledDeltaTime);
  void Reset();

  // Defers freeing while something that can run callbacks is on the stack.
  class Busy {
   public:
    Busy();
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
  };

 private:
  TweenManager() = default;
  void EnsureRegistered();
  void Step(detail::TweenCore& core, double dt);
  void MarkKilled(detail::TweenCore& core, std::vector<std::function<void()>>* onKills);
  void Compact();

  std::vector<std::unique_ptr<detail::TweenCore>> roots_;
  std::unordered_map<std::uint64_t, detail::TweenCore*> byId_;
  std::uint64_t nextId_ = 1;
  int busy_ = 0;
  bool registered_ = false;
  bool dirty_ = false;
};

}  // namespace engine
