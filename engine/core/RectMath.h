#pragma once
// The rectangle of a UI element from its parent's rectangle, as a pure
// function: anchors pick a point or an area of the parent, the size delta adds
// to the anchored area, the pivot is the point the anchored position places.

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

struct RectInputs {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};
};

struct RectResult {
  // In the element's own space: the pivot is at (0, 0).
  Rect rect;
  // Where the pivot sits in the parent's space.
  Vector2 localPosition;
};

// The anchor reference point: where the pivot sits in the parent's space when
// the anchored position is zero.
Vector2 AnchorReference(const Rect& parentRect, const RectInputs& in);
RectResult ComputeRect(const Rect& parentRect, const RectInputs& in);
// The size the anchors alone give (before the size delta).
Vector2 AnchoredAreaSize(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax);

}  // namespace engine
