#pragma once
// A tube skin put on while a board is shown (the skin screen opened from a
// level): the tubes take the new pictures and sizes and move to their places.

namespace Tolvane {

void RefreshBoardTubeSkin();

}  // namespace Tolvane
