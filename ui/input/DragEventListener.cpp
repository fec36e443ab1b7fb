/*
 * Finds or adds the listener, forwards each event to its callback field and tracks the drag in
 * isDragging_, which OnPointerClick reads.
 */
#include "ui/input/DragEventListener.h"

#include "engine/core/GameObject.h"

namespace GameFramework {
namespace {
void Call(const DragEventListener::PointerDataDelegate& f, engine::PointerEventData& e) {
  if (!f) return;
  // Running a copy lets a callback rebind its own field.
  auto copy = f;
  copy(e);
}
}  // namespace

DragEventListener* DragEventListener::Get(engine::GameObject* go, std::any value) {
  if (!go) return nullptr;
  auto* l = go->GetComponent<DragEventListener>();
  if (!l) l = go->AddComponent<DragEventListener>();
  // Replaces the arg of an existing listener too.
  l->arg = std::move(value);
  return l;
}

void DragEventListener::OnBeginDrag(engine::PointerEventData& e) {
  Call(onBeginDrag, e);
  isDragging_ = true;
}

void DragEventListener::OnDrag(engine::PointerEventData& e) { Call(onDrag, e); }

void DragEventListener::OnEndDrag(engine::PointerEventData& e) {
  Call(onEndDrag, e);
  isDragging_ = false;
}

void DragEventListener::OnDrop(engine::PointerEventData& e) {
  Call(onDrop, e);
  isDragging_ = false;
}

void DragEventListener::OnPointerClick(engine::PointerEventData& e) {
  // Relies on the click arriving before OnEndDrag or OnDrop clears the flag.
  if (!isDragging_) Call(onClick, e);
}

}  // namespace GameFramework
