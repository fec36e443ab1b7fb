/*
 * Lets level control drive the play screen without holding it. Calls that touch widgets fetch the
 * open screen each time and do nothing when there is none. Flags and the way check go to the play
 * controller, and the settle flags to the settle controller, so those work whether or not a screen
 * is open.
 */
#include "game/screens/level/PlayScreenLevelServices.h"

#include "game/screens/level/ItemUseGuideUICtrl.h"
#include "game/screens/level/MainFunUI.h"
#include "game/screens/level/MainFunUICtrl.h"
#include "game/screens/level/settle/GameSettleUICtrl.h"

namespace Tolvane {

namespace {
MainFunUICtrl& Ctrl() { return MainFunUICtrl::Instance(); }
}  // namespace

// The shared pointer returned by mainFunUI() is the only test of openness; callers below keep it
// in a local, which holds the screen alive until their call ends.
bool PlayScreenLevelServices::IsMainFunOpen() { return Ctrl().mainFunUI() != nullptr; }
void PlayScreenLevelServices::RefreshStepShow() {
  if (auto ui = Ctrl().mainFunUI()) ui->RefreshStepShow();
}
void PlayScreenLevelServices::RefreshLevelIndexShow(bool flag) {
  if (auto ui = Ctrl().mainFunUI()) ui->RefreshLevelIndexShow(flag);
}
void PlayScreenLevelServices::RefreshThreeRatioShow() {
  if (auto ui = Ctrl().mainFunUI()) ui->RefreshThreeRatioShow();
}
void PlayScreenLevelServices::CheckHideThreeRatio() {
  if (auto ui = Ctrl().mainFunUI()) ui->CheckHideThreeRatio();
}
void PlayScreenLevelServices::SetFullMask(bool on) {
  if (auto ui = Ctrl().mainFunUI()) ui->SetFullMask(on);
}
void PlayScreenLevelServices::RefreshQuickMask() {
  if (auto ui = Ctrl().mainFunUI()) ui->RefreshQuickMask();
}
void PlayScreenLevelServices::LoadLevelShow(bool flag) {
  if (auto ui = Ctrl().mainFunUI()) ui->LoadLevelShow(flag);
}
void PlayScreenLevelServices::RefreshLvStateTip(bool show, const std::string& text, bool timed) {
  if (auto ui = Ctrl().mainFunUI()) ui->RefreshLvStateTip(show, text, timed);
}
// Looks at the controller's cached area pointer, not at the screen, so it can differ from
// IsMainFunOpen().
bool PlayScreenLevelServices::HasCupArea() { return Ctrl().cupAreaRect != nullptr; }
void PlayScreenLevelServices::CheckCurLevelIsHaveWay() { Ctrl().CheckCurLevelIsHaveWay(); }
void PlayScreenLevelServices::PlayReRankEff(std::function<void()> onOver) { Ctrl().PlayReRankEff(std::move(onOver)); }
// Stored on the controller, which outlives the screens, so the value remains until something sets
// it again.
void PlayScreenLevelServices::SetCanPopEndUI(bool on) { Ctrl().canPopEndUI = on; }
void PlayScreenLevelServices::ShowOutlet(const char* name, bool on) {
  // A screen still loading has no objects yet (its layout's own state stands), and the ball
  // screen binds no lipstick outlets: neither is a missing outlet.
  auto ui = Ctrl().mainFunUI();
  // The name is checked in the object list before Get() is called, so Get() is asked only for
  // names that are listed. The null test after it covers a listed name that yields no object.
  if (!ui || !ui->objectList().count(name)) return;
  if (auto* go = ui->Get(name)) go->SetActive(on);
}
void PlayScreenLevelServices::ClearIsLevelUp() { GameSettleUICtrl::Instance().IsLevelUp = false; }
void PlayScreenLevelServices::SetIsSkipLevel(bool on) { GameSettleUICtrl::Instance().isSkipLevel = on; }
void PlayScreenLevelServices::CheckPropItemIsLoadOver() { Ctrl().CheckPropItemIsLoadOver(); }
bool PlayScreenLevelServices::IsItemUseGuideOpen() {
  return ItemUseGuideUICtrl::HasInstance() && ItemUseGuideUICtrl::Instance().itemUseGuideUI() != nullptr;
}
// guideBusy may be unset, and calling an empty std::function throws, so it is tested first; unset
// means not animating.
bool PlayScreenLevelServices::IsGuideAniming() { return Ctrl().guideBusy && Ctrl().guideBusy(); }

}  // namespace Tolvane
