#pragma once
// Easing curves: map the linear progress t in [0, 1] to the eased progress.
// Back and Elastic may leave [0, 1] on the way; every curve gives 0 at 0 and
// 1 at 1.

#include <functional>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Custom,  // a curve function given with SetEase
};

// The ease every new tween starts with.
constexpr Ease kDefaultEase = Ease::OutQuad;
constexpr float kDefaultOvershoot = 1.70158f;

using EaseCurve = std::function<float(float)>;

// overshoot: how far Back curves overshoot, or the amplitude of Elastic ones;
// period: the period of Elastic curves (0 picks the usual 0.3, 0.45 in-out).
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

}  // namespace engine
