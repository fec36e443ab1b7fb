/*
 * Registers the data managers first, then two named logic controls, each given as a lambda, so the
 * singleton is fetched when the control list calls it and not during Install.
 */
#include "game/meta/puzzles/online/OnlineInstall.h"

#include "framework/IControl.h"
#include "game/meta/puzzles/online/DairlyLevelControl.h"
#include "game/meta/puzzles/online/OnlineALevelCtrl.h"
#include "game/startup/LogicControlList.h"

namespace Tolvane {

void OnlineInstall::Install() {
  RegisterOnlineDataManagers();
  LogicControlList::SetControl("OnlineALevelCtrl",
                               [] { return static_cast<GameFramework::IControl*>(OnlineALevelCtrl::I()); });
  LogicControlList::SetControl("DairlyLevelControl",
                               [] { return static_cast<GameFramework::IControl*>(DairlyLevelControl::I()); });
}

}  // namespace Tolvane
