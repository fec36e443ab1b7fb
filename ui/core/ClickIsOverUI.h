#pragma once
// Whether a screen point lies over UI: everything drawn that takes ray-casts,
// or only what one canvas draws.

#include "engine/core/Vector2.h"

namespace engine {
class Canvas;
}

namespace GameFramework {

class ClickIsOverUI {
 public:
  static ClickIsOverUI& Instance();
  // True when there is no event system.
  bool IsPointerOverUIObject(engine::Vector2 screenPoint) const;
  bool IsPointerOverUIObject(const engine::Canvas* canvas, engine::Vector2 screenPoint) const;
};

}  // namespace GameFramework
