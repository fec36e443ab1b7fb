/*
 * Scrolls a content rectangle inside a view by drag, wheel, scroll bar and inertia. Input handlers
 * move the content at once; LateUpdate then applies spring or coasting, measures the drag's speed,
 * and refreshes the bars and listeners if anything moved. Calculations rest on the cached view_
 * and contentBounds_, both in the view's local space, so UpdateBounds must run after a move and
 * before offsets or normalized positions are read.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScreenPoint.h"

namespace engine {

// A damped spring step that updates velocity in place, for the caller to pass back next frame. A
// dt of zero or less returns early, as the end of the function divides by it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  if (dt <= 0) return current;
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x) without overshooting on long steps: x = 1 gives 1 / 2.715, about 0.368.
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  change = std::clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // Having passed the real target, it lands on it, and the velocity becomes zero.
  if ((originalTo - current > 0.0f) == (out > originalTo)) {
    out = originalTo;
    velocity = (out - originalTo) / dt;
  }
  return out;
}

float ScrollRect::RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  // Resistance grows with the pull and the result never reaches viewSize: 100 over in a view of
  // 200 gives 200 * (1 - 1 / 1.275), about 43.
  return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

RectTransform* ScrollRect::ViewRect() const {
  if (auto* v = viewport_.Get()) return v;
  return dynamic_cast<RectTransform*>(&transform());
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
  // Unhooked before the swap, so the replaced bar no longer moves the content.
  if (auto* old = hBar_.Get()) old->onValueChanged.RemoveListener(hBarListener_);
  hBar_ = s;
  hasPrev_ = false;  // the next LateUpdate sizes and places it
  if (s) hBarListener_ = s->onValueChanged.AddListener([this](float v) { SetNormalizedPosition(v, 0); });
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
  if (auto* old = vBar_.Get()) old->onValueChanged.RemoveListener(vBarListener_);
  vBar_ = s;
  hasPrev_ = false;
  if (s) vBarListener_ = s->onValueChanged.AddListener([this](float v) { SetNormalizedPosition(v, 1); });
}

ScrollRect::Bounds ScrollRect::ContentBoundsInView() const {
  Bounds b{};
  RectTransform* c = content_.Get();
  RectTransform* v = ViewRect();
  if (!c || !v) return b;
  // World corners brought into view space take in the content's scale and rotation; the result is
  // the box around them.
  auto corners = c->GetWorldCorners();
  Matrix4x4 toView = v->worldToLocalMatrix();
  b.min = {1e30f, 1e30f};
  b.max = {-1e30f, -1e30f};
  for (auto& w : corners) {
    Vector3 p = toView.MultiplyPoint3x4(w);
    b.min = Vector2::Min(b.min, {p.x, p.y});
    b.max = Vector2::Max(b.max, {p.x, p.y});
  }
  return b;
}

void ScrollRect::UpdateBounds() {
  RectTransform* v = ViewRect();
  if (!v) return;
  view_ = {v->rect().min(), v->rect().max()};
  contentBounds_ = ContentBoundsInView();
  RectTransform* c = content_.Get();
  if (!c) return;
  // Content smaller than the view behaves as if it filled it, placed by its pivot.
  Vector2 size = contentBounds_.size();
  Vector2 center = (contentBounds_.min + contentBounds_.max) * 0.5f;
  Vector2 excess = view_.size() - size;
  Vector2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a) {
    if (excess[a] > 0) {
      // Example: a view of 0 to 100 with content 60 high at its top (centre 70, pivot y 1) has an
      // excess of 40. The centre moves down 20 to 50 and the size becomes 100, so the padded
      // content matches the view and needs no offset.
      center[a] -= excess[a] * (pivot[a] - 0.5f);
      size[a] = view_.size()[a];
    }
  }
  contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Gives the move that brings the content back to the view's edge after a shift by delta; zero on
// locked axes and when unrestricted.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 mn = contentBounds_.min, mx = contentBounds_.max;
  for (int a = 0; a < 2; ++a) {
    if (a == 0 ? !horizontal : !vertical) continue;
    mn[a] += delta[a];
    mx[a] += delta[a];
    // Example: view 0 to 100, content -50 to 150, delta 70 leaves a gap of 20 at the low side, so
    // the offset is -20. The small tolerance ignores rounding.
    if (mn[a] > view_.min[a] + 0.001f)
      offset[a] = view_.min[a] - mn[a];
    else if (mx[a] < view_.max[a] - 0.001f)
      offset[a] = view_.max[a] - mx[a];
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  RectTransform* c = content_.Get();
  if (!c) return;
  Vector2 cur = c->anchoredPosition();
  // A locked axis keeps its present value whatever the caller worked out.
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (p.x != cur.x || p.y != cur.y) {
    c->SetAnchoredPosition(p);
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  // Pressing the view halts content that is still coasting.
  velocity_ = {};
}

bool ScrollRect::HandCrossDragToParent(PointerEventData& e) {
  if (!passCrossDragsToParent || horizontal == vertical) return false;
  const Vector2 d = e.position - e.pressPosition;
  // A tie stays with this view; in a vertical one, a move of (30, 10) counts as across.
  const bool across = horizontal ? std::abs(d.y) > std::abs(d.x) : std::abs(d.x) > std::abs(d.y);
  Transform* up = transform().parent();
  // The search starts above this object, or it would find this view itself. With no handler there,
  // the drag stays here.
  GameObject* parent = across && up ? ExecuteEvents::GetEventHandler<IDragHandler>(&up->gameObject()) : nullptr;
  if (!parent) return false;
  // The parent missed the opening of this drag, so it gets both starting events now, in their
  // usual order.
  e.pointerDrag = parent;
  ExecuteEvents::Execute<IInitializePotentialDragHandler>(
      parent, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
  ExecuteEvents::Execute<IBeginDragHandler>(parent, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
  return true;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
  if (HandCrossDragToParent(e)) return;
  UpdateBounds();
  // Cleared because a failed conversion does not write to it.
  pointerStart_ = {};
  ScreenPoint::ToLocalInRectangle(*ViewRect(), e.position, pointerStart_);
  contentStart_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
  Vector2 local;
  if (!ScreenPoint::ToLocalInRectangle(*ViewRect(), e.position, local)) return;
  UpdateBounds();
  // Measured from the start of the drag, not the last event, so clamping and rubber resistance do
  // not build up.
  Vector2 pos = contentStart_ + (local - pointerStart_);
  Vector2 offset = CalculateOffset(pos - content_->anchoredPosition());
  pos += offset;
  if (movementType == MovementType::Elastic) {
    // The content is at the edge by now; taking away the damped offset, which points inward, lets
    // it stretch outward. A pull 100 past the edge of a 200 view shows about 43.
    if (offset.x != 0) pos.x -= RubberDelta(offset.x, view_.size().x);
    if (offset.y != 0) pos.y -= RubberDelta(offset.y, view_.size().y);
  }
  SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content_) return;
  UpdateBounds();
  Vector2 delta = e.scrollDelta;
  // Flipped because anchored y grows upward, so with a positive sensitivity a positive wheel step
  // lowers the content.
  delta.y *= -1;
  if (vertical && !horizontal) {
    // A view with one axis follows the stronger wheel direction, so a sideways wheel still scrolls
    // a vertical list.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  // Makes the next LateUpdate spring back with three times the smooth time.
  if (e.IsScrolling()) scrolling_ = true;
  Vector2 pos = content_->anchoredPosition() + delta * scrollSensitivity;
  if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - content_->anchoredPosition());
  SetContentAnchoredPosition(pos);
  UpdateBounds();
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.Get();
  if (!c) return;
  UpdateBounds();
  float dt = Time::UnscaledDeltaTime();
  Vector2 offset = CalculateOffset({});
  if (dt > 0) {
    if (!dragging_ && (offset.sqrMagnitude() > 0 || velocity_.sqrMagnitude() > 0)) {
      Vector2 pos = c->anchoredPosition();
      for (int a = 0; a < 2; ++a) {
        if (movementType == MovementType::Elastic && offset[a] != 0) {
          float speed = velocity_[a];
          float smooth = elasticity * (scrolling_ ? 3.0f : 1.0f);
          float target = pos[a] + offset[a];
          pos[a] = SmoothDamp(pos[a], target, speed, smooth, 1e30f, dt);
          if (std::fabs(speed) < 1) speed = 0;
          // The spring only approaches the edge; settle on it once less than
          // a hundredth is left, so the content comes to rest.
          if (speed == 0 && std::fabs(target - pos[a]) < 0.01f) pos[a] = target;
          velocity_[a] = speed;
        } else if (inertia) {
          // The rate is the share of speed left after one second; raising it to dt makes the
          // slowdown independent of frame rate.
          velocity_[a] *= std::pow(decelerationRate, dt);
          // A power never reaches zero, so slow motion is cut off here.
          if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
          pos[a] += velocity_[a] * dt;
        } else {
          velocity_[a] = 0;
        }
      }
      if (movementType == MovementType::Clamped) {
        // The cached bounds still describe the unmoved content, so the step is passed as a delta.
        offset = CalculateOffset(pos - c->anchoredPosition());
        pos += offset;
      }
      SetContentAnchoredPosition(pos);
    }
    if (dragging_ && inertia) {
      // prevPosition_ still holds the last recorded position, so this is the drag's speed.
      // Blending it in smooths jitter, and the content coasts on with the result after release.
      Vector2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
      velocity_ = Vector2::Lerp(velocity_, fresh, dt * 10);
    }
  }
  Vector2 now = c->anchoredPosition();
  bool changed = !hasPrev_ || now.x != prevPosition_.x || now.y != prevPosition_.y || view_.min.x != prevView_.min.x ||
                 view_.max.y != prevView_.max.y || contentBounds_.min.x != prevContent_.min.x ||
                 contentBounds_.max.y != prevContent_.max.y || contentBounds_.min.y != prevContent_.min.y ||
                 contentBounds_.max.x != prevContent_.max.x;
  scrolling_ = false;
  if (changed) {
    UpdateScrollbars();
    // Read before hasPrev_ is set: the first pass after enabling updates the bars without
    // notifying listeners.
    bool notify = hasPrev_;
    prevPosition_ = now;
    prevView_ = view_;
    prevContent_ = contentBounds_;
    hasPrev_ = true;
    // Last: a listener may destroy the scroll view.
    if (notify) onValueChanged.Invoke(normalizedPosition());
  }
}

float ScrollRect::NormalizedPosition(int axis) const {
  Bounds cb = contentBounds_;
  Bounds vb = view_;
  float csize = cb.size()[axis], vsize = vb.size()[axis];
  // Content that fits has no range to divide by, so the answer is one end or the other.
  if (csize <= vsize || std::fabs(csize - vsize) < 1e-4f) return vb.min[axis] > cb.min[axis] ? 1.0f : 0.0f;
  // View 0 to 100 with content -50 to 150 gives 50 / 100 = 0.5.
  return (vb.min[axis] - cb.min[axis]) / (csize - vsize);
}

float ScrollRect::horizontalNormalizedPosition() const {
  // Refreshes the cache so the answer is right between two LateUpdates.
  const_cast<ScrollRect*>(this)->UpdateBounds();
  return NormalizedPosition(0);
}

float ScrollRect::verticalNormalizedPosition() const {
  const_cast<ScrollRect*>(this)->UpdateBounds();
  return NormalizedPosition(1);
}

void ScrollRect::SetNormalizedPosition(float v, int axis) {
  RectTransform* c = content_.Get();
  if (!c) return;
  UpdateBounds();
  float hidden = contentBounds_.size()[axis] - view_.size()[axis];
  // The inverse of NormalizedPosition: v = 0.25 with 100 hidden puts the content's low edge 25
  // below the view's.
  float wantMin = view_.min[axis] - v * hidden;
  float shift = wantMin - contentBounds_.min[axis];
  if (std::fabs(shift) > 0.01f) {
    Vector3 lp = c->localPosition();
    if (axis == 0)
      lp.x += shift;
    else
      lp.y += shift;
    c->SetLocalPosition(lp);
    // Otherwise leftover inertia would carry the content off the chosen position.
    velocity_[axis] = 0;
    UpdateBounds();
  }
}

void ScrollRect::UpdateScrollbars() {
  if (auto* h = hBar_.Get()) {
    float cs = contentBounds_.size().x;
    // The handle shows the visible share and shrinks when overstretched: view 100, content 400, 20
    // past the edge gives 80 / 400 = 0.2.
    h->SetSize(cs > 0 ? std::clamp((view_.size().x - std::fabs(CalculateOffset({}).x)) / cs, 0.0f, 1.0f) : 1.0f);
    // Notifying here would call back into SetNormalizedPosition and move the content.
    h->SetValueWithoutNotify(NormalizedPosition(0));
  }
  if (auto* v = vBar_.Get()) {
    float cs = contentBounds_.size().y;
    v->SetSize(cs > 0 ? std::clamp((view_.size().y - std::fabs(CalculateOffset({}).y)) / cs, 0.0f, 1.0f) : 1.0f);
    v->SetValueWithoutNotify(NormalizedPosition(1));
  }
}

void ScrollRect::OnEnable() {
  RequireRectTransform(gameObject());
  hasPrev_ = false;
  // Scroll bars set as fields (templates, copies) are wired here.
  if (hBar_ && !hBarListener_) SetHorizontalScrollbar(hBar_.Get());
  // The listener handle is checked so that enabling again does not wire the bar twice.
  if (vBar_ && !vBarListener_) SetVerticalScrollbar(vBar_.Get());
}

// Drops drag and speed, so enabling again does not resume an old movement.
void ScrollRect::OnDisable() {
  dragging_ = false;
  scrolling_ = false;
  velocity_ = {};
}

}  // namespace engine
