#pragma once
// The race's own screens: the start pop-up that rolls the opponents' names
// and the result screens that end the activity and pay by place.

namespace Tolvane::UI::MainMenu {

void RegisterRaceScreens();

}  // namespace Tolvane::UI::MainMenu
