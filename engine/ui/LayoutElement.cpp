/*
 * Answers how much room a rectangle wants and whether layout should count it at all. Property
 * gathers offers from layout elements, layout groups and a text or image on the same object, and
 * picks one by priority. The LayoutUtility functions are thin queries over it, while changes to an
 * element ask for a rebuild through LayoutRebuilder.
 */
#include "engine/ui/LayoutElement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace engine {

void LayoutElement::SetIgnoreLayout(bool on) {
  ignoreLayout_ = on;
  Dirty();
}

void LayoutElement::Dirty() {
  // An unattached element has no object to lay out yet, and one on a transform that isn't a
  // RectTransform is passed over.
  if (!IsAttached()) return;
  if (auto* rt = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

namespace {

enum class Kind { Min, Preferred, Flexible };

// Each source gives (priority, value); -1 = not set.
float Property(const RectTransform& rect, int axis, Kind kind) {
  const GameObject& go = rect.gameObject();
  int bestPriority = -1000000;
  float best = -1;
  // A higher priority wins even with a smaller value, and equal priorities keep the larger: a
  // minimum of 50 at priority 1 beats a group's 200 at priority 0, but at priority 0 the 200 wins.
  // Negative values never compete.
  auto offer = [&](int priority, float v) {
    if (v < 0) return;
    if (priority > bestPriority) {
      bestPriority = priority;
      best = v;
    } else if (priority == bestPriority && v > best) {
      best = v;
    }
  };
  for (auto* e : go.GetComponents<LayoutElement>()) {
    if (!e->enabled() || e->ignoreLayout()) continue;
    float v = kind == Kind::Min ? (axis == 0 ? e->minWidth() : e->minHeight())
              : kind == Kind::Preferred ? (axis == 0 ? e->preferredWidth() : e->preferredHeight())
                                        : (axis == 0 ? e->flexibleWidth() : e->flexibleHeight());
    offer(e->layoutPriority(), v);
  }
  for (auto* g : go.GetComponents<LayoutGroup>()) {
    if (!g->enabled()) continue;
    // Groups, texts and images offer at priority 0, so an element with a negative priority yields
    // to them. The totals are those of the group's last input calculation, so nested groups must
    // be calculated before their parents.
    offer(0, kind == Kind::Min ? g->totalMin(axis) : kind == Kind::Preferred ? g->totalPreferred(axis) : g->totalFlexible(axis));
  }
  // An enabled text hides the image's offer; the image is asked only if there is no enabled text.
  if (auto* t = go.GetComponent<Text>(); t && t->enabled()) {
    offer(0, kind == Kind::Min ? 0.0f : kind == Kind::Preferred ? (axis == 0 ? t->preferredWidth() : t->preferredHeight()) : -1.0f);
  } else if (auto* im = go.GetComponent<Image>(); im && im->enabled()) {
    offer(0, kind == Kind::Min ? 0.0f : kind == Kind::Preferred ? (axis == 0 ? im->preferredWidth() : im->preferredHeight()) : -1.0f);
  }
  // With no offer at all, best is still -1 and the answer becomes 0.
  return std::max(0.0f, best);
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& r, int axis) { return Property(r, axis, Kind::Min); }
float LayoutUtility::GetPreferredSize(const RectTransform& r, int axis) {
  // Preferred is never below minimum: 120 and 80 give 120. The groups rely on this when they
  // interpolate between the two.
  return std::max(Property(r, axis, Kind::Min), Property(r, axis, Kind::Preferred));
}
float LayoutUtility::GetFlexibleSize(const RectTransform& r, int axis) { return Property(r, axis, Kind::Flexible); }

bool LayoutUtility::Participates(const RectTransform& rect) {
  const GameObject& go = rect.gameObject();
  if (!go.activeInHierarchy()) return false;
  // One enabled element with ignoreLayout is enough to take the object out, whatever its other
  // elements say.
  for (auto* e : go.GetComponents<LayoutElement>())
    if (e->enabled() && e->ignoreLayout()) return false;
  return true;
}

}  // namespace engine
