#pragma once
// Nested scroll widgets hand the pointer events they do not use to an outer
// receiver: the nearest object at or above it that handles that kind of
// event gets the same pointer data.

#include "engine/core/GameObject.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"

namespace GameFramework {

enum class DragKind { BeginDrag, Drag, EndDrag, PointerDown };

namespace detail {
template <class H>
void Run(engine::GameObject* go, engine::PointerEventData& e) {
  engine::ExecuteEvents::Execute<H>(go, [&](H& h) {
    if constexpr (std::is_same_v<H, engine::IBeginDragHandler>) h.OnBeginDrag(e);
    else if constexpr (std::is_same_v<H, engine::IDragHandler>) h.OnDrag(e);
    else if constexpr (std::is_same_v<H, engine::IEndDragHandler>) h.OnEndDrag(e);
    else h.OnPointerDown(e);
  });
}
}  // namespace detail

// Runs the event on the nearest handler of kind H at or above receiver and
// returns that object (null when there is none).
template <class H>
engine::GameObject* PassToParent(engine::GameObject* receiver, engine::PointerEventData& e) {
  if (!receiver) return nullptr;
  engine::GameObject* found = engine::ExecuteEvents::GetEventHandler<H>(receiver);
  if (found) detail::Run<H>(found, e);
  return found;
}

// The pager form: the receiver stays, and the event runs on it when a
// handler exists at or above it.
template <class H>
void PassToReceiver(engine::GameObject* receiver, engine::PointerEventData& e) {
  if (!receiver || !engine::ExecuteEvents::GetEventHandler<H>(receiver)) return;
  detail::Run<H>(receiver, e);
}

}  // namespace GameFramework
