/*
 * Computes a UI rectangle from its parent's rectangle with pure functions; ComputeRect combines
 * the other two.
 */
#include "engine/core/RectMath.h"

namespace engine {

Vector2 AnchoredAreaSize(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax) {
  return Vector2::Scale(parentRect.size(), anchorMax - anchorMin);
}

Vector2 AnchorReference(const Rect& parentRect, const RectInputs& in) {
  // The pivot interpolates between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4 of the parent.
  Vector2 at = in.anchorMin + Vector2::Scale(in.anchorMax - in.anchorMin, in.pivot);
  return parentRect.position() + Vector2::Scale(parentRect.size(), at);
}

RectResult ComputeRect(const Rect& parentRect, const RectInputs& in) {
  Vector2 size = AnchoredAreaSize(parentRect, in.anchorMin, in.anchorMax) + in.sizeDelta;
  RectResult r;
  // Size 200 with pivot 0.25 spans -50 to 150.
  r.rect = Rect(-Vector2::Scale(in.pivot, size), size);
  r.localPosition = AnchorReference(parentRect, in) + in.anchoredPosition;
  return r;
}

}  // namespace engine
