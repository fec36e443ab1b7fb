#pragma once
// The ratio-coin video button of the endgame and endless results.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/foundation/services/AdServices.h"
#include "ui/core/BaseUI.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

// Wires "btnRatioCoinAD": every click tells the screen whether the button was
// live (OnRatioVideoClick); a live one plays the video under `label`. Only the
// answer to that request reaches OnRatioVideoResult, once, and not after the
// screen started leaving. `pending` is the screen's own request flag.
template <class Screen>
void AddRatioVideoClick(Screen& screen, const char* label, bool Screen::*pending) {
  auto* video = screen.template Get<engine::Button>("btnRatioCoinAD");
  if (!video) return;
  std::weak_ptr<GameFramework::BaseUI> weak = screen.weak_from_this();
  engine::Ref<engine::Button> ref(video);
  GameFramework::UIExtension::AddClick(video, [weak, ref, label, pending] {
    auto s = std::static_pointer_cast<Screen>(weak.lock());
    if (!s || !ref.Get()) return;
    const bool active = ref.Get()->interactable();
    s->OnRatioVideoClick(active);
    if (!active) return;
    (*s).*pending = true;
    AdServices()->PlayVideo(label, [weak, pending](bool ok) {
      auto me = std::static_pointer_cast<Screen>(weak.lock());
      if (!me || !((*me).*pending) || me->isLeaving) return;
      (*me).*pending = false;
      me->OnRatioVideoResult(ok);
    });
  });
}

}  // namespace Tolvane::UI::MainMenu
