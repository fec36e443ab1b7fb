#pragma once
// The ratio-coin video button of the endgame and endless results.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/foundation/services/AdServices.h"
#include "game/screens/level/LevelVideoBtn.h"
#include "ui/core/BaseUI.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

// Wires the video button "btnRatioCoinAD": every click tells the screen
// whether a video starts (OnRatioVideoClick). Only the answer to such a
// request reaches OnRatioVideoResult, once, and not after the screen started
// leaving. `pending` is the screen's own request flag.
template <class Screen>
void AddRatioVideoClick(Screen& screen, const char* label, bool Screen::*pending) {
  auto* video = screen.template Get<engine::Button>("btnRatioCoinAD");
  if (!video) return;
  std::weak_ptr<GameFramework::BaseUI> weak = screen.weak_from_this();
  ListenLevelVideoBtn(
      video, label,
      [weak, pending](bool active) {
        auto s = std::static_pointer_cast<Screen>(weak.lock());
        if (!s) return;
        s->OnRatioVideoClick(active);
        if (active) (*s).*pending = true;
      },
      [weak, pending](bool ok) {
        auto me = std::static_pointer_cast<Screen>(weak.lock());
        if (!me || !((*me).*pending) || me->isLeaving) return;
        (*me).*pending = false;
        me->OnRatioVideoResult(ok);
      });
}

}  // namespace Tolvane::UI::MainMenu
