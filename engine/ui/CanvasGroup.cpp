/*
 * Answers whether the groups around an object let it be used, walking from the object up to the
 * top. Disabled groups are skipped, and with no group in the way the answer is true.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) { alpha_ = std::clamp(a, 0.0f, 1.0f); }

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
  for (const GameObject* g = &go; g; g = g->ParentObject()) {
    for (auto* cg : g->GetComponents<CanvasGroup>()) {
      if (!cg->enabled()) continue;
      // Tested before ignoreParentGroups, so a group that ignores its parents still applies its
      // own refusal.
      if (!cg->interactable()) return false;
      if (cg->ignoreParentGroups()) return true;
    }
  }
  return true;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& go) {
  for (const GameObject* g = &go; g; g = g->ParentObject()) {
    for (auto* cg : g->GetComponents<CanvasGroup>()) {
      if (!cg->enabled()) continue;
      if (!cg->blocksRaycasts()) return false;
      if (cg->ignoreParentGroups()) return true;
    }
  }
  return true;
}

}  // namespace engine
