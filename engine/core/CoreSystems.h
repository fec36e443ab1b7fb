#pragma once
// The core's own per-frame work: the component walkers (Start, FixedUpdate,
// Update, LateUpdate), the deferred destroys and the queued log lines, plus the
// reset of the core's state. Registered once, on first use of an object.

namespace engine {

class CoreSystems {
 public:
  // Idempotent; every part that creates objects or scenes calls it.
  static void Ensure();
};

}  // namespace engine
