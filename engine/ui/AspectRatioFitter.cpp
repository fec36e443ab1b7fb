/*
 * Resizes the element so that width / height matches the stored ratio. The setters, enabling and
 * size changes all lead to UpdateRect, which checks that the fitter may act and then applies the
 * mode. Resizing can itself report a size change, so updating_ stops UpdateRect from entering
 * itself.
 */
#include "engine/ui/AspectRatioFitter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void AspectRatioFitter::OnAttached() { RequireRectTransform(gameObject()); }

float AspectRatioFitter::Clamp(float ratio) {
  // The negated test also catches NaN, for which every comparison is false.
  if (!(ratio > 0.001f)) return 0.001f;  // also NaN
  return std::min(ratio, 1000.0f);
}

void AspectRatioFitter::SetAspectMode(AspectMode m) {
  aspectMode_ = m;
  UpdateRect();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
  aspectRatio_ = Clamp(ratio);
  UpdateRect();
}

bool AspectRatioFitter::IsComponentValidOnObject() const {
  if (!IsAttached()) return false;
  auto* canvas = gameObject().GetComponent<Canvas>();
  return !(canvas && canvas->isRootCanvas() && canvas->renderMode() != RenderMode::WorldSpace);
}

void AspectRatioFitter::UpdateRect() {
  if (updating_ || !IsAttached() || !isActiveAndEnabled() || !IsComponentValidOnObject()) return;
  auto* rt = dynamic_cast<RectTransform*>(&transform());
  if (!rt) return;
  updating_ = true;
  // Clamped again because the friend UITypeRegistration can write the field without the setter;
  // the divisions below need a ratio above zero.
  const float ratio = Clamp(aspectRatio_);
  switch (aspectMode_) {
    case AspectMode::None: break;
    case AspectMode::WidthControlsHeight:
      rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rt->rect().width / ratio);
      break;
    case AspectMode::HeightControlsWidth:
      rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rt->rect().height * ratio);
      break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      auto* parent = dynamic_cast<RectTransform*>(rt->parent());
      if (!parent) break;
      const Vector2 p = parent->rect().size();
      // Stretched over the parent; the size delta takes off what does not fit.
      rt->SetAnchors({0, 0}, {1, 1});
      rt->SetAnchoredPosition({0, 0});
      // Starts from the parent's full width and switches to its full height when that suits the
      // mode. For a 400 x 200 parent and ratio 1, FitInParent takes 200 x 200 (delta -200, 0) and
      // EnvelopeParent keeps 400 x 400 (delta 0, 200).
      Vector2 size{p.x, p.x / ratio};
      const bool parentWider = p.y * ratio < p.x;
      if (parentWider == (aspectMode_ == AspectMode::FitInParent)) size = {p.y * ratio, p.y};
      rt->SetSizeDelta({size.x - p.x, size.y - p.y});
      break;
    }
  }
  updating_ = false;
}

}  // namespace engine
