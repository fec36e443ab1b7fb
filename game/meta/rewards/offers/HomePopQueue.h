#pragma once
// The every-day rewards queue their pop-up with both home controllers and
// let an open home show it.

namespace Tolvane {

void QueueHomePopUI(int type);

}  // namespace Tolvane
