/*
 * Declares a fitter whose setters and enable or disable hooks only mark the layout dirty, while
 * SetLayout does the resizing one axis at a time.
 */
#pragma once
// Sizes its own element to its minimum or preferred size, per axis.

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"

namespace engine {

class ContentSizeFitter : public Behaviour, public IRectTransformListener {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit() const { return horizontalFit_; }
  FitMode verticalFit() const { return verticalFit_; }
  void SetHorizontalFit(FitMode m) { horizontalFit_ = m; SetDirty(); }
  void SetVerticalFit(FitMode m) { verticalFit_ = m; SetDirty(); }

  void SetLayout(int axis);
  void SetDirty();
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  // Left empty on purpose of order: SetLayout changes this rectangle itself, and marking it dirty
  // here would let each fit request another rebuild.
  void OnRectTransformDimensionsChange() override {}

 protected:
  void OnAttached() override;

 private:
  friend struct UITypeRegistration;
  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
