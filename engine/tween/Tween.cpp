/*
 * Turns calls on a tween handle into changes of the tween's state, looked up by id through the
 * manager. Setters reach nested tweens too, whereas the playback controls go through RootCore and
 * ignore a tween that sits in a sequence. Controls that move the play head hold a Busy guard, so
 * the state they point to stays allocated until they return even if a callback kills the tween.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"

namespace engine {

using detail::TweenCore;

TweenCore* Tween::Core() const { return id_ ? TweenManager::Instance().Find(id_) : nullptr; }

TweenCore* Tween::RootCore() const {
  TweenCore* c = Core();
  return c && !c->parent ? c : nullptr;
}

bool Tween::IsPlaying() const {
  TweenCore* c = Core();
  return c && c->playing && !c->complete;
}

bool Tween::IsComplete() const {
  TweenCore* c = Core();
  return c && c->complete;
}

// Skips the body when the handle is inactive, yet returns *this either way so that a chain goes
// on.
#define TWEEN_SET(body)            \
  if (TweenCore* c = Core()) body; \
  return *this

Tween& Tween::SetEase(Ease ease) { TWEEN_SET({ c->ease = ease; }); }
Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  TWEEN_SET({
    c->ease = ease;
    c->overshoot = overshootOrAmplitude;
    c->period = period;
  });
}
// An empty curve falls back to Linear; it is tested before the move.
Tween& Tween::SetEase(EaseCurve curve) {
  TWEEN_SET({
    c->ease = curve ? Ease::Custom : Ease::Linear;
    c->customEase = std::move(curve);
  });
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  TWEEN_SET({
    // The timeline of a running or nested tween stays as it is.
    if (c->started || c->parent) return *this;
    c->loops = loops < 0 ? -1 : std::max(loops, 1);
    c->loopType = type;
  });
}
// Negative, infinite and NaN delays become 0; an infinite one would never run out.
Tween& Tween::SetDelay(float seconds) {
  TWEEN_SET({
    if (!c->started && !c->parent) c->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0;
  });
}
Tween& Tween::SetUpdate(bool independentOfTimeScale) { TWEEN_SET({ c->realTime = independentOfTimeScale; }); }
Tween& Tween::SetUpdate(UpdateType type, bool independentOfTimeScale) {
  TWEEN_SET({
    c->updateType = type;
    c->realTime = independentOfTimeScale;
  });
}
Tween& Tween::SetAutoKill(bool autoKill) { TWEEN_SET({ c->autoKill = autoKill; }); }
Tween& Tween::SetRelative(bool relative) {
  TWEEN_SET({
    if (!c->started) c->relative = relative;
  });
}
Tween& Tween::SetId(long long id) { TWEEN_SET({ c->userId = id; }); }
Tween& Tween::SetId(std::string id) { TWEEN_SET({ c->userId = std::move(id); }); }
// hasTarget tells a target that is gone from one never set. An empty Ref therefore counts as gone,
// and the manager drops the tween at its next turn.
Tween& Tween::SetTarget(const Ref<Object>& target) {
  TWEEN_SET({
    c->target = target;
    c->hasTarget = true;
    c->targetKey = target.Identity();
  });
}
// Leaves target and hasTarget alone, so the tween's life does not depend on this key.
Tween& Tween::SetTarget(const void* key) { TWEEN_SET({ c->targetKey = key; }); }
Tween& Tween::OnStart(std::function<void()> fn) { TWEEN_SET({ c->onStart = std::move(fn); }); }
Tween& Tween::OnUpdate(std::function<void()> fn) { TWEEN_SET({ c->onUpdate = std::move(fn); }); }
Tween& Tween::OnStepComplete(std::function<void()> fn) { TWEEN_SET({ c->onStepComplete = std::move(fn); }); }
Tween& Tween::OnComplete(std::function<void()> fn) { TWEEN_SET({ c->onComplete = std::move(fn); }); }
Tween& Tween::OnKill(std::function<void()> fn) { TWEEN_SET({ c->onKill = std::move(fn); }); }

#undef TWEEN_SET

void Tween::Kill(bool complete) {
  if (TweenCore* c = RootCore()) TweenManager::Instance().Kill(*c, complete);
}

void Tween::Complete() {
  TweenCore* c = RootCore();
  if (!c || c->complete) return;
  TweenManager::Busy busy;
  c->delayElapsed = c->delay;
  c->CompleteNow();
  // A callback may have killed the tween or moved it off its end; then that stands.
  if (c->killed || !c->complete) return;
  if (c->autoKill) {
    TweenManager::Instance().Kill(*c, false);
  } else {
    c->playing = false;
  }
}

void Tween::Pause() {
  if (TweenCore* c = RootCore()) c->playing = false;
}

void Tween::Play() {
  if (TweenCore* c = RootCore(); c && !c->complete) c->playing = true;
}

void Tween::TogglePause() {
  if (TweenCore* c = RootCore()) {
    if (c->playing) {
      c->playing = false;
    } else if (!c->complete) {
      c->playing = true;
    }
  }
}

void Tween::Restart(bool includeDelay) {
  TweenCore* c = RootCore();
  if (!c) return;
  TweenManager::Busy busy;
  // Without includeDelay, a delay partly waited out goes on from where it was.
  if (includeDelay) c->delayElapsed = 0;
  c->complete = false;
  c->playing = true;
  if (c->started) c->Goto(0);
}

void Tween::Rewind() {
  TweenCore* c = RootCore();
  if (!c) return;
  TweenManager::Busy busy;
  c->delayElapsed = 0;
  c->playing = false;
  if (c->started) c->Goto(0);
  // A zero-length tween is at its end even at 0, so Goto may mark it complete; Play would then
  // refuse it.
  if (!c->killed) c->complete = false;
}

void Tween::Goto(float position, bool andPlay) {
  TweenCore* c = RootCore();
  // Endless loops have no upper bound to clamp infinity to, so non-finite positions are refused.
  if (!c || !std::isfinite(position)) return;
  TweenManager::Busy busy;
  c->delayElapsed = c->delay;
  c->Goto(position);
  if (c->killed) return;
  c->playing = andPlay && !c->complete;
  // Auto-kill applies only when playing on; a paused jump to the end keeps the tween for further
  // moves.
  if (c->complete && c->autoKill && andPlay) TweenManager::Instance().Kill(*c, false);
}

float Tween::Duration(bool includeLoops) const {
  TweenCore* c = Core();
  if (!c) return 0;
  // Endless loops give infinity.
  return static_cast<float>(includeLoops ? c->FullDuration() : c->duration);
}

float Tween::Elapsed(bool includeLoops) const {
  TweenCore* c = Core();
  if (!c) return 0;
  // With 2-second loops, position 5 gives 1 and position 4 gives 0. Zero-length tweens skip the
  // fmod, which would yield NaN.
  if (includeLoops || c->duration <= 0) return static_cast<float>(c->position);
  return static_cast<float>(std::fmod(c->position, c->duration));
}

float Tween::Delay() const {
  TweenCore* c = Core();
  return c ? static_cast<float>(c->delay) : 0.0f;
}

int Tween::CompletedLoops() const {
  TweenCore* c = Core();
  return c ? c->completedLoops : 0;
}

}  // namespace engine
