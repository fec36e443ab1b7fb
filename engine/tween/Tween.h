#pragma once
// A weak handle to a tween or sequence. The manager owns the tween; a handle
// to a tween that finished or was killed is simply inactive, and every call
// on it does nothing. Setters return the handle for chaining:
//
//   Tween t = Tweens::To(get, set, 1.0f, 0.5f).SetEase(Ease::OutBack).OnComplete(done);

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Tween {
 public:
  Tween() = default;

  bool IsActive() const { return Core() != nullptr; }
  // Active, not paused and not yet complete (a delay counts as playing).
  bool IsPlaying() const;
  bool IsComplete() const;
  explicit operator bool() const { return IsActive(); }
  std::uint64_t Id() const { return id_; }
  friend bool operator==(const Tween& a, const Tween& b) { return a.id_ == b.id_; }

  Tween& SetEase(Ease ease);
  Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
  Tween& SetEase(EaseCurve curve);
  // loops: -1 without end; 0 is taken as 1. Loops and delay are fixed once
  // the tween has started or joined a sequence.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // Real time (true) or game time (false).
  Tween& SetUpdate(bool independentOfTimeScale);
  Tween& SetUpdate(UpdateType type, bool independentOfTimeScale = false);
  Tween& SetAutoKill(bool autoKill);
  Tween& SetRelative(bool relative = true);
  Tween& SetId(long long id);
  Tween& SetId(std::string id);
  // The tween dies with a target object and never writes into it once gone.
  Tween& SetTarget(const Ref<Object>& target);
  // Any identity, for kill-by-target only.
  Tween& SetTarget(const void* key);

  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnStepComplete(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);

  // Kills the tween, jumping to its end first (running OnComplete) when asked.
  void Kill(bool complete = false);
  void Complete();
  void Pause();
  void Play();
  void TogglePause();
  void Restart(bool includeDelay = true);
  // Back to the start, paused.
  void Rewind();
  // Moves the play head (delay excluded), then plays or pauses.
  void Goto(float position, bool andPlay = false);

  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  float Delay() const;
  int CompletedLoops() const;

 protected:
  explicit Tween(std::uint64_t id) : id_(id) {}
  detail::TweenCore* Core() const;
  // Root tween the handle may drive (not nested in a sequence).
  detail::TweenCore* RootCore() const;
  std::uint64_t id_ = 0;

  friend class Tweens;
  friend class Sequence;
};

}  // namespace engine
