/*
 * Narrows the UI system's hits to the graphics this ray-caster serves.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"

namespace engine {

std::vector<RaycastResult> GraphicRaycaster::Raycast(Vector2 screenPoint) const {
  std::vector<RaycastResult> out;
  if (!isActiveAndEnabled()) return out;
  for (auto& hit : UISystem::Instance().RaycastAll(screenPoint)) {
    const GraphicRaycaster* nearest = nullptr;
    // Stops at the first ray-caster found, so a nested one takes its graphics from those above.
    for (const GameObject* g = hit.gameObject.Get(); g && !nearest; g = g->ParentObject())
      nearest = g->GetComponent<GraphicRaycaster>();
    if (nearest == this) out.push_back(hit);
  }
  return out;
}

}  // namespace engine
