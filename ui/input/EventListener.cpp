/*
 * Looks up an object's listener and adds one only when missing, so repeated binders share it.
 */
#include "ui/input/EventListener.h"

#include "engine/core/GameObject.h"

namespace GameFramework {

EventListener* EventListener::Get(engine::GameObject* go) {
  if (!go) return nullptr;
  if (auto* l = go->GetComponent<EventListener>()) return l;
  return go->AddComponent<EventListener>();
}

}  // namespace GameFramework
