/*
 * Drives the loading tube from one number, its horizontal position. Awake finds the parts by child
 * order, StartMove lets Update run, and Update advances the position and wraps it. MoveTo derives
 * fade, water fill, markers and finished look from that position; the first half of the loop fills
 * the tube and the second shows it full.
 */
#include "game/board/views/LoadCupAnim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Tolvane {

namespace {
engine::RectTransform* RectOf(engine::Component* c) {
  return c ? dynamic_cast<engine::RectTransform*>(&c->transform()) : nullptr;
}
template <class T>
T* ChildComponent(engine::Transform* parent, int index) {
  if (!parent || parent->childCount() <= index) return nullptr;
  return parent->GetChild(index)->gameObject().GetComponent<T>();
}
void Show(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}
}  // namespace

void LoadCupAnim::Awake() {
  rect_ = dynamic_cast<engine::RectTransform*>(&transform());
  group_ = gameObject().GetComponent<engine::CanvasGroup>();
  // Added when missing, so the fade has something to act on.
  if (!group_) group_ = gameObject().AddComponent<engine::CanvasGroup>();
  anim_ = gameObject().GetComponent<engine::Animation>();
  tube_ = ChildComponent<engine::Image>(&transform(), 0);
  water_ = ChildComponent<engine::Image>(&transform(), 1);
  if (auto* w = water_.Get()) {
    if (w->transform().childCount() > 0) levelMark_ = dynamic_cast<engine::RectTransform*>(w->transform().GetChild(0));
    if (w->transform().childCount() > 1) topMark_ = dynamic_cast<engine::RectTransform*>(w->transform().GetChild(1));
  }
  if (auto* m = levelMark_.Get()) {
    m->gameObject().SetActive(false);
    // Anchored to the bottom centre of the water image, so the marker's y is its height above the
    // water's bottom, as MoveTo sets it.
    m->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    m->SetPivot({0.5f, 0.5f});
  }
  if (auto* m = topMark_.Get()) {
    m->gameObject().SetActive(false);
    m->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    m->SetPivot({0.5f, 0.5f});
    m->SetAnchoredPosition({0.0f, -4.0f});
  }
  // A StartMove made before Awake is cancelled here.
  moving_ = false;
}

void LoadCupAnim::StartMove() {
  if (auto* g = group_.Get()) g->SetAlpha(1);
  moving_ = true;
}

float LoadCupAnim::alpha() const { return group_ ? group_->alpha() : 0.0f; }

void LoadCupAnim::Update() {
  auto* r = rect_.Get();
  if (!moving_ || !r) return;
  // Real time: the tube keeps moving while the game's time stands still.
  const float x = r->anchoredPosition().x + engine::Time::UnscaledDeltaTime() * kSpeed;
  MoveTo(x);
  // Subtracting the loop length keeps the overshoot: 513 becomes 1 rather than 0. The second call
  // also replaces the look set for the position past the end.
  if (r->anchoredPosition().x >= kLoop) MoveTo(x - kLoop);
}

void LoadCupAnim::MoveTo(float x) {
  auto* r = rect_.Get();
  if (!r) return;
  r->SetAnchoredPosition({x, r->anchoredPosition().y});
  // Fades in over the first 128 units and out over the last 128: x 64 gives 0.5, x 256 is capped
  // at 1, x 448 gives 0.5 again.
  const float a = std::min(1.0f, x < 128.0f ? std::fabs(x) / 128.0f : (kLoop - x) / 128.0f);
  auto* tube = RectOf(tube_.Get());
  auto* water = water_.Get();
  if (x < 256.0f) {
    // Stopped before the reset below, so a clip still playing cannot overwrite the restored
    // position and scale.
    if (auto* anim = anim_.Get()) anim->Stop();
    if (tube) {
      tube->SetAnchoredPosition({0.0f, 208.0f});
      tube->SetLocalScale({1, 1, 1});
    }
    Show(tube_.Get(), true);
    if (auto* m = topMark_.Get()) m->gameObject().SetActive(false);
    if (auto* m = levelMark_.Get()) m->gameObject().SetActive(true);
    // Equals x / 256, so x 64 gives 0.25; on water 200 high the marker then stands at 50.
    const float fill = 1.0f - (256.0f - x) / 256.0f;
    if (water) water->SetFillAmount(fill);
    if (auto* m = levelMark_.Get(); m && water)
      m->SetAnchoredPosition({m->anchoredPosition().x, RectOf(water) ? RectOf(water)->rect().height * fill : 0.0f});
  } else {
    if (water) water->SetFillAmount(1);
    auto* anim = anim_.Get();
    // The first half leaves the tube at y 208, so the clip starts on entering this half. Within
    // one unit of 148 it counts as finished and is not started again.
    if (tube && std::fabs(tube->anchoredPosition().y - 148.0f) > 1.0f && anim && !anim->isPlaying()) anim->Play();
    if (auto* m = topMark_.Get()) m->gameObject().SetActive(true);
    if (auto* m = levelMark_.Get()) m->gameObject().SetActive(false);
  }
  if (auto* g = group_.Get()) g->SetAlpha(a);
}

}  // namespace Tolvane
