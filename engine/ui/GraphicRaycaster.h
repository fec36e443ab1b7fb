#pragma once
// Lets the graphics of a canvas take ray-casts.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UISystem.h"

namespace engine {

// A canvas without an enabled one is not hit, so a canvas can be made
// click-through.
class GraphicRaycaster : public Behaviour {
 public:
  bool ignoreReversedGraphics = true;
  // The hits, top-most first, among the graphics this ray-caster serves (those
  // below it whose nearest ray-caster it is).
  std::vector<RaycastResult> Raycast(Vector2 screenPoint) const;
};

}  // namespace engine
