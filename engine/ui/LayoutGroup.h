#pragma once
// Base of the layout groups, which place their active children (in a row, a
// column or a grid) and report the sizes they need.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour, public IRectTransformListener {
 public:
  RectOffset padding() const { return padding_; }
  void SetPadding(RectOffset p) { padding_ = p; SetDirty(); }
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor a) { childAlignment_ = a; SetDirty(); }

  // Sizes gathered by CalculateLayoutInput (axis 0 width, 1 height).
  float totalMin(int axis) const { return totals_[axis][0]; }
  float totalPreferred(int axis) const { return totals_[axis][1]; }
  float totalFlexible(int axis) const { return totals_[axis][2]; }

  virtual void CalculateLayoutInput(int axis) = 0;
  virtual void SetLayout(int axis) = 0;

  void SetDirty();
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChildrenChanged() override { SetDirty(); }
  void OnRectTransformDimensionsChange() override;
  // Marks itself dirty when the set of active children changed since the
  // last layout (objects switched on or off do not tell their parent).
  void CheckChildren();

 protected:
  friend struct UITypeRegistration;
  RectTransform& rectTransform() const { return dynamic_cast<RectTransform&>(transform()); }
  std::vector<RectTransform*> RectChildren() const;
  void SetTotals(int axis, float min, float pref, float flex) { totals_[axis][0] = min; totals_[axis][1] = pref; totals_[axis][2] = flex; }
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float AlignmentOnAxis(int axis) const;
  // Places a child from the top-left of this rectangle: pos from the left
  // (axis 0) or from the top (axis 1); size < 0 keeps the child's size.
  void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1) const;
  void OnAttached() override;

  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  float totals_[2][3] = {{0, 0, 0}, {0, 0, 0}};
  std::vector<int> lastChildren_;
  bool inLayout_ = false;
};

}  // namespace engine
