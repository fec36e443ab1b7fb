/*
 * Builds tweens that read and write one property of a transform. Each public function picks a
 * matching getter and setter and passes them to a shared builder: Make for a whole value, Axis1
 * for a single component, Punch for a swing. TweenPath wires its own pair. All closures hold a Ref
 * instead of the raw pointer, since they are called long after the function has returned and the
 * transform may be gone by then. The transform is also set as the tween's target, which is how
 * KillTweens finds it.
 */
#include "engine/tween/TransformTweens.h"

namespace engine {

namespace {

// The getter and setter of one transform property, both safe on a dead transform.
template <class T, class Get, class Set>
Tweener<T> Make(Transform* t, Get get, Set set, const T& end, float duration) {
  // Leaves before a Ref is built, so the default handle returned has no tween behind it.
  if (!t) return {};
  Ref<Transform> ref(t);
  // On a dead transform the getter gives a default value and the setter does nothing, so a late
  // call touches no freed object.
  return Tweens::To<T>(
      Ref<Object>(ref), [ref, get] { return ref ? get(*ref.Get()) : T{}; },
      [ref, set](const T& v) {
        if (ref) set(*ref.Get(), v);
      },
      end, duration);
}

// A getter must be used with the setter of the same space. Reading a world position and writing it
// as a local one would make the transform jump on the first step.
auto GetPos = [](Transform& t) { return t.position(); };
auto SetPos = [](Transform& t, const Vector3& v) { t.SetPosition(v); };
auto GetLocal = [](Transform& t) { return t.localPosition(); };
auto SetLocal = [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); };
auto GetScale = [](Transform& t) { return t.localScale(); };
auto SetScale = [](Transform& t, const Vector3& v) { t.SetLocalScale(v); };
// Angles pass through as plain vectors without wrapping: an end value of 370 degrees is handed on
// as 370, not 10.
auto GetEuler = [](Transform& t) { return t.eulerAngles(); };
auto SetEuler = [](Transform& t, const Vector3& v) { t.SetEulerAngles(v); };
auto GetLocalEuler = [](Transform& t) { return t.localEulerAngles(); };
auto SetLocalEuler = [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); };

// Narrows a vector property to one component, with Axis being 0, 1 or 2 for x, y or z. It is built
// on Make, so the null check and the dead-transform guards apply here too.
template <int Axis, class Get, class Set>
Tweener<float> Axis1(Transform* t, Get get, Set set, float end, float duration) {
  return Make<float>(
      t, [get](Transform& tr) { return get(tr)[Axis]; },
      [get, set](Transform& tr, float v) {
        // Reads the vector afresh at each write, so the other components keep what other tweens or
        // code have set meanwhile. Writing 5 to axis 0 of (1, 2, 3) gives (5, 2, 3). This lets an
        // x and a y tween run on one transform together.
        Vector3 p = get(tr);
        p[Axis] = v;
        set(tr, p);
      },
      end, duration);
}

template <class Get, class Set>
Tweener<Vector3> Punch(Transform* t, Get get, Set set, Vector3 punch, float duration, int vibrato, float elasticity) {
  if (!t) return {};
  Ref<Transform> ref(t);
  Tweener<Vector3> tw = Tweens::Punch([ref, get] { return ref ? get(*ref.Get()) : Vector3{}; },
                                      [ref, set](const Vector3& v) {
                                        if (ref) set(*ref.Get(), v);
                                      },
                                      punch, duration, vibrato, elasticity);
  // Tweens::Punch is given no target, unlike Tweens::To in Make. Without this call the tween would
  // not be tied to the transform's life, and KillTweens would miss it.
  tw.SetTarget(Ref<Object>(ref));
  return tw;
}

}  // namespace

