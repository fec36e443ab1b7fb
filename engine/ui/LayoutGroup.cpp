/*
 * Common ground for layout groups: it reports changes to the rebuilder and gives derived groups
 * the geometry for placing children. Enabling, disabling, resizing or a changed child list leads
 * to SetDirty, which queues the layout only while the group is attached.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void LayoutGroup::OnAttached() { RequireRectTransform(gameObject()); }

void LayoutGroup::SetDirty() {
  if (IsAttached()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnRectTransformDimensionsChange() { SetDirty(); }

void LayoutGroup::OnEnable() {
  LayoutRebuilder::AddGroup(this);
  SetDirty();
}

void LayoutGroup::OnDisable() {
  LayoutRebuilder::RemoveGroup(this);
  SetDirty();
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
  std::vector<RectTransform*> out;
  RectTransform& r = rectTransform();
  for (int i = 0; i < r.childCount(); ++i)
    if (auto* c = dynamic_cast<RectTransform*>(r.GetChild(i)); c && LayoutUtility::Participates(*c)) out.push_back(c);
  return out;
}

void LayoutGroup::CheckChildren() {
  std::vector<int> ids;
  for (auto* c : RectChildren()) ids.push_back(c->GetInstanceID());
  // Compared in child order, so a reordering marks the group too.
  if (ids != lastChildren_) {
    lastChildren_ = std::move(ids);
    SetDirty();
  }
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment_);
  // Reads the anchor as rows of three: value 5 gives 1.0 across and 0.5 down.
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
  float required = requiredWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
  float available = rectTransform().rect().size()[axis];
  float surplus = available - required;
  // The surplus may be negative: 100 available, 120 required and centred starts 10 before the
  // padding.
  return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
  // Must precede the size and position, which are relative to the anchors.
  child.SetAnchors({0, 1}, {0, 1});
  if (size >= 0) {
    Vector2 sd = child.sizeDelta();
    sd[axis] = size;
    child.SetSizeDelta(sd);
  } else {
    size = child.rect().size()[axis];
  }
  Vector2 ap = child.anchoredPosition();
  // Anchored y grows upward, hence the minus: pos 10, size 40, pivot 0.5 gives -30.
  ap[axis] = axis == 0 ? pos + size * child.pivot().x : -pos - size * (1 - child.pivot().y);
  child.SetAnchoredPosition(ap);
}

}  // namespace engine
