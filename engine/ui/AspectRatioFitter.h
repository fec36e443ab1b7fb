#pragma once
// Keeps its own element at an aspect ratio (width / height): one axis follows
// the other, or the element fits inside or envelops its parent. Applied when
// set, when enabled and whenever its own rectangle changes size. Does nothing
// on a screen-space root canvas, whose rectangle the screen drives.

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"

namespace engine {

class AspectRatioFitter : public Behaviour, public IRectTransformListener {
 public:
  enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

  AspectMode aspectMode() const { return aspectMode_; }
  void SetAspectMode(AspectMode m);
  float aspectRatio() const { return aspectRatio_; }
  // Kept within [0.001, 1000], so no axis becomes infinite.
  void SetAspectRatio(float ratio);

  // False where the fitter cannot drive the rectangle (a root canvas's).
  bool IsComponentValidOnObject() const;
  void UpdateRect();

  void OnEnable() override { UpdateRect(); }
  void OnRectTransformDimensionsChange() override { UpdateRect(); }

 protected:
  void OnAttached() override;

 private:
  friend struct UITypeRegistration;
  static float Clamp(float ratio);
  AspectMode aspectMode_ = AspectMode::None;
  float aspectRatio_ = 1;
  bool updating_ = false;
};

}  // namespace engine
