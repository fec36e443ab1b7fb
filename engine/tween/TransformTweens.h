#pragma once
// Tween shortcuts for transforms. Each tween has the transform as target: it
// dies with the transform's object and is killed by Tweens::Kill(transform).
// A null transform gives an inactive handle.

#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {

// World position / local position (whole, or one axis).
Tweener<Vector3> TweenMove(Transform* t, Vector3 end, float duration);
Tweener<float> TweenMoveX(Transform* t, float end, float duration);
Tweener<float> TweenMoveY(Transform* t, float end, float duration);
Tweener<float> TweenMoveZ(Transform* t, float end, float duration);
Tweener<Vector3> TweenLocalMove(Transform* t, Vector3 end, float duration);
Tweener<float> TweenLocalMoveX(Transform* t, float end, float duration);
Tweener<float> TweenLocalMoveY(Transform* t, float end, float duration);
Tweener<float> TweenLocalMoveZ(Transform* t, float end, float duration);

// Local scale; the uniform form reads x and writes (v, v, v).
Tweener<Vector3> TweenScale(Transform* t, Vector3 end, float duration);
Tweener<float> TweenScale(Transform* t, float end, float duration);
Tweener<float> TweenScaleX(Transform* t, float end, float duration);
Tweener<float> TweenScaleY(Transform* t, float end, float duration);

// Euler angles in degrees, blended from the current angles.
Tweener<Vector3> TweenRotate(Transform* t, Vector3 endEuler, float duration);
Tweener<Vector3> TweenLocalRotate(Transform* t, Vector3 endEuler, float duration);

// Swings out and settles back (see Tweens::Punch).
Tweener<Vector3> TweenPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                    float elasticity = 1);
Tweener<Vector3> TweenPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                 float elasticity = 1);
Tweener<Vector3> TweenPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                    float elasticity = 1);

// Straight segments through the waypoints (world or local positions).
Tweener<Vector3> TweenPath(Transform* t, std::vector<Vector3> waypoints, float duration, bool local = false);

// Kills every tween on the transform; returns how many.
int KillTweens(Transform* t, bool complete = false);

}  // namespace engine
