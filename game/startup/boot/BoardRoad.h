#pragma once
// The board's neighbours on the start-up road: level control answers the
// board (its rows, moves, undo list and the hub's object pool over the
// resource road), screens open through the UI module, and the tube skin and
// ads answer as a fresh player meets them until their owners install theirs.
// The play screen installs its own board answers when it registers.

namespace Tolvane {

class LevelControl;

void InstallBoardRoad();
// The hub's object pool "NormalPool" over the resource road, and its UI root.
void ConnectHubToRoad(LevelControl& hub);

}  // namespace Tolvane
