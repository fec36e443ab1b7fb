/*
 * Builds ready-made tweens on top of To and sequences. Punch and Path give an ordinary Vector3
 * tween a shape function, which computes the value from the start value and the eased progress, so
 * Render does not blend towards the end value. DelayedCall is a sequence that only waits.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tween/SequenceCore.h"

namespace engine {

Tweener<Vector3> Tweens::Punch(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                               Vector3 punch, float duration, int vibrato, float elasticity) {
  Tweener<Vector3> t = To<Vector3>(std::move(getter), std::move(setter), Vector3{}, duration);
  // To has just added a Vector3 core, so Find returns it and the cast fits.
  auto* core = static_cast<detail::TweenerCore<Vector3>*>(TweenManager::Instance().Find(t.Id()));
  const float swings = static_cast<float>(std::max(vibrato, 1));
  const float backSwing = std::clamp(elasticity, 0.0f, 1.0f);
  core->shape = [punch, swings, backSwing](const Vector3& start, float e) {
    if (e <= 0 || e >= 1) return start;
    // With 10 swings, e = 0.05 gives a wave of 1 and an offset of 0.95 punch; e = 0.15 gives -1,
    // scaled by backSwing and 0.85.
    float wave = std::sin(e * swings * std::numbers::pi_v<float>);
    if (wave < 0) wave *= backSwing;
    return start + punch * (wave * (1 - e));
  };
  core->ease = Ease::Linear;
  return t;
}

Tweener<Vector3> Tweens::Path(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                              std::vector<Vector3> waypoints, float duration) {
  Tweener<Vector3> t = To<Vector3>(std::move(getter), std::move(setter),
                                   waypoints.empty() ? Vector3{} : waypoints.back(), duration);
  auto* core = static_cast<detail::TweenerCore<Vector3>*>(TweenManager::Instance().Find(t.Id()));
  core->shape = [points = std::move(waypoints)](const Vector3& start, float e) {
    if (points.empty()) return start;
    // Segment lengths from the start value through every waypoint.
    float total = 0;
    // Measured at each call, because start is known only once the tween has started.
    Vector3 prev = start;
    for (const Vector3& p : points) {
      total += Vector3::Distance(prev, p);
      prev = p;
    }
    if (total <= 0) return points.back();
    float along = std::clamp(e, 0.0f, 1.0f) * total;
    prev = start;
    for (const Vector3& p : points) {
      const float len = Vector3::Distance(prev, p);
      // Lengths 3 and 1 with e = 0.875: along is 3.5, the first segment takes 3, and the rest
      // lands halfway along the second. Zero-length segments are passed over to avoid dividing by
      // 0.
      if (along <= len && len > 0) return Vector3::LerpUnclamped(prev, p, along / len);
      along -= len;
      prev = p;
    }
    return points.back();
  };
  return t;
}

Sequence Tweens::NewSequence() {
  return Sequence(TweenManager::Instance().Add(std::make_unique<detail::SequenceCore>())->id);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool independentOfTimeScale) {
  Sequence s = NewSequence();
  // The callback is the sequence's OnComplete, so a plain Kill cancels it and Complete runs it at
  // once.
  s.AppendInterval(delay).OnComplete(std::move(callback)).SetUpdate(independentOfTimeScale);
  return s;
}

}  // namespace engine
