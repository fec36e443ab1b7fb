/*
 * Sets up the data managers of the level modes and lets a caller walk through the mode controls by
 * name.
 */
#include "game/level/modes/LevelModes.h"

#include "game/level/modes/EndLessTLevelControl.h"
#include "game/level/modes/EndgameLevelContrl.h"
#include "game/level/modes/EndlessLevelControl.h"
#include "game/level/modes/EndlessLevelFactory.h"
#include "game/level/modes/LipstickLevelControl.h"
#include "game/level/modes/ModeManagers.h"
#include "game/level/modes/StickLevelControl.h"

namespace Tolvane {

void InstallLevelModes() {
  RegisterModeDataManagers();
}

// Passes a getter with each name instead of the control, so I() runs only if and when the visitor
// calls that getter. A new mode control needs its own line here to be visited.
void ForEachModeControl(const std::function<void(const std::string&, std::function<GameFramework::IControl*()>)>& f) {
  f("EndlessLevelControl", [] { return static_cast<GameFramework::IControl*>(EndlessLevelControl::I()); });
  f("EndLessTLevelControl", [] { return static_cast<GameFramework::IControl*>(EndLessTLevelControl::I()); });
  f("EndgameLevelContrl", [] { return static_cast<GameFramework::IControl*>(EndgameLevelContrl::I()); });
  f("StickLevelControl", [] { return static_cast<GameFramework::IControl*>(StickLevelControl::I()); });
  f("LipstickLevelControl", [] { return static_cast<GameFramework::IControl*>(LipstickLevelControl::I()); });
}

}  // namespace Tolvane
