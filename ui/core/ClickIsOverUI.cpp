#include "ui/core/ClickIsOverUI.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"

namespace GameFramework {

ClickIsOverUI& ClickIsOverUI::Instance() {
  static ClickIsOverUI instance;
  return instance;
}

bool ClickIsOverUI::IsPointerOverUIObject(engine::Vector2 p) const {
  if (!engine::EventSystem::current()) return true;
  return !engine::UISystem::Instance().RaycastAll(p).empty();
}

bool ClickIsOverUI::IsPointerOverUIObject(const engine::Canvas* canvas, engine::Vector2 p) const {
  if (!canvas) return false;
  for (const auto& hit : engine::UISystem::Instance().RaycastAll(p)) {
    const engine::Canvas* c = hit.canvas.Get();
    // A hit belongs to the canvas when it was drawn in it or in a canvas nested under it.
    for (; c; c = c->gameObject().transform().parent()
                      ? c->gameObject().transform().parent()->gameObject().GetComponentInParent<engine::Canvas>(true)
                      : nullptr)
      if (c == canvas) return true;
  }
  return false;
}

}  // namespace GameFramework
