#pragma once
// The level modes on the start-up road: their data managers, and the endless
// front as the source of the configuration manager's endless lists.

#include <functional>
#include <string>

namespace GameFramework {
class IControl;
}

namespace Tolvane {

void InstallLevelModes();
// Each mode control by its logic-control name, for the game-logic module's list.
void ForEachModeControl(const std::function<void(const std::string&, std::function<GameFramework::IControl*()>)>& f);

}  // namespace Tolvane
