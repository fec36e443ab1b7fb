#pragma once
// The age-rating reminder of a layout while the SDK is not installed: with no
// platform there is no rating, so the button stays hidden. The SDK registers
// its own reminder under the same type name.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace GameFramework {

class NoUnderAgeLimitLevel : public engine::Behaviour {
 public:
  void Start() override {
    if (auto* b = m_button.Get()) b->gameObject().SetActive(false);
  }
  engine::Ref<engine::Button> m_button;
  std::vector<std::string> imgs;
};

}  // namespace GameFramework
