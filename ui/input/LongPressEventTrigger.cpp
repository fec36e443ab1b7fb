/*
 * OnPointerDown stamps the start of a press, Update compares its age with the threshold, and
 * OnPointerClick reads longPressFired_ to drop the click.
 */
#include "ui/input/LongPressEventTrigger.h"

#include "engine/core/Time.h"

namespace GameFramework {

void LongPressEventTrigger::OnPointerDown(engine::PointerEventData&) {
  pressTime_ = engine::Time::GameTime();
  isPressing_ = true;
  // Reset on the next press, not on release, because the click handler still reads it.
  longPressFired_ = false;
}

void LongPressEventTrigger::OnPointerUp(engine::PointerEventData& e) {
  if (e.delta.magnitude() > moveDisCancel) isPressing_ = false;
}

void LongPressEventTrigger::Update() {
  if (isPressing_ && !longPressFired_ && engine::Time::GameTime() - pressTime_ > durationThreshold) {
    longPressFired_ = true;
    onLongPress.Invoke();
  }
}

void LongPressOrClickEventTrigger::OnPointerClick(engine::PointerEventData&) {
  if (longPressFired_) return;  // the release after a long press
  onClick.Invoke();
  isPressing_ = false;
}

}  // namespace GameFramework
