#pragma once
// How far a guide pop-up's demo draws, with the frame that clips it switched
// off for the look: the box of everything drawn under the demo's items, each
// piece cut only by the masks of the items themselves (a tube's water mask).

#include <algorithm>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UISystem.h"

namespace screentest {

struct DemoBox {
  float xMin = 1e9f, yMin = 1e9f, xMax = -1e9f, yMax = -1e9f;
  bool Empty() const { return xMin > xMax; }
  void Add(const DemoBox& b) {
    xMin = std::min(xMin, b.xMin);
    yMin = std::min(yMin, b.yMin);
    xMax = std::max(xMax, b.xMax);
    yMax = std::max(yMax, b.yMax);
  }
  bool Inside(const DemoBox& o) const {
    return xMin >= o.xMin && yMin >= o.yMin && xMax <= o.xMax && yMax <= o.yMax;
  }
};

inline DemoBox WorldBox(const engine::RectTransform& r) {
  DemoBox b;
  for (const auto& p : r.GetWorldCorners()) b.Add({p.x, p.y, p.x, p.y});
  return b;
}

// What is drawn under items this frame, the frame's clip left out.
inline DemoBox DrawnReach(const std::vector<const engine::Transform*>& items, engine::RectMask2D& frame) {
  frame.SetEnabled(false);
  const auto& order = engine::UISystem::Instance().CollectOrder();
  DemoBox reach;
  for (const auto& e : order) {
    engine::Graphic* g = e.graphic;
    if (!g || !e.visible || e.alpha * g->color().a <= 0.01f || !g->rectTransform()) continue;
    if (std::none_of(items.begin(), items.end(), [g](const engine::Transform* t) { return g->transform().IsChildOf(t); }))
      continue;
    DemoBox b = WorldBox(*g->rectTransform());
    if (e.clip.enabled && !e.clip.inverted) {
      b = {std::max(b.xMin, e.clip.xMin), std::max(b.yMin, e.clip.yMin), std::min(b.xMax, e.clip.xMax),
           std::min(b.yMax, e.clip.yMax)};
      if (b.Empty() || b.yMin > b.yMax) continue;
    }
    reach.Add(b);
  }
  frame.SetEnabled(true);
  return reach;
}

}  // namespace screentest
