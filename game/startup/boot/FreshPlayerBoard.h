#pragma once
// The board's neighbours as a fresh player meets them, until the level hub,
// the level screens, the skins and the ad pacing install themselves: the
// normal line at its first level, a pool of board pieces over the resource
// road, an undo list that writes every pour into the board record, the first
// tube skin, no ads.

namespace Tolvane {

void InstallFreshPlayerBoard();

}  // namespace Tolvane
