#pragma once
// Sends an event to the handlers on an object, or to the first object up the
// tree that has one. Only enabled behaviours on active objects receive
// events; a handler may destroy objects (the walk holds weak handles).

#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

struct ExecuteEvents {
  template <class H>
  static std::vector<std::pair<Ref<Component>, H*>> Handlers(const GameObject& go) {
    std::vector<std::pair<Ref<Component>, H*>> out;
    if (!go.activeInHierarchy()) return out;
    for (int i = 0; i < go.ComponentCount(); ++i) {
      Component* c = go.ComponentAt(i);
      H* h = dynamic_cast<H*>(c);
      if (!h || !c->IsAlive()) continue;
      if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
      out.emplace_back(Ref<Component>(c), h);
    }
    return out;
  }

  template <class H>
  static bool CanHandle(const GameObject& go) {
    return !Handlers<H>(go).empty();
  }

  // Calls fn(handler) on every handler of type H on go; false when none.
  template <class H, class Fn>
  static bool Execute(GameObject* go, Fn&& fn) {
    if (!go) return false;
    auto hs = Handlers<H>(*go);
    for (auto& [ref, h] : hs)
      if (ref) fn(*h);
    return !hs.empty();
  }

  // The object itself or the first one above it with a handler of type H.
  template <class H>
  static GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->ParentObject())
      if (CanHandle<H>(*g)) return g;
    return nullptr;
  }

  // Executes on the first object up the tree with a handler; returns it
  // (null once a handler destroyed it).
  template <class H, class Fn>
  static Ref<GameObject> ExecuteHierarchy(GameObject* go, Fn&& fn) {
    Ref<GameObject> target = GetEventHandler<H>(go);
    if (target) Execute<H>(target.Get(), fn);
    return target;
  }
};

}  // namespace engine
