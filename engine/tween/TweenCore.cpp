/*
 * Moves a tween's play head and works out which loop it is in and how far along. Goto runs the
 * first-time startup, clamps, renders, then calls onUpdate, onStepComplete and onComplete in that
 * order. A callback may kill or move the same tween, so Goto checks after each and gives up once
 * overtaken.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Debug.h"

namespace engine::detail {

double TweenCore::FullDuration() const {
  if (Infinite()) return std::numeric_limits<double>::infinity();
  return std::max(0.0, duration) * EffectiveLoops();
}

float TweenCore::EasedProgress(float t) const {
  if (ease == Ease::Custom && customEase) return customEase(t);
  return EvaluateEase(ease, t, overshoot, period);
}

bool TweenCore::Goto(double to) {
  // A Goto made from a callback raises the serial, which tells the outer call that its values are
  // stale.
  const std::uint64_t serial = ++renderSerial;
  auto interrupted = [&] { return killed || renderSerial != serial; };
  if (!started) {
    started = true;
    Startup();
    if (onStart) {
      Invoke(onStart);
      if (interrupted()) return false;
    }
  }
  const double full = FullDuration();
  to = std::clamp(to, 0.0, full);
  const double previous = position;
  const int previousLoops = completedLoops;
  position = to;

  const int loopCount = EffectiveLoops();
  int loopIndex = 0;
  double loopPos = 0;
  bool atEnd = false;
  if (duration <= 0) {
    loopIndex = std::max(loopCount - 1, 0);
    atEnd = true;
  } else if (!Infinite() && to >= full) {
    loopIndex = loopCount - 1;
    loopPos = duration;
    atEnd = true;
  } else {
    // Duration 2 and to 5 give loop 2 at 1; the cap keeps loopIndex + 1 within int.
    loopIndex = static_cast<int>(std::min(std::floor(to / duration), double(std::numeric_limits<int>::max() - 1)));
    loopPos = to - loopIndex * duration;
    // Arriving exactly on a loop boundary shows the end of the loop just done.
    if (loopPos <= 0 && loopIndex > 0 && to > previous) {
      // Moving forward to 4 with duration 2 gives loop 1 at 2, not loop 2 at 0.
      --loopIndex;
      loopPos = duration;
    }
  }
  completedLoops = atEnd ? loopCount : (loopPos >= duration ? loopIndex + 1 : loopIndex);

  Render(loopIndex, loopPos);
  if (interrupted()) return false;
  if (onUpdate) {
    Invoke(onUpdate);
    if (interrupted()) return false;
  }
  // Runs once per Goto, even if the step crossed several loops.
  if (completedLoops > previousLoops && onStepComplete) {
    Invoke(onStepComplete);
    if (interrupted()) return false;
  }
  if (atEnd && !complete) {
    complete = true;
    if (onComplete) {
      Invoke(onComplete);
      if (interrupted()) return false;
    }
  } else if (!atEnd) {
    complete = false;
  }
  return true;
}

void TweenCore::Invoke(std::function<void()> fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  } catch (...) {
    Debug::LogError("A tween callback threw an unknown exception");
  }
}

void TweenCore::CompleteNow() {
  if (killed || complete) return;
  // Gives endless loops an end: with 3 loops done, loops becomes 4 and stays so.
  if (Infinite()) loops = std::max(completedLoops + 1, 1);
  Goto(FullDuration());
}

}  // namespace engine::detail
