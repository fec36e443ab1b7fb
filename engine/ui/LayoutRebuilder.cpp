/*
 * Queues layout roots and rebuilds them together, width before height. A mark climbs to the
 * outermost group and is queued once; RebuildPending lets the groups check their children, takes
 * the queue and works from shallow roots to deep ones. All of it shares one State, whose
 * rebuilding flag drops marks raised by the layout's own changes.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

struct State {
  std::vector<Ref<RectTransform>> pending;
  std::vector<Ref<LayoutGroup>> groups;
  bool rebuilding = false;
};
State& S() {
  static State s;
  // Runs once, on first use; the handler replaces the whole state, so no queued roots or groups
  // outlast a reset.
  [[maybe_unused]] static const bool reset = [] {
    FrameLoop::Instance().AddResetHandler([] { S() = State{}; });
    return true;
  }();
  return s;
}

RectTransform* ParentRect(const RectTransform& r) { return dynamic_cast<RectTransform*>(r.parent()); }

bool HasEnabled(const GameObject& go, bool groups, bool fitters) {
  if (!go.activeInHierarchy()) return false;
  if (groups)
    if (auto* g = go.GetComponent<LayoutGroup>(); g && g->enabled()) return true;
  if (fitters)
    if (auto* f = go.GetComponent<ContentSizeFitter>(); f && f->enabled()) return true;
  return false;
}

int DepthOf(const Transform* t) {
  int d = 0;
  for (; t; t = t->parent()) ++d;
  return d;
}

// Children go first, so a group adds up sizes its nested groups have already worked out for this
// axis.
void CalcPostOrder(RectTransform& r, int axis) {
  GameObject& go = r.gameObject();
  if (!go.activeInHierarchy()) return;
  for (int i = 0; i < r.childCount(); ++i)
    if (auto* c = dynamic_cast<RectTransform*>(r.GetChild(i))) CalcPostOrder(*c, axis);
  for (auto* g : go.GetComponents<LayoutGroup>())
    if (g->enabled()) g->CalculateLayoutInput(axis);
}

// Parents go first, and a fitter before the group on its object, so children are placed in a
// rectangle that already has its final size.
void SetPreOrder(RectTransform& r, int axis) {
  GameObject& go = r.gameObject();
  if (!go.activeInHierarchy()) return;
  for (auto* f : go.GetComponents<ContentSizeFitter>())
    if (f->enabled()) f->SetLayout(axis);
  for (auto* g : go.GetComponents<LayoutGroup>())
    if (g->enabled()) g->SetLayout(axis);
  for (int i = 0; i < r.childCount(); ++i)
    if (auto* c = dynamic_cast<RectTransform*>(r.GetChild(i))) SetPreOrder(*c, axis);
}

void Rebuild(RectTransform& root) {
  for (int axis = 0; axis < 2; ++axis) {
    CalcPostOrder(root, axis);
    SetPreOrder(root, axis);
  }
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  if (S().rebuilding || !rect.IsAttached()) return;
  RectTransform* root = HasEnabled(rect.gameObject(), true, true) ? &rect : nullptr;
  // The climb ends at the first parent without an enabled group; a fitter alone does not extend
  // it.
  for (RectTransform* p = ParentRect(rect); p && HasEnabled(p->gameObject(), true, false); p = ParentRect(*p)) root = p;
  if (!root) return;
  for (auto& r : S().pending)
    if (r.Get() == root) return;
  S().pending.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  // The old flag is put back, so a call made during a rebuild does not end the outer one's
  // protection.
  bool was = S().rebuilding;
  S().rebuilding = true;
  Rebuild(rect);
  S().rebuilding = was;
}

bool LayoutRebuilder::HasPending() { return !S().pending.empty(); }

void LayoutRebuilder::RebuildPending() {
  if (S().rebuilding) return;
  // Groups whose active children changed mark themselves.
  std::erase_if(S().groups, [](const Ref<LayoutGroup>& g) { return !g; });
  auto groups = S().groups;
  for (auto& g : groups)
    if (g && g->isActiveAndEnabled()) g->CheckChildren();
  // Taken only after the child checks, so groups they mark are rebuilt in this same pass.
  auto pending = std::move(S().pending);
  S().pending.clear();
  std::erase_if(pending, [](const Ref<RectTransform>& r) { return !r || !r->gameObject().activeInHierarchy(); });
  // An outer root may resize an inner one, so the inner is laid out after it.
  std::stable_sort(pending.begin(), pending.end(),
                   [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) { return DepthOf(a.Get()) < DepthOf(b.Get()); });
  S().rebuilding = true;
  for (auto& r : pending)
    if (r) Rebuild(*r);
  S().rebuilding = false;
}

void LayoutRebuilder::AddGroup(LayoutGroup* g) {
  for (auto& r : S().groups)
    if (r.Get() == g) return;
  S().groups.emplace_back(g);
}

void LayoutRebuilder::RemoveGroup(LayoutGroup* g) {
  std::erase_if(S().groups, [g](const Ref<LayoutGroup>& r) { return !r || r.Get() == g; });
}

}  // namespace engine
