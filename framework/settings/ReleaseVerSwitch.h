#pragma once
// Hides its own engine object in release builds (test-only objects).

#include "engine/core/Behaviour.h"

namespace GameFramework {

class ReleaseVerSwitch : public engine::Behaviour {
 public:
  void Start() override;
};

// An engine component with empty hooks, kept for layouts that carry it.
class TimerHelper : public engine::Behaviour {};

}  // namespace GameFramework
