/*
 * Holds the settings and press state behind the scale effects; the inline handlers only choose
 * between PlayHover and PlayPress, and all tweens start in ScaleTo.
 */
#pragma once
// Scales a button on hover and press; with IsRepeating, presses are shown by
// OnHold pulses instead.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

namespace GameFramework {

class ButtonScale : public engine::Behaviour,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
 public:
  // When unset, Init fills in the component's own transform.
  engine::Ref<engine::Transform> tweenTarget;
  bool showHover = false;
  engine::Vector3 hoverScale{1, 1, 1};
  float hoverDuration = 0.2f;
  // Rewritten at each pointer down from the control's interactable state, if the object has a
  // control.
  bool showPressed = true;
  // For a press this is a factor on originScale_, not an absolute size.
  engine::Vector3 pressedScale{0.8f, 0.8f, 0.8f};
  float pressedDuration = 0.1f;
  bool IsRepeating = false;

  void Start() override { Init(); }
  void OnPointerEnter(engine::PointerEventData&) override { PlayHover(true); }
  void OnPointerExit(engine::PointerEventData&) override { PlayHover(false); }
  void OnPointerDown(engine::PointerEventData&) override;
  void OnPointerUp(engine::PointerEventData&) override {
    if (!IsRepeating) PlayPress(false);
  }
  void OnHold();
  void PlayPress(bool pressed);
  void PlayHover(bool over);
  void CheckInteractable();

 private:
  void Init();
  void ScaleTo(engine::Vector3 target, float duration, std::function<void()> done = {});
  // The resting scale, valid once Init has run.
  engine::Vector3 originScale_{1, 1, 1};
  bool isStarted_ = false;
  bool isPressed_ = false;
  // False while an OnHold pulse is running.
  bool canHold_ = true;
};

}  // namespace GameFramework
