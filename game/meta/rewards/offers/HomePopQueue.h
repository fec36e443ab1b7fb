#pragma once
// The every-day rewards queue their pop-up with the hub and let an open hub
// show it.

namespace Tolvane {

void QueueHomePopUI(int type);

}  // namespace Tolvane
