/*
 * Keeps a value inside its range, shows it through the anchors of a fill and a handle, and turns
 * pointer positions back into values. Setters and pointer input meet in Set, which clamps, stores,
 * redraws and then notifies if the value changed. Pressing anywhere on the area moves the value at
 * once, since OnPointerDown runs the same UpdateDrag as a drag.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ScreenPoint.h"

namespace engine {

float Slider::ClampValue(float v) const {
  // The limits may be given in either order, but std::clamp requires the lower one first.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (whole_) v = std::round(v);
  return v;
}

float Slider::normalizedValue() const {
  if (max_ == min_) return 0;
  // A range running downwards works too, as both signs cancel: min 10, max 0 and value 2.5 give
  // -7.5 / -10 = 0.75.
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) { SetValue(min_ + (max_ - min_) * v); }

void Slider::Set(float v, bool notify) {
  float nv = ClampValue(v);
  bool changed = nv != value_;
  value_ = nv;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  int axis = Axis();
  float n = normalizedValue();
  if (auto* f = fillRect_.Get()) {
    Vector2 amin{0, 0}, amax{1, 1};
    // A reversed fill grows from the far end: 0.3 covers 0.7 to 1.
    if (Reversed())
      amin[axis] = 1 - n;
    else
      amax[axis] = n;
    f->SetAnchors(amin, amax);
  }
  if (auto* h = handleRect_.Get()) {
    Vector2 amin{0, 0}, amax{1, 1};
    float p = Reversed() ? 1 - n : n;
    amin[axis] = amax[axis] = p;
    h->SetAnchors(amin, amax);
  }
}

void Slider::UpdateDrag(PointerEventData& e) {
  RectTransform* area = nullptr;
  // The handle's parent is the area measured against; the fill's parent stands in, so a slider
  // without a handle still responds.
  if (auto* h = handleRect_.Get()) area = dynamic_cast<RectTransform*>(h->parent());
  if (!area)
    if (auto* f = fillRect_.Get()) area = dynamic_cast<RectTransform*>(f->parent());
  if (!area) return;
  Vector2 local;
  if (!ScreenPoint::ToLocalInRectangle(*area, e.position, local)) return;
  int axis = Axis();
  const Rect& r = area->rect();
  float len = r.size()[axis];
  if (len <= 0) return;
  // An area starting at -50 with length 200 puts local 0 at 50 / 200 = 0.25, or 0.75 when
  // reversed.
  float t = std::clamp((local[axis] - r.min()[axis]) / len, 0.0f, 1.0f);
  SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (!IsInteractable() || e.button != PointerEventData::InputButton::Left) return;
  Selectable::OnPointerDown(e);
  UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (!IsInteractable() || e.button != PointerEventData::InputButton::Left) return;
  UpdateDrag(e);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  Set(value_, false);
}

}  // namespace engine
