/*
 * Each event handler passes its own callback field and the event to Fire, which does nothing for
 * an unset field. Code reaches the listener through Get, then assigns the fields directly. Every
 * field holds one callback, so a new assignment drops the earlier one.
 */
#pragma once
// Forwards the pointer and selection events of one object to callback fields.
// UIExtension's binders fill the fields; an object never carries two.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

namespace GameFramework {

class EventListener : public engine::Behaviour,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler,
                      public engine::IUpdateSelectedHandler,
                      public engine::ISelectHandler,
                      public engine::IMoveHandler {
 public:
  using PointerDataDelegate = std::function<void(engine::PointerEventData&)>;
  using BaseDataDelegate = std::function<void(engine::BaseEventData&)>;
  using AxisDataDelegate = std::function<void(engine::BaseEventData&)>;

  // Returns null for a null object, so callers test the result before they assign a field.
  static EventListener* Get(engine::GameObject* go);
  // Resolves the component to its object, so all components of one object share a listener.
  static EventListener* Get(engine::Component* component) {
    return component ? Get(&component->gameObject()) : nullptr;
  }

  // All of these start empty; an event without a callback is simply ignored.
  PointerDataDelegate onClick, onDown, onEnter, onExit, onUp;
  BaseDataDelegate onSelect, onUpdateSelect;
  AxisDataDelegate onMove;

  void OnPointerEnter(engine::PointerEventData& e) override { Fire(onEnter, e); }
  void OnPointerExit(engine::PointerEventData& e) override { Fire(onExit, e); }
  void OnPointerDown(engine::PointerEventData& e) override { Fire(onDown, e); }
  void OnPointerUp(engine::PointerEventData& e) override { Fire(onUp, e); }
  void OnPointerClick(engine::PointerEventData& e) override { Fire(onClick, e); }
  void OnUpdateSelected(engine::BaseEventData& e) override { Fire(onUpdateSelect, e); }
  void OnSelect(engine::BaseEventData& e) override { Fire(onSelect, e); }
  void OnMove(engine::BaseEventData& e) override { Fire(onMove, e); }

 private:
  // A copy runs, so a callback may rebind its own field.
  template <class F, class E>
  static void Fire(const F& field, E& e) {
    if (!field) return;
    // Assigning to a std::function while it runs would destroy the closure being executed, hence
    // the local copy.
    F f = field;
    f(e);
  }
};

}  // namespace GameFramework