Tweener<Vector3> TweenMove(Transform* t, Vector3 end, float d) { return Make<Vector3>(t, GetPos, SetPos, end, d); }
Tweener<float> TweenMoveX(Transform* t, float end, float d) { return Axis1<0>(t, GetPos, SetPos, end, d); }
Tweener<float> TweenMoveY(Transform* t, float end, float d) { return Axis1<1>(t, GetPos, SetPos, end, d); }
Tweener<float> TweenMoveZ(Transform* t, float end, float d) { return Axis1<2>(t, GetPos, SetPos, end, d); }
Tweener<Vector3> TweenLocalMove(Transform* t, Vector3 end, float d) {
  return Make<Vector3>(t, GetLocal, SetLocal, end, d);
}
Tweener<float> TweenLocalMoveX(Transform* t, float end, float d) { return Axis1<0>(t, GetLocal, SetLocal, end, d); }
Tweener<float> TweenLocalMoveY(Transform* t, float end, float d) { return Axis1<1>(t, GetLocal, SetLocal, end, d); }
Tweener<float> TweenLocalMoveZ(Transform* t, float end, float d) { return Axis1<2>(t, GetLocal, SetLocal, end, d); }

Tweener<Vector3> TweenScale(Transform* t, Vector3 end, float d) { return Make<Vector3>(t, GetScale, SetScale, end, d); }
// Only x is read, so an uneven scale becomes uniform at the first write: from (1, 3, 3) towards 2,
// a value of 1.5 is written to all three components.
Tweener<float> TweenScale(Transform* t, float end, float d) {
  return Make<float>(
      t, [](Transform& tr) { return tr.localScale().x; },
      [](Transform& tr, float v) { tr.SetLocalScale({v, v, v}); }, end, d);
}
Tweener<float> TweenScaleX(Transform* t, float end, float d) { return Axis1<0>(t, GetScale, SetScale, end, d); }
Tweener<float> TweenScaleY(Transform* t, float end, float d) { return Axis1<1>(t, GetScale, SetScale, end, d); }

Tweener<Vector3> TweenRotate(Transform* t, Vector3 endEuler, float d) {
  return Make<Vector3>(t, GetEuler, SetEuler, endEuler, d);
}
Tweener<Vector3> TweenLocalRotate(Transform* t, Vector3 endEuler, float d) {
  return Make<Vector3>(t, GetLocalEuler, SetLocalEuler, endEuler, d);
}

// The punch functions all work on local properties. The punch vector is in the units of the
// property: local distance here, scale for TweenPunchScale and degrees for TweenPunchRotation.
Tweener<Vector3> TweenPunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  return Punch(t, GetLocal, SetLocal, punch, d, vibrato, elasticity);
}
Tweener<Vector3> TweenPunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  return Punch(t, GetScale, SetScale, punch, d, vibrato, elasticity);
}
Tweener<Vector3> TweenPunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  return Punch(t, GetLocalEuler, SetLocalEuler, punch, d, vibrato, elasticity);
}

Tweener<Vector3> TweenPath(Transform* t, std::vector<Vector3> waypoints, float d, bool local) {
  if (!t) return {};
  Ref<Transform> ref(t);
  // The local flag is captured once and used by both closures, so start and waypoints are in the
  // same space. The dead test comes first, before the reference is followed.
  Tweener<Vector3> tw = Tweens::Path(
      [ref, local] { return !ref ? Vector3{} : local ? ref->localPosition() : ref->position(); },
      [ref, local](const Vector3& v) {
        if (!ref) return;
        if (local) {
          ref->SetLocalPosition(v);
        } else {
          ref->SetPosition(v);
        }
      },
      std::move(waypoints), d);
  tw.SetTarget(Ref<Object>(ref));
  return tw;
}

// Matches on the same object reference that the builders set as target, whichever property a tween
// drives. A null transform counts as 0 kills and never reaches Tweens::Kill.
int KillTweens(Transform* t, bool complete) { return t ? Tweens::Kill(Ref<Object>(t), complete) : 0; }

}  // namespace engine
