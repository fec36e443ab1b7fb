/*
 * Turns a value and a handle length into anchors for the handle, and a drag of the handle back
 * into a value. Changes of value go through Set, which clamps, snaps, redraws and only then
 * notifies, so listeners see the new state. OnBeginDrag stores where the handle was grabbed and
 * OnDrag subtracts it, which keeps the handle from jumping to centre on the pointer.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ScreenPoint.h"

namespace engine {

void Scrollbar::SetSize(float s) {
  size_ = std::clamp(s, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
  v = std::clamp(v, 0.0f, 1.0f);
  // Five steps snap to quarters: 0.6 * 4 = 2.4 rounds to 2, giving 0.5.
  if (steps_ > 1) v = std::round(v * (steps_ - 1)) / (steps_ - 1);
  bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateVisuals() {
  auto* h = handleRect_.Get();
  if (!h) return;
  int axis = Axis();
  Vector2 amin{0, 0}, amax{1, 1};
  // The handle travels only the track it leaves uncovered: value 0.5 and size 0.2 span 0.4 to 0.6.
  float moving = value_ * (1 - size_);
  if (Reversed()) {
    amin[axis] = 1 - moving - size_;
    amax[axis] = 1 - moving;
  } else {
    amin[axis] = moving;
    amax[axis] = moving + size_;
  }
  h->SetAnchors(amin, amax);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
  offset_ = {};
  auto* h = handleRect_.Get();
  if (!h || !IsInteractable()) return;
  Vector2 local;
  if (ScreenPoint::ToLocalInRectangle(*h, e.pressPosition, local))
    offset_ = local - h->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (!IsInteractable() || e.button != PointerEventData::InputButton::Left) return;
  auto* h = handleRect_.Get();
  auto* track = h ? dynamic_cast<RectTransform*>(h->parent()) : nullptr;
  if (!track) return;
  Vector2 local;
  if (!ScreenPoint::ToLocalInRectangle(*track, e.position, local)) return;
  int axis = Axis();
  const Rect& r = track->rect();
  float handleLen = r.size()[axis] * size_;
  float travel = r.size()[axis] - handleLen;
  // A handle as long as its track has nowhere to go, and the division below needs a positive
  // travel.
  if (travel <= 0) return;
  float corner = local[axis] - offset_[axis] - handleLen * 0.5f - r.min()[axis];
  float v = std::clamp(corner / travel, 0.0f, 1.0f);
  SetValue(Reversed() ? 1 - v : v);
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

}  // namespace engine
