#include "game/meta/rewards/offers/HomePopQueue.h"

#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"

namespace Tolvane {

// Only the hub shows queued pop-ups: the ball home keeps no queue, so nothing
// queued here could ever be taken off it and hold its mask up.
void QueueHomePopUI(int type) {
  HomeMenuUICtrl::Instance().AddInPopUI(type);
  if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) home->CheckShowPopUI(false);
}

}  // namespace Tolvane
