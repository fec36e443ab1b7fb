#pragma once
// Engine-internal: the registry of live behaviours and the lifecycle rules
// (Awake/OnEnable/OnDisable reconciliation, Start, the per-frame walkers),
// deferred construction and the destroy queues. Not for game code.

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
class GameObject;
class Object;

struct Lifecycle {
  // Registry in creation order; destroyed entries are null until compaction.
  static void Register(Behaviour* b);
  static void Unregister(Behaviour* b);

  // Brings a behaviour's Awake/OnEnable/OnDisable in line with its object's
  // activity and its enabled switch (deferred inside a ConstructionScope).
  static void Reconcile(Behaviour* b);
  static void ReconcileObject(GameObject& g);

  // Start for every behaviour due, then one callback per live active and
  // enabled, started behaviour, in creation order. Exceptions are logged.
  static void RunStarts();
  static void Walk(void (Behaviour::*method)());
  // Every behaviour whose object is active in the hierarchy.
  static void ForEachActive(const std::function<void(Behaviour&)>& fn);

  // Construction scopes.
  static void EnterScope();
  static void LeaveScope();
  static bool InScope();

  // Destroys.
  static void QueueDestroy(Object* o, float delay);
  static void RunDueDestroys();
  static void DestroyNow(Object* o);
  static size_t LiveCount();

  static void Reset();

 private:
  static void Compact();
};

}  // namespace engine
