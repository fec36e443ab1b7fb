#pragma once
// The state of one tween or sequence, owned by the tween manager (root
// tweens) or by the sequence it was added to (nested tweens). User code only
// ever holds a Tween handle that looks the core up by id.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };
// Normal: stepped after the routines of a frame; Late: in the late update.
enum class UpdateType { Normal, Late };

using TweenId = std::variant<std::monostate, long long, std::string>;

namespace detail {

class SequenceCore;

class TweenCore {
 public:
  explicit TweenCore(bool isSequence) : isSequence(isSequence) {}
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // --- settings ---
  std::uint64_t id = 0;
  const bool isSequence;
  double delay = 0;
  double duration = 0;
  int loops = 1;  // -1: without end
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  float overshoot = kDefaultOvershoot;
  float period = 0;
  EaseCurve customEase;
  bool realTime = false;
  UpdateType updateType = UpdateType::Normal;
  bool autoKill = true;
  bool relative = false;
  TweenId userId;
  Ref<Object> target;          // checked before every step when set
  bool hasTarget = false;
  const void* targetKey = nullptr;  // identity for kill-by-target

  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // --- state ---
  SequenceCore* parent = nullptr;
  std::size_t slot = 0;  // index among the manager's roots
  bool killed = false;
  bool playing = true;
  bool started = false;
  bool complete = false;
  double delayElapsed = 0;
  double position = 0;  // play head within all loops, delay excluded
  int completedLoops = 0;
  std::uint64_t renderSerial = 0;

  int EffectiveLoops() const { return (loops < 0 && duration <= 0) ? 1 : loops; }
  bool Infinite() const { return EffectiveLoops() < 0; }
  double FullDuration() const;
  float EasedProgress(float t) const;
  bool TargetGone() const { return hasTarget && !target; }

  // Moves the play head and applies the tween there, running the callbacks
  // that fall due. False when a callback killed, completed or moved it again.
  bool Goto(double to);
  // Jumps to the end (for endless loops: the end of the loop it is in).
  void CompleteNow();

  // Runs a user callback; an exception it throws is logged and goes no
  // further, so one bad callback cannot stop the other tweens.
  static void Invoke(std::function<void()> fn);  // a copy: the callback may replace itself

 protected:
  virtual void Startup() {}
  virtual void Render(int loopIndex, double loopPos) = 0;
};

}  // namespace detail
}  // namespace engine
