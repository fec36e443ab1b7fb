/*
 * Keeps a UI element's rectangle and position in step with its anchors, pivot, size and parent.
 * Setters change the layout inputs and call Recalculate, which refreshes the cached rectangle and
 * anchor reference, moves the local position when asked, then notifies listeners and recurses into
 * children if the rectangle changed. The anchored position is not stored by the setters: it is the
 * local position minus the cached reference, so it is meaningful only while that reference is
 * current. The utility functions at the end map screen points onto the rectangle's plane.
 */
#include "engine/core/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
bool SameRect(const Rect& a, const Rect& b) { return a == b; }
}  // namespace

Rect RectTransform::ParentRect() const {
  // A missing parent also fails the cast, so roots and children of plain transforms are laid out
  // against a default Rect.
  if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect_;
  return Rect{};
}

Vector2 RectTransform::anchoredPosition() const {
  Vector3 lp = localPosition();
  return {lp.x - anchorRef_.x, lp.y - anchorRef_.y};
}

Vector3 RectTransform::anchoredPosition3D() const {
  Vector2 a = anchoredPosition();
  return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  Vector3 lp = localPosition();
  SetLocalPosition({anchorRef_.x + v.x, anchorRef_.y + v.y, lp.z});
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) { SetLocalPosition({anchorRef_.x + v.x, anchorRef_.y + v.y, v.z}); }

void RectTransform::SetAnchorMin(Vector2 v) {
  in_.anchorMin = v;
  Recalculate(true);
}

void RectTransform::SetAnchorMax(Vector2 v) {
  in_.anchorMax = v;
  Recalculate(true);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  in_.anchorMin = min;
  in_.anchorMax = max;
  Recalculate(true);
}

void RectTransform::SetPivot(Vector2 v) {
  in_.pivot = v;
  Recalculate(true);
}

void RectTransform::SetSizeDelta(Vector2 v) {
  in_.sizeDelta = v;
  Recalculate(true);
}

