/*
 * Opens the level selection first, then, if the hub exists, raises its fill mask, marks it as
 * leaving and closes it.
 */
#include "game/screens/home/StickScreenEntry.h"

#include "game/foundation/services/HomeServices.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"

namespace Tolvane {

void StickScreenEntry::Open() {
  HomeServices()->OpenHomeScreen(HomeServices()->GetHomeUINamespace(), "StickModelLevelUI", {false});
  if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) {
    home->SetImgFillMask(true);
    home->isLeaving = true;
    home->CloseSelf();
  }
}

}  // namespace Tolvane
