#pragma once
// Sets a root canvas's scale factor from the screen size: constant pixels, a
// reference resolution matched by width or height (or expand / shrink), or
// physical size from the screen dpi.

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace engine {

class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vector2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0 = width, 1 = height
  float referencePixelsPerUnit = 100;
  float fallbackScreenDPI = 96;
  float defaultSpriteDPI = 96;

  // The scale factor for a screen size (pure).
  float ComputeScale(Vector2 screen, float dpi) const;
  // Applies it to the canvas on this object.
  void Handle();
};

}  // namespace engine
