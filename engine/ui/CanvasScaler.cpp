/*
 * Turns the screen's size or dpi into a scale factor and stores it on the root canvas.
 * ComputeScale only calculates; Handle feeds it the current screen and leaves nested canvases
 * alone.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScale(Vector2 screen, float dpi) const {
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize: return scaleFactor;
    case ScaleMode::ConstantPhysicalSize: {
      float d = dpi > 0 ? dpi : fallbackScreenDPI;
      return d / std::max(1.0f, defaultSpriteDPI);
    }
    case ScaleMode::ScaleWithScreenSize: break;
  }
  // The lower bounds keep the ratios above zero, so the divisions and logarithms stay finite for
  // an empty screen or reference.
  float rw = std::max(1e-3f, referenceResolution.x), rh = std::max(1e-3f, referenceResolution.y);
  float sw = std::max(1.0f, screen.x), sh = std::max(1.0f, screen.y);
  switch (screenMatchMode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
      // Blending logarithms lets opposite ratios cancel: 1600 x 300 against 800 x 600 gives 1 and
      // -1, so a match of 0.5 yields 2^0 = 1, where a plain average of 2 and 0.5 would give 1.25.
      float logW = std::log2(sw / rw), logH = std::log2(sh / rh);
      float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      return std::pow(2.0f, logW + (logH - logW) * m);
    }
    case ScreenMatchMode::Expand: return std::min(sw / rw, sh / rh);
    case ScreenMatchMode::Shrink: return std::max(sw / rw, sh / rh);
  }
  return 1;
}

void CanvasScaler::Handle() {
  auto* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isRootCanvas()) return;
  canvas->SetScaleFactor(ComputeScale({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                                      Screen::dpi()));
  canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit);
}

}  // namespace engine
