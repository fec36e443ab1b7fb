/*
 * Forwards the level screens' questions and orders to the tube controller and its parts, keeping
 * no state of its own. Nearly every call first checks that the controller exists, and often the
 * part it needs too, so the screens may ask before a board is there or after it has gone. Each
 * query then has a fixed answer for "no board", chosen per method, and orders do nothing.
 */
#include "game/screens/level/PlayBoard.h"

#include "game/board/control/CupCtrl.h"
#include "game/board/control/CupItemControl.h"
#include "game/board/control/LevelLoader.h"
#include "game/board/core/LevelDataRecoder.h"
#include "game/board/control/TubeListOps.h"

namespace Tolvane {

namespace {
// HasInstance() comes first so that a mere query doesn't go through Instance() when there is no
// controller. Null covers both a missing controller and a missing item control.
CupItemControl* Items() { return CupCtrl::HasInstance() ? CupCtrl::Instance().itemControl.get() : nullptr; }
}  // namespace

int PlayBoard::remainNoComCupNum() { return CupCtrl::HasInstance() ? CupCtrl::Instance().remainNoComCupNum() : 0; }

bool PlayBoard::levelCom() {
  if (!CupCtrl::HasInstance()) return false;
  auto* rec = CupCtrl::Instance().levelDataRecoder.get();
  return rec && rec->levelCom();
}

bool PlayBoard::waterOperateIsOver() {
  auto* items = Items();
  // No board counts as "over": with nothing pouring, a caller waiting for the pour to end isn't
  // held up. The neighbouring queries answer false in that case.
  return !items || items->CheckWaterOperateIsOver();
}

bool PlayBoard::haveCupInRev() {
  auto* items = Items();
  return items && HaveCupInRev(*items);
}

bool PlayBoard::haveEmptyCup() {
  auto* items = Items();
  return items && items->CheckHaveEmptyCup();
}

bool PlayBoard::haveInComingCups() {
  if (!CupCtrl::HasInstance()) return false;
  auto* check = CupCtrl::Instance().levelComCheck.get();
  return check && !check->curInComingCups().empty();
}

std::vector<std::vector<int>> PlayBoard::levelDatas() {
  std::vector<std::vector<int>> out;
  if (!CupCtrl::HasInstance()) return out;
  // The recorder fills a local vector returned by value, so the caller can change the result
  // without touching the board. It stays empty without a recorder.
  if (auto* rec = CupCtrl::Instance().levelDataRecoder.get()) rec->CopyLevelDatas(out);
  return out;
}

int PlayBoard::cupWaterNum() {
  // Falls back to 4 rather than 0, so callers get a usable tube capacity even before a loader
  // exists.
  if (!CupCtrl::HasInstance() || !CupCtrl::Instance().levelLoader) return 4;
  return CupCtrl::Instance().levelLoader->CurCupWaterNum();
}

int PlayBoard::curNeedComCups() {
  if (!CupCtrl::HasInstance() || !CupCtrl::Instance().levelLoader) return 0;
  return CupCtrl::Instance().levelLoader->curNeedComCups;
}

bool PlayBoard::nextStep(PlayStep& step) {
  auto* items = Items();
  if (!items) return false;
  bool found = false;
  auto s = items->GetNextStep(found);
  // Both the flag and the pointer must hold before the step is read. On false the caller's step is
  // left as it was, so the return value has to be tested first.
  if (!found || !s) return false;
  step = {s->from(), s->to()};
  return true;
}

bool PlayBoard::TryQuickPass() {
  if (!CupCtrl::HasInstance()) return false;
  auto* rec = CupCtrl::Instance().levelDataRecoder.get();
  return rec && rec->TryQuickPass();
}

void PlayBoard::RandomDiamondCup(bool checkGot) {
  if (CupCtrl::HasInstance() && CupCtrl::Instance().itemControl) CupCtrl::Instance().itemControl->RandomDiamondCup(checkGot);
}

void PlayBoard::ResetAllCups() {
  if (CupCtrl::HasInstance()) CupCtrl::Instance().ResetAllCups();
}

void PlayBoard::ResetCupMaxSort() {
  if (CupCtrl::HasInstance()) CupCtrl::Instance().cupMaxSort = 0;
}

void PlayBoard::LoadLevelCups(engine::RectTransform* parent, std::function<void()> onLoaded) {
  // The one order with no HasInstance() check: it goes straight to Instance(), as loading is where
  // a board begins. The callback is moved on, not copied.
  CupCtrl::Instance().LoadLevelCups(parent, std::move(onLoaded));
}

void PlayBoard::RecycleCups() {
  if (CupCtrl::HasInstance()) CupCtrl::Instance().RecycleCups();
}

void PlayBoard::RefreshBlindlessModel() {
  if (auto* items = Items()) items->RefreshBlindlessModel();
}

}  // namespace Tolvane
