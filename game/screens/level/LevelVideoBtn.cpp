/*
 * Binds a rewarded-video button, offering it to the ads owner first and otherwise adding a click
 * that plays the video through AdServices.
 */
#include "game/screens/level/LevelVideoBtn.h"

#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/foundation/services/AdServices.h"
#include "game/screens/level/LevelPopIn.h"
#include "ui/input/UIExtension.h"

namespace Tolvane {

void ListenLevelVideoBtn(engine::Button* button, const char* label, std::function<void(bool)> onClick,
                         std::function<void(bool)> onResult) {
  if (!button) return;
  // The callbacks are passed without std::move because a false answer means the plain click below
  // still needs them. After true the ads owner handles the button, and a second listener would
  // answer the same click again.
  if (AdServices()->ListenVideoBtn(button, label, onClick, onResult)) return;
  engine::Ref<engine::Button> ref(button);
  std::string name = label ? label : "";
  GameFramework::UIExtension::AddClick(button, [ref, name, onClick = std::move(onClick), onResult = std::move(onResult)] {
    auto* b = ref.Get();
    if (!b) return;
    const bool active = b->interactable();
    if (onClick)
      onClick(active);
    else
      PlayClick();
    // The seam at click time: its answer may have been replaced since.
    if (active) AdServices()->PlayVideo(name.c_str(), onResult);
  });
}

}  // namespace Tolvane
