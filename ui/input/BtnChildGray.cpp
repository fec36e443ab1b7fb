/*
 * Gives a button a press effect over all its graphics: they are tinted by the button's pressed
 * colour and the object shrinks to 0.9. Pointer down saves the colours and applies both effects,
 * pointer up undoes both, and pointer exit undoes only the tint. Enabling and disabling put the
 * object back at scale 1, and enabling also restores saved colours. The saved colours pair with
 * the collected graphics by index, so the two lists must keep the same order and length.
 */
#include "ui/input/BtnChildGray.h"

#include "engine/tween/TransformTweens.h"
#include "ui/core/GenericMembers.h"

namespace GameFramework {

// Runs once, from Awake or OnEnable, whichever comes first. The button's own transition is turned
// off so it does not colour the graphics as well. Graphics added later are not tinted.
void BtnChildGray::Collect() {
  if (collected_) return;
  collected_ = true;
  targetButton_ = gameObject().GetComponent<engine::Button>();
  if (auto* b = targetButton_.Get()) b->transition = engine::Selectable::Transition::None;
  for (auto* g : gameObject().GetComponentsInChildren<engine::Graphic>(false)) childGraphics_.emplace_back(g);
}

void BtnChildGray::Awake() { Collect(); }

bool BtnChildGray::Interactable() const { return targetButton_ && targetButton_->IsInteractable(); }

void BtnChildGray::ApplyPressColors(bool pressed) {
  size_t n = childGraphics_.size();
  if (!pressed) {
    // Nothing to restore before the first press, as on the first OnEnable.
    if (!savedColors_ || savedColors_->empty() || savedColors_->size() != n) return;
    for (size_t i = 0; i < n; ++i) {
      engine::Graphic* g = childGraphics_[i].Get();
      if (!g) break;
      engine::Color& c = (*savedColors_)[i];
      // Takes the saved red, green and blue but the present alpha, so a fade that ran during the
      // press is kept.
      c = {c.r, c.g, c.b, g->color().a};
      g->SetColor(c);
    }
    return;
  }
  bool record;
  if (!savedColors_) {
    savedColors_.emplace();
    record = true;
  } else if (n > 0 && savedColors_->size() == n) {
    record = false;  // the colours of an earlier press stay in use
  } else {
    if (n == 0) return;
    savedColors_->clear();
    record = true;
  }
  engine::Color p = targetButton_ ? targetButton_->colors.pressedColor : engine::Color::white();
  for (size_t i = 0; i < n; ++i) {
    engine::Graphic* g = childGraphics_[i].Get();
    if (!g) break;
    engine::Color c = g->color();
    if (record) savedColors_->push_back(c);
    // Multiplies per channel and keeps alpha: a pressed red of 0.8 on a graphic's 0.5 shows 0.4.
    g->SetColor({p.r * c.r, p.g * c.g, p.b * c.b, c.a});
  }
}

void BtnChildGray::OnPointerDown(engine::PointerEventData&) {
  if (!Interactable()) return;
  if (isOpenGrayAnim) ApplyPressColors(true);
  if (!isOpenScaleAnim) return;
  KillTween(scaleTween_, false);
  // Shrinks only from exactly 1; a press that interrupts the growing back, say at 0.95, starts no
  // new tween.
  if (transform().localScale().x == 1)
    scaleTween_ = engine::TweenScale(&transform(), 0.9f, 0.1f).SetUpdate(true).SetAutoKill(true);
}

void BtnChildGray::OnPointerUp(engine::PointerEventData&) {
  if (!Interactable()) return;
  if (isOpenGrayAnim) ApplyPressColors(false);
  if (!isOpenScaleAnim) return;
  KillTween(scaleTween_, false);
  engine::Ref<engine::Transform> t(&transform());
  // The end sets the scale to exactly 1, which the equality test in OnPointerDown relies on. The
  // Ref covers an object destroyed before the tween completes.
  scaleTween_ = engine::TweenScale(&transform(), 1.0f, 0.1f).SetUpdate(true).SetAutoKill(true).OnComplete([t] {
    if (t) t->SetLocalScale({1, 1, 1});
  });
}

void BtnChildGray::OnPointerExit(engine::PointerEventData&) {
  if (!Interactable()) return;
  if (isOpenGrayAnim) ApplyPressColors(false);
}

void BtnChildGray::OnEnable() {
  Collect();
  KillTween(scaleTween_, false);
  // Restores the colours after a press whose release never arrived, for instance because the
  // object was disabled meanwhile.
  ApplyPressColors(false);
  transform().SetLocalScale({1, 1, 1});
}

// Resets the scale only; the tint waits for the next OnEnable.
void BtnChildGray::OnDisable() {
  KillTween(scaleTween_, false);
  transform().SetLocalScale({1, 1, 1});
}

}  // namespace GameFramework
