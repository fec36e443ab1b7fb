/*
 * Computes clip rectangles in world space and writes them into materials. VFXClip_M measures its
 * own rectangle, narrows it by an outer area if it has one, hands the result to the clips below it
 * and then fills its materials; LateUpdate repeats this after a move or resize. VFXClip looks up
 * the nearest mask once at start and uses that mask's size around the UI canvas. Both scale sizes
 * by the canvas first, so canvasScale must be set before a refresh.
 */
#include "ui/graphics/VFXClip_M.h"

#include <array>
#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "framework/GameFrameEntry.h"
#include "ui/core/UIModule.h"

namespace GameFramework {

namespace {

using Corner = engine::Vector2;
std::array<Corner, 4> Corners(const engine::Vector4& a) { return {{{a.x, a.y}, {a.x, a.w}, {a.z, a.y}, {a.z, a.w}}}; }
// Strict on all sides: a corner lying on an edge does not count as inside. Intersect's case choice
// depends on this.
bool Inside(Corner p, const engine::Vector4& a) { return a.x < p.x && p.x < a.z && a.y < p.y && p.y < a.w; }
// Truncates toward zero at two decimals, so 1.239 becomes 1.23 and -1.239 becomes -1.23. Tiny
// float differences between edges can thus vanish before the strict comparisons.
float Cut(float v) { return std::trunc(v * 100) / 100; }
engine::Vector4 Cut(engine::Vector4 a) { return {Cut(a.x), Cut(a.y), Cut(a.z), Cut(a.w)}; }
engine::Vector4 Span(Corner a, Corner b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}
std::vector<Corner> InsideCorners(const engine::Vector4& r, const engine::Vector4& s) {
  std::vector<Corner> out;
  for (Corner c : Corners(r))
    if (Inside(c, s)) out.push_back(c);
  return out;
}
// Without a UI module or canvas the caller's present value stays in force.
float UiCanvasScale(float fallback) {
  auto* ui = GameFrameEntry::HaveModule<UIModule>();
  return ui && ui->canvas() ? ui->canvas()->transform().localScale().x : fallback;
}

}  // namespace

// Picks the case by how many corners of each area lie inside the other. Both areas are truncated
// first, so the result has at most two decimals even where nothing is cut off.
engine::Vector4 VFXClip_M::Intersect(engine::Vector4 own, engine::Vector4 outer) {
  own = Cut(own);
  outer = Cut(outer);
  auto outIn = InsideCorners(outer, own);
  auto ownIn = InsideCorners(own, outer);
  size_t nOut = outIn.size(), nOwn = ownIn.size();
  if (nOut == 4) return outer;
  // Corner overlap: the two inner corners are diagonal ends of the shared part. Own (0, 0, 10, 10)
  // and outer (5, 5, 15, 15) give (5, 5) and (10, 10), hence (5, 5, 10, 10).
  if (nOut == 1 && nOwn == 1) return Span(outIn[0], ownIn[0]);
  // No inner corners can still mean overlap, as when the areas form a cross or are equal. They
  // overlap if the centres lie closer than half the summed sizes on both axes: (0, 4, 10, 6) and
  // (4, 0, 6, 10) give (4, 4, 6, 6).
  if (nOut == 0 && nOwn == 0) {
    auto centre = [](const engine::Vector4& a) { return Corner{(a.x + a.z) / 2, (a.y + a.w) / 2}; };
    Corner c1 = centre(own), c2 = centre(outer);
    bool overlap = std::fabs(c1.x - c2.x) < (own.z - own.x + outer.z - outer.x) / 2 &&
                   std::fabs(c1.y - c2.y) < (own.w - own.y + outer.w - outer.y) / 2;
    if (!overlap) return outer;
    return {std::max(own.x, outer.x), std::max(own.y, outer.y), std::min(own.z, outer.z), std::min(own.w, outer.w)};
  }
  // One area pokes through a single side of the other. R is the one with two corners inside, S the
  // one that cuts it.
  if (nOwn == 2 || (nOut == 2 && nOwn != 4)) {
    const engine::Vector4& R = nOwn == 2 ? own : outer;
    const engine::Vector4& S = nOwn == 2 ? outer : own;
    const auto& in = nOwn == 2 ? ownIn : outIn;
    Corner P = in[0], Q = in[1];
    const Corner* far = nullptr;
    auto corners = Corners(R);
    // Finds the corner of R diagonal to P. None exists when R has no width or no height.
    for (const Corner& c : corners)
      if (c.x != P.x && c.y != P.y) {
        far = &c;
        break;
      }
    if (!far) return own;
    auto sCorners = Corners(S);
    // The inner corners share a y, so R sticks out vertically and is cut at S's edge nearest the
    // far corner. Own (2, 2, 8, 12) in outer (0, 0, 10, 10): far y is 12, the nearest edge 10, the
    // result (2, 2, 8, 10).
    if (P.y == Q.y) {
      float best = sCorners[0].y;
      for (const Corner& c : sCorners)
        if (std::fabs(c.y - far->y) < std::fabs(best - far->y)) best = c.y;
      return {std::min(P.x, far->x), std::min(P.y, best), std::max(P.x, far->x), std::max(P.y, best)};
    }
    if (P.x == Q.x) {
      float best = sCorners[0].x;
      for (const Corner& c : sCorners)
        if (std::fabs(c.x - far->x) < std::fabs(best - far->x)) best = c.x;
      return {std::min(P.x, best), std::min(P.y, far->y), std::max(P.x, best), std::max(P.y, far->y)};
    }
    return own;
  }
  // Reached among others when all four own corners are inside, where nothing needs cutting.
  return own;
}

void VFXClip_M::Awake() {
  clipArea_ = {};
  // The list is taken once, so clips added below later receive no area from here.
  for (auto* c : gameObject().GetComponentsInChildren<VFXClip_M>(false)) vFXClip_Ms_.emplace_back(c);
}

void VFXClip_M::Start() {
  canvasScale = UiCanvasScale(canvasScale);
  RefreshMask();
}

void VFXClip_M::LateUpdate() {
  auto* rt = Rect();
  // Idle until a refresh has gone through, as there is no earlier centre or size to compare with.
  if (!rt || !refreshed_) return;
  engine::Vector3 d = transform().position() - lastCentre_;
  engine::Vector2 size = rt->rect().size();
  if (d.magnitude() > 0.01f || std::fabs(size.x - lastSize_.x) > 0.01f || std::fabs(size.y - lastSize_.y) > 0.01f)
    RefreshMask();
}

void VFXClip_M::RefreshMask() {
  auto* rt = Rect();
  // With no materials nothing is measured or passed down, and refreshed_ stays false.
  if (!rt || needMaskMaterials.empty()) return;
  float w = rt->rect().width, h = rt->rect().height;
  float hw = w * 0.5f * canvasScale, hh = h * 0.5f * canvasScale;
  engine::Vector2 anchored = rt->anchoredPosition();
  engine::Vector2 pivot = rt->pivot();
  // Moves the pivot briefly to the rectangle's centre so that position() reads the centre, then
  // restores it. With pivot x 0 and width 200 the shift is +100.
  rt->SetAnchoredPosition({anchored.x - (pivot.x - 0.5f) * w, anchored.y - (pivot.y - 0.5f) * h});
  engine::Vector3 centre = transform().position();
  rt->SetAnchoredPosition(anchored);
  lastCentre_ = centre;
  lastSize_ = {w, h};
  refreshed_ = true;
  // Centre (1, 2), size 200 by 100 and scale 0.01 give (0, 1.5, 2, 2.5).
  clipArea_ = {centre.x - hw, centre.y - hh, centre.x + hw, centre.y + hh};
  // An all-zero outer area means there is none.
  if (outerArea_.sqrMagnitude() != 0) clipArea_ = Intersect(clipArea_, outerArea_);
  for (auto& ref : vFXClip_Ms_) {
    VFXClip_M* other = ref.Get();
    // Sharing a parent rules out other clips on this same object.
    if (!other || other == this || other->transform().parent() == transform().parent()) continue;
    // Only stored here; it takes effect when that clip next refreshes itself.
    other->outerArea_ = clipArea_;
  }
  for (auto& m : needMaskMaterials) {
    if (!m) continue;
    m->SetInt("_IsClip", 1);
    m->SetVector("_Area", clipArea_);
  }
}

// Adds without looking for duplicates, then rewrites the whole list. The first material added this
// way is what lets a clip with an empty list start working.
void VFXClip_M::RefreshMask(engine::Material* material) {
  if (!Rect() || !material) return;
  needMaskMaterials.emplace_back(material);
  RefreshMask();
}

void VFXClip::Start() {
  for (auto* g : gameObject().GetComponentsInChildren<engine::Graphic>(false))
    if (g->material()) materials.emplace_back(g->material());
  canvasScale = UiCanvasScale(canvasScale);
  engine::RectTransform* maskRect = nullptr;
  // Starts at its own object, so a mask there wins over one further up. With no mask found the
  // materials are left untouched.
  for (engine::Transform* t = &transform(); t && !maskRect; t = t->parent())
    if (t->gameObject().GetComponent<engine::Mask>()) maskRect = dynamic_cast<engine::RectTransform*>(t);
  RefreshMask(maskRect, false);
}

void VFXClip::RefreshMask(engine::RectTransform* rect, bool) {
  if (!rect) return;
  float hw = rect->rect().width * 0.5f * canvasScale, hh = rect->rect().height * 0.5f * canvasScale;
  // Centred half a unit below the UI canvas's centre (the world origin of a
  // camera-centred canvas); particle renderers have no place here.
  engine::Vector3 origin;
  if (auto* ui = GameFrameEntry::HaveModule<UIModule>(); ui && ui->canvas()) origin = ui->canvas()->transform().position();
  engine::Vector4 area{origin.x - hw, origin.y - 0.5f - hh, origin.x + hw, origin.y - 0.5f + hh};
  // An unchanged area ends the call, so a material added since the last write gets nothing until
  // the area differs.
  if (area.x == clipArea_.x && area.y == clipArea_.y && area.z == clipArea_.z && area.w == clipArea_.w) return;
  clipArea_ = area;
  for (auto& m : materials) {
    if (!m) continue;
    m->SetInt("_IsClip", 1);
    m->SetVector("_Area", clipArea_);
  }
}

}  // namespace GameFramework
