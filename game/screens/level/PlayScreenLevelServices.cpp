#include "game/screens/level/PlayScreenLevelServices.h"

#include "game/screens/level/MainFunUI.h"
#include "game/screens/level/MainFunUICtrl.h"

namespace Tolvane {

namespace {
MainFunUICtrl& Ctrl() { return MainFunUICtrl::Instance(); }
}  // namespace

bool PlayScreenLevelServices::IsMainFunOpen() { return Ctrl().mainFunUI() != nullptr; }
void PlayScreenLevelServices::RefreshStepShow() {
  if (auto ui = Ctrl().mainFunUI()) ui->RefreshStepShow();
}
void PlayScreenLevelServices::RefreshLevelIndexShow(bool flag) {
  if (auto ui = Ctrl().mainFunUI()) ui->RefreshLevelIndexShow(flag);
}
void PlayScreenLevelServices::SetFullMask(bool on) {
  if (auto ui = Ctrl().mainFunUI()) ui->SetFullMask(on);
}
void PlayScreenLevelServices::LoadLevelShow(bool flag) {
  if (auto ui = Ctrl().mainFunUI()) ui->LoadLevelShow(flag);
}
void PlayScreenLevelServices::RefreshLvStateTip(bool show, const std::string& text, bool timed) {
  if (auto ui = Ctrl().mainFunUI()) ui->RefreshLvStateTip(show, text, timed);
}
bool PlayScreenLevelServices::HasCupArea() { return Ctrl().cupAreaRect != nullptr; }
void PlayScreenLevelServices::CheckCurLevelIsHaveWay() { Ctrl().CheckCurLevelIsHaveWay(); }
void PlayScreenLevelServices::PlayReRankEff(std::function<void()> onOver) { Ctrl().PlayReRankEff(std::move(onOver)); }
void PlayScreenLevelServices::SetCanPopEndUI(bool on) { Ctrl().canPopEndUI = on; }
void PlayScreenLevelServices::CheckPropItemIsLoadOver() { Ctrl().CheckPropItemIsLoadOver(); }
bool PlayScreenLevelServices::IsGuideAniming() { return Ctrl().guideBusy && Ctrl().guideBusy(); }

}  // namespace Tolvane
