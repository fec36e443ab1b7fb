#pragma once
// The transform of a UI element: a rectangle placed in its parent's rectangle
// by anchors, pivot, anchored position and size delta. The local position
// stays the one truth for where the pivot is (so plain transform moves and
// tweens work); the anchored position is read against the anchor reference.

#include <array>

#include "engine/core/RectMath.h"
#include "engine/core/Transform.h"

namespace engine {

// Components on the same object hear when its rectangle changed size or shape.
class IRectTransformListener {
 public:
  virtual ~IRectTransformListener() = default;
  virtual void OnRectTransformDimensionsChange() = 0;
};

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };
  enum class Edge { Left, Right, Top, Bottom };

  RectTransform() = default;

  Vector2 anchorMin() const { return in_.anchorMin; }
  Vector2 anchorMax() const { return in_.anchorMax; }
  Vector2 pivot() const { return in_.pivot; }
  Vector2 sizeDelta() const { return in_.sizeDelta; }
  Vector2 anchoredPosition() const;
  Vector3 anchoredPosition3D() const;
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetAnchoredPosition3D(Vector3 v);
  // Offsets of the lower-left and upper-right corners from their anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // The rectangle in this element's own space (pivot at the origin).
  const Rect& rect() const { return rect_; }
  // Sets the size along an axis, whatever the anchors are.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one parent edge, inset from it, with the given size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  // Recomputes this rectangle and those below it from the parents' (after
  // the parent's rectangle was changed by other means).
  void ForceUpdateRectTransforms();

  void CopyFrom(const Transform& other) override;

 protected:
  void OnParentChanged() override;

 private:
  Rect ParentRect() const;
  // Recomputes rect and anchor reference; keepAnchored moves the local
  // position so the anchored position stays what it was.
  void Recalculate(bool keepAnchored);
  void NotifyDimensionsChanged();

  RectInputs in_;
  Rect rect_{-50, -50, 100, 100};
  Vector2 anchorRef_{0, 0};
};

// Screen-space helpers for overlay canvases, whose world space is the screen's
// pixels; a canvas drawn through a camera converts with engine/ui/ScreenPoint.
struct RectTransformUtility {
  // The point in the rectangle's own space under a screen point; false when
  // the rectangle is seen edge-on.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& local);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector3& world);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
  static Vector2 WorldToScreenPoint(Vector3 world) { return {world.x, world.y}; }
};

}  // namespace engine
