/*
 * Works out child positions and sizes when asked. The stack and the grid share a base that picks
 * the active, non-excluded children, and a child's index among those decides its place; y runs
 * from 0 at the top to negative values below. Placing one child also sets the container's height.
 * The stack builds on where the previous child already stands, so its children must be placed from
 * first to last, whereas the grid needs only the index. The single row or column picks its
 * children itself and either fits them to the container or sizes the container to them.
 */
#include "ui/widgets/AutoLayouts.h"

#include <cmath>

#include "engine/core/Debug.h"

namespace GameFramework {

namespace {
engine::RectTransform* AsRect(engine::Transform* t) { return dynamic_cast<engine::RectTransform*>(t); }
void Place(engine::RectTransform* rt, engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 pos) {
  // Both anchors on one point keep the child's size independent of the container's, and the
  // position becomes the pivot's offset from that point.
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(pivot);
  rt->SetAnchoredPosition(pos);
}
}  // namespace

bool AutoLayout_M::Excluded(const engine::Transform* child) const {
  for (auto& r : noLayoutChilds)
    if (r.Get() == child) return true;
  return false;
}

bool AutoLayout_M::LaidOut(const engine::Transform* child) const {
  return child->gameObject().activeSelf() && !Excluded(child);
}

std::vector<engine::RectTransform*> AutoLayout_M::LaidOutChildren() const {
  std::vector<engine::RectTransform*> out;
  for (int i = 0; i < transform().childCount(); ++i) {
    engine::Transform* c = transform().GetChild(i);
    if (LaidOut(c))
      if (auto* rt = AsRect(c)) out.push_back(rt);
  }
  return out;
}

// Counts the laid-out children ahead of this one. The child itself is not tested, so an inactive
// child gets the slot it would take once activated.
int AutoLayout_M::LayoutIndex(const engine::Transform* child) const {
  int n = 0;
  for (int i = 0; i < transform().childCount(); ++i) {
    engine::Transform* c = transform().GetChild(i);
    if (c == child) return n;
    if (LaidOut(c)) ++n;
  }
  return n;
}

void AutoLayout_M::SetHeight(float h) {
  if (auto* rt = RectTrans(); rt && rt->rect().height != h)
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
}

void AutoLayout_M::RefreshChildsLayout() {
  auto children = LaidOutChildren();
  if (children.empty()) {
    SetHeight(0);
    return;
  }
  // Sibling order matters for the stack: each step reads the position the step before has just
  // set.
  for (auto* c : children) RefreshOneChildLayout(c);
}

void VerticalLayout_M::RefreshOneChildLayout(engine::RectTransform* child) {
  if (!child) return;
  if (Excluded(child)) {
    engine::Debug::LogError("Error[VerticalLayout_M]:" + gameObject().Name() + "不能够刷新不受布局控制的节点");
    return;
  }
  auto children = LaidOutChildren();
  if (children.empty()) {
    SetHeight(0);
    return;
  }
  int n = LayoutIndex(child);
  float y;
  if (n == 0) {
    y = topHaveGap ? -topGap : 0;
  } else {
    engine::RectTransform* prev = children[static_cast<size_t>(n - 1)];
    // With topGap 5 in use, itemGapH 10 and heights 40 and 30, the first child sits at -5 and the
    // second at -5 - 40 - 10 = -55.
    y = prev->anchoredPosition().y - prev->rect().height - itemGapH;
  }
  Place(child, {0.5f, 1}, {0.5f, 1}, {0, y});
  // The container ends at this child's lower edge, 55 + 30 = 85 in that example, so refreshing a
  // child in the middle leaves the height ending there.
  SetHeight(std::fabs(y) + child->rect().height);
}

engine::Vector2 GridLayout_M::CellPosition(int k, int count) {
  int cols = std::max(1, itemRowNum);
  float step = perItemW + itemGapW;
  float width = step * cols - itemGapW;
  auto* rt = RectTrans();
  // Column centres are kept until the column count changes or the container's width differs from
  // the grid's; the width is then set back to the grid's own.
  if (xs_.size() != static_cast<size_t>(cols) || (rt && rt->rect().width != width)) {
    if (rt) rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    xs_.assign(static_cast<size_t>(cols), 0);
    // Centres measured from the left edge. Three columns of 100 with a gap of 10 have step 110 and
    // width 320, giving 50, 160 and 270; two columns have width 210, giving 50 and 160.
    for (int i = 0; i < cols; ++i)
      xs_[static_cast<size_t>(i)] = cols % 2 ? width / 2 - (cols / 2 - i) * step : width / 2 + step / 2 - (cols / 2 - i) * step;
  }
  // Column and row are both 1-based: with three columns, k = 3 is column 3 of row 1 and k = 4 is
  // column 1 of row 2.
  int c = k % cols == 0 ? cols : k % cols;
  int r = static_cast<int>(std::ceil(static_cast<double>(k) / cols));
  float y = (perItemH + itemGapH) * static_cast<float>(1 - r) - (topHaveGap ? topGap : 0);
  float x = xs_[static_cast<size_t>(c - 1)];
  // Only an incomplete last row is centred. With 5 items in three columns, row 2 holds m = 2, so
  // its centres become 105 and 215 instead of 50 and 160.
  if (isLineMid && count % cols > 0 && count / cols == r - 1) {
    int m = count % cols;
    int d = c - 1 - m / 2;
    x = m % 2 ? width / 2 + step * d : width / 2 + step / 2 + step * d;
  }
  return {x, y};
}

void GridLayout_M::RefreshOneChildLayout(engine::RectTransform* child) {
  if (!child) return;
  if (Excluded(child)) {
    engine::Debug::LogError("Error[GridLayout_M]:" + gameObject().Name() + "不能够刷新不受布局控制的节点");
    return;
  }
  auto children = LaidOutChildren();
  int count = static_cast<int>(children.size());
  if (count == 0) {
    SetHeight(0);
    return;
  }
  int cols = std::max(1, itemRowNum);
  Place(child, {0, 1}, {0.5f, 1}, CellPosition(LayoutIndex(child) + 1, count));
  // Uses the total count, so refreshing any one child gives the full height: 5 items in three
  // columns make 2 rows, and cells of 100 with a gap of 10 give 220 - 10 = 210 plus the edge gaps
  // in use.
  SetHeight((topHaveGap ? topGap : 0) + (perItemH + itemGapH) * std::ceil(static_cast<float>(count) / cols) - itemGapH +
            (downHaveGap ? downGap : 0));
}

void MidLayoutMono::ResetLayOut() {
  auto* rt = dynamic_cast<engine::RectTransform*>(&transform());
  if (!rt) return;
  std::vector<engine::RectTransform*> items;
  for (int i = 0; i < transform().childCount(); ++i) {
    auto* c = AsRect(transform().GetChild(i));
    if (!c || !c->gameObject().activeSelf()) continue;
    engine::Vector2 a = layDir == LayDir::Ver ? engine::Vector2{0.5f, 1} : engine::Vector2{0, 0.5f};
    c->SetAnchors(a, a);
    // Pivot and anchor both sit on the leading edge, the top for a column and the left for a row,
    // so the offsets below are plain distances from it.
    c->SetPivot(a);
    items.push_back(c);
  }
  int n = static_cast<int>(items.size());
  float width = rt->rect().width, height = rt->rect().height;
  if (IsContentFix && n > 0) {
    if (isFitItemW)
      perItemW = (width - leftGap - rightGap - horGap * (n - 1)) / n;
    else if (isFitItemH)
      perItemH = (height - topGap - downGap - verGap * (n - 1)) / n;
  }
  // Sharing out the spare room needs at least two items, as it divides by n - 1. Three items of 80
  // in a width of 320 get gaps of 40. The result replaces the public gap field.
  if (IsContentFix && n >= 2) {
    if (layDir == LayDir::Ver && !isFitItemH) verGap = (height - perItemH * n - (topGap + downGap)) / (n - 1);
    if (layDir == LayDir::Hor && !isFitItemW) horGap = (width - perItemW * n - (leftGap + rightGap)) / (n - 1);
  }
  if (!IsContentFix) {
    // Without children only the edge gaps remain.
    float h = (n ? perItemH * n + verGap * (n - 1) : 0) + topGap + downGap;
    float w = (n ? perItemW * n + horGap * (n - 1) : 0) + leftGap + rightGap;
    if (layDir == LayDir::Ver)
      rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
    else
      rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w);
  }
  for (int a = 0; a < n; ++a) {
    auto* c = items[static_cast<size_t>(a)];
    if (layDir == LayDir::Ver) {
      if (c->rect().height != perItemH) c->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, perItemH);
      c->SetAnchoredPosition({0, -(topGap + (perItemH + verGap) * a)});
    } else {
      if (c->rect().width != perItemW) c->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, perItemW);
      c->SetAnchoredPosition({leftGap + (perItemW + horGap) * a, 0});
    }
  }
}

}  // namespace GameFramework
