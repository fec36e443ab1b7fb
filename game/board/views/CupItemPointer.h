/*
 * Receives the UI system's click, press, release, enter and exit events for a tube's object and
 * holds the link to the CupItem they concern.
 */
#pragma once
// Hands the tube object's pointer events to its view.

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

namespace Tolvane {

class CupItem;

class CupItemPointer : public engine::Behaviour,
                       public engine::IPointerClickHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler {
 public:
  // Not owned, and null until outside code sets it, so it must not be used after the view is
  // destroyed.
  CupItem* view = nullptr;
  void OnPointerClick(engine::PointerEventData& e) override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;
};

}  // namespace Tolvane
