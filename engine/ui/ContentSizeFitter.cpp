/*
 * Requests a layout rebuild when asked and, in SetLayout, sizes one axis to its content.
 * OnAttached provides the RectTransform that SetLayout's reference cast relies on.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void ContentSizeFitter::OnAttached() { RequireRectTransform(gameObject()); }

void ContentSizeFitter::SetDirty() {
  // The fit setters may run before the component has an object, when there is no transform to
  // mark.
  if (!IsAttached()) return;
  if (auto* rt = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

// Axis 0 is horizontal and any other value vertical.
void ContentSizeFitter::SetLayout(int axis) {
  FitMode m = axis == 0 ? horizontalFit_ : verticalFit_;
  if (m == FitMode::Unconstrained) return;
  auto& rt = dynamic_cast<RectTransform&>(transform());
  float size = m == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  rt.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
