/*
 * Answers the board by passing each question to whoever holds the state: the play screen's
 * controller for the way check and pour hints, the booster singleton for the tap and tip flags,
 * the guide controller for the demo board. Nothing is cached, so every answer reflects the moment
 * of the call. Absent boosters, guide or screen read as false, and orders to them are dropped.
 */
#include "game/screens/level/PlayScreenBoardServices.h"

#include "game/level/boosters/MainFunProps.h"
#include "game/screens/level/ItemUseGuideUICtrl.h"
#include "game/screens/level/MainFunUI.h"
#include "game/screens/level/MainFunUICtrl.h"
#include "ui/core/UtilityHelper.h"

namespace Tolvane {

namespace {
// Raw, non-owning pointers fetched afresh on each use. They may be null, which is why every caller
// tests them.
TapItemControl* Tap() { return MainFunProps::Instance().tap.get(); }
TipItemControl* Tip() { return MainFunProps::Instance().tip.get(); }
}  // namespace

void PlayScreenBoardServices::CheckCurLevelIsHaveWay() { MainFunUICtrl::Instance().CheckCurLevelIsHaveWay(); }
bool PlayScreenBoardServices::IsShowPutTip() { return MainFunUICtrl::Instance().IsShowPutTip(); }
void PlayScreenBoardServices::ItemUseOver() { MainFunProps::Instance().ItemUseOver(); }
bool PlayScreenBoardServices::TapIsUsing() { return Tap() && Tap()->isUsing; }
bool PlayScreenBoardServices::TapHaveOpera() { return Tap() && Tap()->haveTapOpera; }
void PlayScreenBoardServices::SetTapHaveOpera(bool on) {
  if (Tap()) Tap()->haveTapOpera = on;
}
void PlayScreenBoardServices::TapUseOver() {
  if (Tap()) Tap()->UseOver();
}
bool PlayScreenBoardServices::TipIsStartUse() { return Tip() && Tip()->isStartUse; }
void PlayScreenBoardServices::TipUseOver() {
  if (Tip()) Tip()->UseOver();
}
void PlayScreenBoardServices::RefreshQuickMask() {
  if (auto ui = MainFunUICtrl::Instance().mainFunUI()) ui->RefreshQuickMask();
}
bool PlayScreenBoardServices::GuideIsAniming() {
  // HasInstance() is tested first, so asking about the guide doesn't reach for a controller that
  // isn't there.
  return ItemUseGuideUICtrl::HasInstance() && ItemUseGuideUICtrl::Instance().isGuideAniming;
}
bool PlayScreenBoardServices::GuideLoadLving() {
  return ItemUseGuideUICtrl::HasInstance() && ItemUseGuideUICtrl::Instance().loadGuideLving;
}
bool PlayScreenBoardServices::RewardScreenOpen() {
  auto* m = UtilityHelper::UIModule();
  // Either screen being open is enough; without a UI module the answer is false.
  return m && (m->GetUI("CollectDiamondUI") || m->GetUI("CollectGoldCoinUI"));
}

}  // namespace Tolvane
