/*
 * Update takes a first touch that begins inside the enabled collider and passes it to
 * OnModelClick, which fires clickEvent.
 */
#include "ui/core/ModelClick.h"

#include "engine/input/Input.h"
#include "engine/ui/PolygonCollider2D.h"
#include "framework/random/Utils.h"

namespace GameFramework {

void ModelClick::OnModelClick() {
  // With IsNeedCheck false the UI test is skipped, so a covered model fires too.
  if (!IsNeedCheck() || !Utils::IsClickOnUI()) clickEvent.Invoke();
}

void ModelClick::Update() {
  if (engine::Input::touchCount() == 0) return;
  const engine::Touch t = engine::Input::GetTouch(0);
  if (t.phase != engine::TouchPhase::Began) return;
  auto* collider = gameObject().GetComponent<engine::PolygonCollider2D>();
  if (collider && collider->isActiveAndEnabled() && collider->OverlapPoint(t.position)) OnModelClick();
}

}  // namespace GameFramework
