#pragma once
// Fires onLongPress once when a press is held longer than durationThreshold
// seconds of game time (so nothing fires while the time scale is 0). The
// click variant fires onClick for a press that did not become a long press.

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIEvent.h"

namespace GameFramework {

class LongPressEventTrigger : public engine::Behaviour,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerExitHandler {
 public:
  float durationThreshold = 0.7f;
  float moveDisCancel = 10.0f;
  engine::UIEvent<> onLongPress;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override { isPressing_ = false; }
  void Update() override;

  bool isPressing() const { return isPressing_; }
  bool longPressFired() const { return longPressFired_; }

 protected:
  bool isPressing_ = false;
  bool longPressFired_ = false;
  float pressTime_ = 0;
};

class LongPressOrClickEventTrigger : public LongPressEventTrigger, public engine::IPointerClickHandler {
 public:
  engine::UIEvent<> onClick;
  void OnPointerClick(engine::PointerEventData& e) override;
};

}  // namespace GameFramework
