/*
 * Measures a drag from a stored press point: TakePress has to run in the frame where the press
 * begins, before Drag is read, or the drag is measured from an older point.
 */
#include "debug/gui/OverlayPointer.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace GameFramework {

namespace {
bool OnPhone() { return engine::Application::isMobilePlatform(); }
}  // namespace

void OverlayPointer::TakePress() {
  const engine::PointerState& p = engine::Input::Uncaptured();
  if (OnPhone()) {
    if (p.touches.size() == 1 && p.touches.front().phase == engine::TouchPhase::Began) downPos = p.touches.front().position;
  } else if (p.down[0]) {
    downPos = p.position;
  }
}

engine::Vector2 OverlayPointer::Drag() const {
  const engine::PointerState& p = engine::Input::Uncaptured();
  if (OnPhone()) return p.touches.size() == 1 ? p.touches.front().position - downPos : engine::Vector2{0, 0};
  return p.held[0] ? p.position - downPos : engine::Vector2{0, 0};
}

engine::Vector2 OverlayPointer::ToGui(engine::Vector2 screen, float scale) {
  const float s = scale > 0 ? scale : 1;
  // Flips y before scaling: y 1000 on a screen 1200 high at scale 2 gives 100.
  return {screen.x / s, (static_cast<float>(engine::Screen::height()) - screen.y) / s};
}

}  // namespace GameFramework
