#include "game/meta/activities/race/RaceScreens.h"

namespace Tolvane::UI::MainMenu {

void RegisterRaceScreens() {}

}  // namespace Tolvane::UI::MainMenu
