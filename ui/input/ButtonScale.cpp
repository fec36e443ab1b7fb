/*
 * Turns pointer events into scale tweens. Press and hover handlers pick a target from originScale_
 * and hand it to ScaleTo, which starts the tween. OnHold runs its own chain of two tweens behind
 * the canHold_ gate. The press and hover targets need Init to have recorded originScale_ before
 * the first tween moves the transform.
 */
#include "ui/input/ButtonScale.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace GameFramework {
namespace {
// Multiplies per axis, so an origin of (2, 2, 1) and a factor of 0.8 on each axis give (1.6, 1.6,
// 0.8).
engine::Vector3 Mul(engine::Vector3 a, engine::Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
}  // namespace

// Runs once, from Start or from the first effect that comes earlier. Reading the scale again in
// mid-press would make the shrunken size the new origin: 0.8 would then shrink to 0.64.
void ButtonScale::Init() {
  if (isStarted_) return;
  isStarted_ = true;
  if (!tweenTarget) tweenTarget = &transform();
  originScale_ = tweenTarget->localScale();
}

// Copies the control's interactable state into showPressed, overwriting the configured value;
// without a Button or other Selectable the configured value stays.
void ButtonScale::CheckInteractable() {
  auto* button = gameObject().GetComponent<engine::Button>();
  engine::Selectable* control = button ? button : gameObject().GetComponent<engine::Selectable>();
  if (control) showPressed = control->interactable();
}

// The check comes first because PlayPress reads showPressed.
void ButtonScale::OnPointerDown(engine::PointerEventData&) {
  CheckInteractable();
  if (!IsRepeating) PlayPress(true);
}

void ButtonScale::ScaleTo(engine::Vector3 target, float duration, std::function<void()> done) {
  // OnHold does not call Init itself, so this call covers a hold that comes before Start.
  Init();
  engine::Transform* t = tweenTarget.Get();
  if (!t) return;
  auto tween = engine::TweenScale(t, target, duration);
  tween.SetEase(engine::Ease::InOutQuad);
  if (done) tween.OnComplete(std::move(done));
}

void ButtonScale::PlayPress(bool pressed) {
  // Stored before the early return, so PlayHover knows of the press even when no press effect is
  // shown.
  isPressed_ = pressed;
  if (!enabled() || !showPressed) return;
  Init();
  engine::Vector3 target = originScale_;
  if (pressed) {
    target = Mul(originScale_, pressedScale);
  } else if (auto* es = engine::EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject()) {
    // A released button that is still the selected object rests at its hover size; otherwise it
    // returns to originScale_.
    target = Mul(originScale_, hoverScale);
  }
  ScaleTo(target, pressedDuration);
}

void ButtonScale::PlayHover(bool over) {
  // Hover changes are ignored during a press, so leaving the button does not override the pressed
  // size.
  if (!enabled() || !showHover || isPressed_) return;
  Init();
  ScaleTo(over ? Mul(originScale_, hoverScale) : originScale_, hoverDuration);
}

void ButtonScale::OnHold() {
  if (!IsRepeating || !canHold_) return;
  // Closed until both 0.05 s tweens have completed, so calls during a pulse start no second one.
  canHold_ = false;
  // The callbacks run later and hold a Ref, not a bare this, so each can test whether the
  // component still exists.
  engine::Ref<ButtonScale> self(this);
  ScaleTo(pressedScale, 0.05f, [self] {
    if (!self) return;
    self->ScaleTo(self->hoverScale, 0.05f, [self] {
      if (self) self->canHold_ = true;
    });
  });
}

}  // namespace GameFramework
