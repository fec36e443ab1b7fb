/*
 * Measures a row or column of children and then places them, one axis at a time.
 * CalculateLayoutInput adds up child sizes along the main axis and takes the largest across it.
 * SetLayout compares those stored totals with the real size to shrink, stretch or align the
 * children, so the input for an axis must be calculated before its layout. Both get their
 * per-child numbers from ChildSizes, which keeps the totals and the placement consistent.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutElement.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, float& min, float& pref,
                                                 float& flex) const {
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  if (control) {
    min = LayoutUtility::GetMinSize(child, axis);
    pref = LayoutUtility::GetPreferredSize(child, axis);
    flex = LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    // A child whose size the group doesn't control is taken at its present size, as both minimum
    // and preferred. Force-expand can still give it a share of spare room; it is then moved within
    // that share, not resized.
    min = pref = child.sizeDelta()[axis];
    flex = 0;
  }
  if (expand) flex = std::max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
  // True for axis 1 in a column and for axis 0 in a row.
  bool mainAxis = (axis == 1) == vertical_;
  float padding = axis == 0 ? padding_.horizontal() : padding_.vertical();
  float tMin = padding, tPref = padding, tFlex = 0;
  auto children = RectChildren();
  bool first = true;
  for (auto* c : children) {
    float mn, pf, fx;
    ChildSizes(*c, axis, mn, pf, fx);
    if (mainAxis) {
      // Spacing goes before each child except the first: three children of 50 with spacing 10 and
      // 20 of padding total 190.
      float sp = first ? 0.0f : spacing_;
      tMin += mn + sp;
      tPref += pf + sp;
      tFlex += fx;
    } else {
      tMin = std::max(mn + padding, tMin);
      tPref = std::max(pf + padding, tPref);
      tFlex = std::max(fx, tFlex);
    }
    first = false;
  }
  tPref = std::max(tMin, tPref);
  SetTotals(axis, tMin, tPref, tFlex);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  bool mainAxis = (axis == 1) == vertical_;
  float size = rectTransform().rect().size()[axis];
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  float alignment = AlignmentOnAxis(axis);
  auto children = RectChildren();
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  if (!mainAxis) {
    float inner = size - (axis == 0 ? padding_.horizontal() : padding_.vertical());
    for (auto* c : children) {
      float mn, pf, fx;
      ChildSizes(*c, axis, mn, pf, fx);
      // Across the main axis a child fills the inner size if it is flexible, otherwise it stops at
      // its preferred size: with 200 inside and 80 preferred it gets 200 or 80. It never gets less
      // than its minimum, even if that overflows the padding.
      float required = std::clamp(inner, mn, fx > 0 ? size : pf);
      float start = StartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(*c, axis, start, required);
      } else {
        float offsetInCell = (required - c->sizeDelta()[axis]) * alignment;
        SetChildAlongAxis(*c, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = axis == 0 ? padding_.left : padding_.top;
  float flexMul = 0;
  // Room beyond the preferred total is shared by flexible weight: 100 spare over a total weight of
  // 2 adds 50 per unit. If no child is flexible, the children keep their preferred sizes and the
  // whole run is aligned instead.
  float surplus = size - totalPreferred(axis);
  if (surplus > 0) {
    if (totalFlexible(axis) == 0)
      pos = StartOffset(axis, totalPreferred(axis) - (axis == 0 ? padding_.horizontal() : padding_.vertical()));
    else
      flexMul = surplus / totalFlexible(axis);
  }
  // Places children between minimum and preferred size when room is short: totals of 100 and 200
  // in a size of 150 give 0.5. Below the minimum it stays 0 and the children overflow. Equal
  // totals skip the division by zero.
  float minMaxLerp = 0;
  if (totalMin(axis) != totalPreferred(axis))
    minMaxLerp = std::clamp((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)), 0.0f, 1.0f);
  for (auto* c : children) {
    float mn, pf, fx;
    ChildSizes(*c, axis, mn, pf, fx);
    float childSize = mn + (pf - mn) * minMaxLerp + fx * flexMul;
    if (control) {
      SetChildAlongAxis(*c, axis, pos, childSize);
    } else {
      // An uncontrolled child keeps its size and is aligned in its slot: a slot of 200, a size of
      // 80 and an alignment of 0.5 shift it by 60.
      float offsetInCell = (childSize - c->sizeDelta()[axis]) * alignment;
      SetChildAlongAxis(*c, axis, pos + offsetInCell);
    }
    pos += childSize + spacing_;
  }
}

}  // namespace engine
