/*
 * Answers the level pop-ups by forwarding each request to the level hub, its board, the normal and
 * lipstick modes or the tap booster. Each call looks its target up afresh and, when that is
 * absent, does nothing or answers 0 or false. The seam's default is NoLevelPopHub, which gives the
 * same quiet answers until HubLevelPopServices is installed.
 */
#include "game/screens/level/LevelPopServices.h"

#include "game/board/control/CupCtrl.h"
#include "game/board/control/CupItemControl.h"
#include "game/level/ILevelBoard.h"
#include "game/level/LevelControl.h"
#include "game/level/NormalLevelControl.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/level/boosters/TapItemControl.h"
#include "game/level/modes/EndlessLevelFactory.h"
#include "game/level/modes/LipstickLevelControl.h"

namespace Tolvane {
namespace {

// Initialising this constant calls LevelPopServices(), so the seam is constructed along with the
// program's statics; the comma operator drops the reference and leaves true.
const bool kListed = (LevelPopServices(), true);

LevelControl* Hub() { return LevelControl::HasInstance() ? LevelControl::I() : nullptr; }
// Null both without a hub and when the hub has no board, so callers test one pointer.
ILevelBoard* Board() { return Hub() ? Hub()->board : nullptr; }

}  // namespace

GameFramework::Seam<ILevelPopServices>& LevelPopServices() {
  static GameFramework::Seam<ILevelPopServices> s("LevelPopServices", [] { return std::make_unique<NoLevelPopHub>(); });
  return s;
}

void HubLevelPopServices::AddCoin(int coins) {
  if (auto* h = Hub()) h->AddCoin(coins);
}
int HubLevelPopServices::ComCupNumShown() {
  // The endless-time mode is asked first because its count covers the run; without a hub the call
  // falls through to the board's count.
  if (auto* h = Hub(); h && h->CurLevelModelType() == LevelModelType::EndlessTimeLevel)
    return EndlessLevelFactory::Instance().CulComCupNum();
  if (!CupCtrl::HasInstance() || !CupCtrl::Instance().itemControl) return 0;
  return CupCtrl::Instance().itemControl->GetCurComFillCup();
}
bool HubLevelPopServices::IsOpenQuickPassLv() { return Hub() && Hub()->IsOpenQuickPassLv(); }
void HubLevelPopServices::SetIsOpenQuickPassLv(bool on) {
  if (auto* h = Hub()) h->SetIsOpenQuickPassLv(on);
}
void HubLevelPopServices::StopQuickPass() {
  if (auto* h = Hub()) h->StopQuickPass();
}
bool HubLevelPopServices::startQuickPass() { return Hub() && Hub()->startQuickPass; }
void HubLevelPopServices::PutBackLiftedTube() {
  if (auto* b = Board()) b->CancelSelection();
}
void HubLevelPopServices::TapUse(int num, bool fromButton) {
  if (auto* t = MainFunProps::Instance().tap.get()) t->Use(num, fromButton);
}
void HubLevelPopServices::TapUseOver() {
  if (auto* t = MainFunProps::Instance().tap.get()) t->UseOver();
}
void HubLevelPopServices::TapMarkInUse() {
  if (auto* t = MainFunProps::Instance().tap.get()) {
    // Sets the two flags directly instead of calling Use, so the demo goes through none of Use's
    // own steps.
    t->isUsing = true;
    t->haveTapOpera = false;
  }
}
void HubLevelPopServices::RecordCurLevelData() {
  if (NormalLevelControl::HasInstance()) NormalLevelControl::I()->RecordCurLevelData();
}
void HubLevelPopServices::EnterLipstickModel() {
  if (LipstickLevelControl::HasInstance()) LipstickLevelControl::I()->EnterModel();
}
int HubLevelPopServices::LipstickBtnDelayShowT() {
  return LipstickLevelControl::HasInstance() ? LipstickLevelControl::I()->btnDelayShowT : 0;
}
bool HubLevelPopServices::LipstickStarted() {
  return LipstickLevelControl::HasInstance() && LipstickLevelControl::I()->IsAlreadyStart();
}
int HubLevelPopServices::LipstickLevelIndex() {
  // 0 can also mean that there is no lipstick mode; LipstickStarted is false in that case.
  return LipstickLevelControl::HasInstance() ? LipstickLevelControl::I()->CurLevelIndex() : 0;
}
bool HubLevelPopServices::LipstickCheckModelStart() {
  return LipstickLevelControl::HasInstance() && LipstickLevelControl::I()->CheckModelStart();
}
int HubLevelPopServices::LipstickNeedLevelNum() {
  return LipstickLevelControl::HasInstance() ? LipstickLevelControl::I()->needLevelNum : 0;
}
void HubLevelPopServices::AddCupPushSpRatio(int factor) {
  if (auto* b = Board()) b->AddCupPushSpRatio(factor);
}
void HubLevelPopServices::ResetCupPushSpRatio() {
  if (auto* b = Board()) b->ResetCupPushSpRatio();
}

}  // namespace Tolvane