// With anchored position 10, size delta 80 and pivot 0.5, the offsets are 10 - 40 = -30 and 10 +
// 40 = 50.
Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(in_.sizeDelta, in_.pivot); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(in_.sizeDelta, Vector2::one() - in_.pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 offset = v - offsetMin();
  Vector2 ap = anchoredPosition();
  // Moves the lower-left corner while the upper-right stays put. With pivot 0.5, size delta 100
  // and anchored position 0, raising the offset from -50 to -30 gives size delta 80 and position
  // 10, so offsetMax is still 50.
  in_.sizeDelta -= offset;
  // Must precede Recalculate, which preserves whatever anchored position it finds.
  SetAnchoredPosition(ap + Vector2::Scale(offset, Vector2::one() - in_.pivot));
  Recalculate(true);
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - offsetMax();
  Vector2 ap = anchoredPosition();
  in_.sizeDelta += offset;
  SetAnchoredPosition(ap + Vector2::Scale(offset, in_.pivot));
  Recalculate(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = axis == Axis::Horizontal ? 0 : 1;
  Vector2 area = AnchoredAreaSize(ParentRect(), in_.anchorMin, in_.anchorMax);
  Vector2 sd = in_.sizeDelta;
  // The anchored area already supplies part of the size: in an 800 wide parent with anchors 0 and
  // 1, a width of 200 needs a delta of -600.
  sd[i] = size - area[i];
  SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float a = end ? 1.0f : 0.0f;
  Vector2 amin = in_.anchorMin, amax = in_.anchorMax, sd = in_.sizeDelta;
  amin[axis] = a;
  amax[axis] = a;
  sd[axis] = size;
  in_.anchorMin = amin;
  in_.anchorMax = amax;
  in_.sizeDelta = sd;
  // The anchor reference has to move to the new edge before the anchored position is written,
  // because SetAnchoredPosition adds that reference.
  Recalculate(true);
  Vector2 ap = anchoredPosition();
  // Measured from the edge to the pivot. Inset 10, size 100 and pivot 0.5 give 60 from the left
  // edge and -60 from the right.
  ap[axis] = end ? -inset - size * (1 - in_.pivot[axis]) : inset + size * in_.pivot[axis];
  SetAnchoredPosition(ap);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  float x0 = rect_.xMin(), y0 = rect_.yMin(), x1 = rect_.xMax(), y1 = rect_.yMax();
  return {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto c = GetLocalCorners();
  Matrix4x4 m = localToWorldMatrix();
  for (auto& p : c) p = m.MultiplyPoint3x4(p);
  return c;
}

void RectTransform::ForceUpdateRectTransforms() { Recalculate(true); }

void RectTransform::Recalculate(bool keepAnchored) {
  // Read before anchorRef_ is replaced; afterwards the same local position would give a different
  // anchored position.
  Vector2 ap = anchoredPosition();
  RectResult r = ComputeRect(ParentRect(), in_);
  anchorRef_ = r.localPosition - in_.anchoredPosition;  // the reference point alone
  bool rectChanged = !SameRect(r.rect, rect_);
  // Stored before children are visited, since they read it through ParentRect.
  rect_ = r.rect;
  if (keepAnchored) {
    Vector3 lp = localPosition();
    // If the parent grows from 800 to 1000 wide about its centre, a right-anchored child's
    // reference goes from 400 to 500, and an anchored x of -60 moves the local x from 340 to 440.
    Vector3 want{anchorRef_.x + ap.x, anchorRef_.y + ap.y, lp.z};
    if (want.x != lp.x || want.y != lp.y) SetLocalPosition(want);
  }
  // Children depend on this element's layout only through its rectangle, so an unchanged one ends
  // the walk here.
  if (rectChanged) {
    NotifyDimensionsChanged();
    for (int i = 0; i < childCount(); ++i)
      if (auto* c = dynamic_cast<RectTransform*>(GetChild(i))) c->Recalculate(true);
  }
}

void RectTransform::NotifyDimensionsChanged() {
  if (!IsAttached()) return;
  GameObject& go = gameObject();
  for (int i = 0; i < go.ComponentCount(); ++i)
    if (auto* l = dynamic_cast<IRectTransformListener*>(go.ComponentAt(i))) l->OnRectTransformDimensionsChange();
}

void RectTransform::OnParentChanged() {
  // The local position was already set by the reparenting; read the anchored
  // position against the new parent.
  RectResult r = ComputeRect(ParentRect(), in_);
  anchorRef_ = r.localPosition - in_.anchoredPosition;
  bool changed = !SameRect(r.rect, rect_);
  rect_ = r.rect;
  if (changed) {
    NotifyDimensionsChanged();
    for (int i = 0; i < childCount(); ++i)
      if (auto* c = dynamic_cast<RectTransform*>(GetChild(i))) c->Recalculate(true);
  }
}

void RectTransform::CopyFrom(const Transform& other) {
  Transform::CopyFrom(other);
  if (auto* o = dynamic_cast<const RectTransform*>(&other)) {
    in_ = o->in_;
    // The anchored position is not kept here: it would be measured against the old reference, and
    // the source's local position is applied next.
    Recalculate(false);
    SetLocalPosition(o->localPosition());
  } else {
    Recalculate(false);
  }
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector3& world) {
  // Intersect the view ray (straight into the screen) with the rectangle's plane.
  Vector3 n = rect.rotation() * Vector3::forward();
  Vector3 o = rect.position();
  // Edge-on, the view ray runs along the plane and the division by n.z has no usable result; the
  // output is left untouched.
  if (std::fabs(n.z) < 1e-6f) return false;
  // Solves n · (p - o) = 0 for z. With n = (0, 0.6, 0.8), o.z = 0 and a point 4 above the origin,
  // z is -3.
  float z = o.z - (n.x * (screenPoint.x - o.x) + n.y * (screenPoint.y - o.y)) / n.z;
  world = {screenPoint.x, screenPoint.y, z};
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& local) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, world)) return false;
  Vector3 l = rect.InverseTransformPoint(world);
  local = {l.x, l.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
  const Rect& r = rect.rect();
  // All four edges count as inside, so a point on the border shared by two adjacent rectangles
  // hits both.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine
