/*
 * Converts points between world, screen and rectangle space, through a camera or, without one, by
 * RectTransformUtility. A screen point first lands on the rectangle's plane in the world and then
 * becomes local; the shorter overload looks up the camera from the parent canvas.
 */
#include "engine/ui/ScreenPoint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ScreenPoint {

Vector2 FromWorld(const Camera* cam, Vector3 world) {
  if (!cam) return RectTransformUtility::WorldToScreenPoint(world);
  const Vector3 s = cam->WorldToScreenPoint(world);
  return {s.x, s.y};
}

bool ToWorldInRectangle(const RectTransform& rect, Vector2 screen, const Camera* cam, Vector3& world) {
  if (!cam) return RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screen, world);
  return cam->ScreenPointOnPlane(screen, rect.position(), rect.rotation() * Vector3::forward(), world);
}

bool ToLocalInRectangle(const RectTransform& rect, Vector2 screen, const Camera* cam, Vector2& local) {
  Vector3 world;
  // On failure local is left untouched, so a caller that ignores the result must set it
  // beforehand.
  if (!ToWorldInRectangle(rect, screen, cam, world)) return false;
  const Vector3 l = rect.InverseTransformPoint(world);
  local = {l.x, l.y};
  return true;
}

Camera* CameraOf(Canvas* canvas) {
  if (!canvas) return nullptr;
  Canvas* root = canvas->rootCanvas();
  // Null here selects the overlay conversion.
  return root ? root->DrawCamera() : nullptr;
}

bool ToLocalInRectangle(const RectTransform& rect, Vector2 screen, Vector2& local) {
  auto* canvas = rect.gameObject().GetComponentInParent<Canvas>(true);
  return ToLocalInRectangle(rect, screen, CameraOf(canvas), local);
}

}  // namespace engine::ScreenPoint
