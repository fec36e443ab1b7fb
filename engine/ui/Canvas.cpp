/*
 * Works out a canvas's place among its ancestors and the camera and scale that follow from it. The
 * parent walks run on each call and skip disabled canvases, so moving an object or switching a
 * canvas changes the answers at once. Enabling and disabling add the canvas to UISystem and remove
 * it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UISystem.h"

namespace engine {

RectTransform& RequireRectTransform(GameObject& go) {
  if (auto* rt = dynamic_cast<RectTransform*>(&go.transform())) return *rt;
  go.AddComponent<RectTransform>();
  // The transform is fetched again because the added component has to be the object's transform
  // now; if it is not, the reference cast throws.
  return dynamic_cast<RectTransform&>(go.transform());
}

void Canvas::OnAttached() { RequireRectTransform(gameObject()); }

float Canvas::scaleFactor() const {
  if (isRootCanvas()) return scaleFactor_;
  // Nested canvases report the root's.
  for (GameObject* g = gameObject().ParentObject(); g; g = g->ParentObject())
    if (auto* c = g->GetComponent<Canvas>(); c && c->enabled() && c->isRootCanvas()) return c->scaleFactor_;
  return scaleFactor_;
}

// Zero, negative, NaN and infinite factors become 1.
void Canvas::SetScaleFactor(float s) { scaleFactor_ = s > 0 && std::isfinite(s) ? s : 1.0f; }

bool Canvas::isRootCanvas() const {
  for (GameObject* g = gameObject().ParentObject(); g; g = g->ParentObject())
    if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

// Each enabled canvas found higher up replaces the last, so the topmost wins; with none above, it
// is this canvas, even if disabled.
Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (GameObject* g = gameObject().ParentObject(); g; g = g->ParentObject())
    if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) root = c;
  return root;
}

Camera* Canvas::DrawCamera() const {
  auto usable = [](Camera* c) { return c && c->isActiveAndEnabled() ? c : nullptr; };
  switch (renderMode_) {
    case RenderMode::ScreenSpaceCamera: return usable(worldCamera_.Get());
    // The main camera stands in only when no camera is set; a set but inactive one gives null.
    case RenderMode::WorldSpace: return worldCamera_ ? usable(worldCamera_.Get()) : Camera::main();
    default: return nullptr;
  }
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void Canvas::ForceUpdateCanvases() { UISystem::Instance().UpdateLayout(); }

void Canvas::OnEnable() { UISystem::Instance().AddCanvas(this); }
void Canvas::OnDisable() { UISystem::Instance().RemoveCanvas(this); }

}  // namespace engine
