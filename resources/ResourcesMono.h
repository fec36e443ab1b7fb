#pragma once
// The host of the asset loaders' routines; kept across scene loads.

#include "engine/core/Behaviour.h"

namespace GameFramework {

class ResourcesMono : public engine::Behaviour {
 public:
  void Awake() override;
};

}  // namespace GameFramework
