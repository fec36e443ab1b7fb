#pragma once
// An invisible placeholder the size of the banner ad: the full UI width and
// at least the banner's height, so a screen's layout leaves room for it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

namespace Tolvane {

class BannerTest : public engine::Behaviour {
 public:
  void Awake() override;
  void Start() override;
  // The UI root's width, or the screen's without a root.
  static float UIScreenWidth();

 private:
  engine::Ref<engine::RectTransform> rect_;
};

// Registers the game's small screen components with the template reader.
void RegisterScreenWidgetTypes();

}  // namespace Tolvane
