#pragma once
// Making and controlling tweens.
//
// The generic form tweens any value through a getter and a setter; the
// shortcuts for transforms (TransformTweens.h) and for graphics are built on
// it. Pass the object being animated as target: the tween then dies with it
// and never calls the setter once it is gone.
//
//   Tweens::To(Ref<Object>(image), [=] { return image->Alpha(); },
//              [=](float a) { image->SetAlpha(a); }, 0.0f, 0.25f);

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Tweens {
 public:
  template <class T, class Getter, class Setter>
  static Tweener<T> To(Getter getter, Setter setter, const T& end, float duration) {
    auto core = std::make_unique<detail::TweenerCore<T>>(std::function<T()>(std::move(getter)),
                                                         std::function<void(const T&)>(std::move(setter)), end);
    core->duration = Seconds(duration);
    return Tweener<T>(TweenManager::Instance().Add(std::move(core))->id);
  }
  template <class T, class Getter, class Setter>
  static Tweener<T> To(const Ref<Object>& target, Getter getter, Setter setter, const T& end, float duration) {
    Tweener<T> t = To<T>(std::move(getter), std::move(setter), end, duration);
    t.SetTarget(target);
    return t;
  }

  // A value that swings around its start and settles back there: the punch
  // goes out, back past the start (scaled by elasticity 0..1) and so on,
  // vibrato half-swings in all, fading out.
  static Tweener<Vector3> Punch(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                                Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
  // Moves along straight segments from the current value through each
  // waypoint, at an even speed over the whole length.
  static Tweener<Vector3> Path(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                               std::vector<Vector3> waypoints, float duration);

  static Sequence NewSequence();
  // Runs the callback after a delay (a tween with nothing to animate).
  static Tween DelayedCall(float delay, std::function<void()> callback, bool independentOfTimeScale = false);

  // Kill by target, by id, or all; returns how many were killed.
  static int Kill(const Ref<Object>& target, bool complete = false) {
    return TweenManager::Instance().KillTarget(target.Identity(), complete);
  }
  static int Kill(const void* target, bool complete = false) {
    return TweenManager::Instance().KillTarget(target, complete);
  }
  static int KillById(long long id, bool complete = false) { return TweenManager::Instance().KillId(id, complete); }
  static int KillById(std::string id, bool complete = false) {
    return TweenManager::Instance().KillId(std::move(id), complete);
  }
  static int KillAll(bool complete = false) { return TweenManager::Instance().KillAll(complete); }
  static int PauseAll() { return TweenManager::Instance().PauseAll(); }
  static int PlayAll() { return TweenManager::Instance().PlayAll(); }
  static bool IsTweening(const Ref<Object>& target) { return TweenManager::Instance().IsTweening(target.Identity()); }
  static bool IsTweening(const void* target) { return TweenManager::Instance().IsTweening(target); }
  static int ActiveCount() { return TweenManager::Instance().ActiveCount(); }
  static int PlayingCount() { return TweenManager::Instance().PlayingCount(); }

 private:
  static double Seconds(float s) { return s > 0 && s < 1e9f ? s : 0.0; }
};

}  // namespace engine
