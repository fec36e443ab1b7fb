/*
 * Passes level control's calls on to the live view controls: CupCtrl's tubes or, while the stick
 * mode is on, CupStickControl's sticks. The controls are looked up anew at each call, so the board
 * keeps no pointer to them, and where a lookup finds nothing the call mostly does nothing or gives
 * a default. Adding a tube takes two stages: AddEmptyCup asks the hub's pool for an object, and
 * LayAddedCup receives it, fits it into the last row and puts its control on the list. Some
 * methods handle sticks separately, while others reach tubes alone.
 */
#include "game/level/CupCtrlBoard.h"

#include "framework/CLog.h"
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/tube/CupStateCtrl.h"
#include "game/board/views/CupItem.h"
#include "game/level/LevelControl.h"
#include "game/board/control/CupItemControl.h"
#include "game/board/control/CupStepUndo.h"
#include "game/board/control/LevelLoader.h"
#include "game/board/control/StickAddLay.h"
#include "game/board/stick/StickItem.h"
#include "game/board/stick/CupStickControl.h"
#include "game/board/stick/StickItemControl.h"
#include "game/board/stick/StickItemCtrl.h"
#include "game/board/tube/CupItemCtrl.h"
#include "game/board/control/TubeListOps.h"
#include "game/board/water/WaterItemCtrl.h"

namespace Tolvane {

namespace {
// Borrowed pointer, null while there is no CupCtrl or it has no item control.
CupItemControl* Items() {
  return CupCtrl::HasInstance() ? CupCtrl::Instance().itemControl.get() : nullptr;
}
// Null for an index out of range as well, so a caller's null test is also its range check.
CupItemCtrl* Tube(int t) {
  auto* items = Items();
  if (!items || t < 0 || t >= static_cast<int>(items->cupItemCtrls.size())) return nullptr;
  return items->cupItemCtrls[static_cast<size_t>(t)].get();
}
// The ball board's sticks, while the stick mode is on.
StickItemControl* Sticks() {
  return CupCtrl::StickMode() ? CupStickControl::Instance().itemControl.get() : nullptr;
}
// Null outside the stick mode, which lets CupWaterNum try a stick first and then a tube.
StickItemCtrl* Stick(int t) {
  auto* sticks = Sticks();
  if (!sticks || t < 0 || t >= static_cast<int>(sticks->stickItemCtrls.size())) return nullptr;
  return sticks->stickItemCtrls[static_cast<size_t>(t)].get();
}
}  // namespace

CupCtrlBoard& CupCtrlBoard::Instance() {
  // Built on the first call and kept until the program ends, so the address
  // LevelBoardServices::InitLevel puts on the hub stays valid.
  static CupCtrlBoard board;
  return board;
}

LevelDataRecoder& CupCtrlBoard::Recoder() {
  if (CupCtrl::HasInstance() && CupCtrl::Instance().levelDataRecoder) return *CupCtrl::Instance().levelDataRecoder;
  // Lets the method return a reference before a live record exists. What is written to the spare
  // does not reach a live record created later.
  return spare_;
}
int CupCtrlBoard::CupCount() {
  // Sticks take precedence: in the stick mode the tubes are not counted.
  if (auto* sticks = Sticks()) return static_cast<int>(sticks->stickItemCtrls.size());
  return Items() ? static_cast<int>(Items()->cupItemCtrls.size()) : 0;
}
int CupCtrlBoard::CurCupWaterNum() {
  // Without a loader the capacity is taken as 4, the same default LevelBoardHost::LevelCapacity
  // uses.
  return CupCtrl::HasInstance() && CupCtrl::Instance().levelLoader ? CupCtrl::Instance().levelLoader->CurCupWaterNum() : 4;
}
int CupCtrlBoard::CupWaterNum(int tube) {
  if (auto* s = Stick(tube)) return s->cupItemData.waterNum;
  // An unknown index gets the level's general capacity instead of an error.
  return Tube(tube) ? Tube(tube)->cupItemData.waterNum : CurCupWaterNum();
}
bool CupCtrlBoard::WaitGetCupReward() { return CupCtrl::HasInstance() && CupCtrl::Instance().itemControl->waitGetCupReward; }
void CupCtrlBoard::SetWaitGetCupReward(bool wait) {
  if (CupCtrl::HasInstance()) CupCtrl::Instance().itemControl->waitGetCupReward = wait;
}
void CupCtrlBoard::SetCheckDrag(bool on) {
  if (Items()) Items()->isCheckDrag = on;
}
// Without tube controls the answer is false, so a missing board reads as not finished.
bool CupCtrlBoard::CheckWaterOperateIsOver() { return Items() && Items()->CheckWaterOperateIsOver(); }
bool CupCtrlBoard::CheckAllCupIsIdel() { return Items() && Items()->CheckAllCupIsIdel(); }
bool CupCtrlBoard::HasInComingCups() {
  return CupCtrl::HasInstance() && !CupCtrl::Instance().levelComCheck->curInComingCups().empty();
}
void CupCtrlBoard::GetCurCupDatas(CupDatas& out) {
  out.clear();
  if (Items()) Items()->GetCurCupDatas(out);
}
std::vector<std::string> CupCtrlBoard::GetCurCupStrA() { return Items() ? Items()->GetCurCupStrA() : std::vector<std::string>{}; }
bool CupCtrlBoard::GetNextStep(int& from, int& to) {
  if (!Items()) return false;
  bool found = false;
  auto step = Items()->GetNextStep(found);
  // Both the flag and the step must be there; otherwise from and to keep the caller's values.
  if (!found || !step) return false;
  from = step->from();
  to = step->to();
  return true;
}
void CupCtrlBoard::CancelSelection() {
  if (auto* sticks = Sticks()) {
    // A stick still on its way is sent straight back; an idle one has nothing to undo.
    if (auto* s = sticks->CurSelectStickItem; s && !s->CurCupIsIdelState()) s->isResetCup = true;
    sticks->CurSelectStickItem = nullptr;
    return;
  }
  auto* items = Items();
  if (!items || !items->CurSelectCupItem) return;
  // Unlike a stick, a selected tube is flagged without asking whether it is idle. The flag must be
  // set before the pointer is cleared on the next line.
  items->CurSelectCupItem->isResetCup = true;
  items->CurSelectCupItem = nullptr;
}
void CupCtrlBoard::TakeBackPour(int source, int target, int count, int colour, bool onTop) {
  CupStepUndo::TakeBack(source, target, count, colour, onTop);
}
// Has the control run its own check first and then reads isFillCom, so the answer does not rest on
// a flag from before the undo. An unknown index counts as not complete.
bool CupCtrlBoard::CheckCupIsCom(int tube) {
  if (Sticks()) {
    auto* s = Stick(tube);
    if (!s) return false;
    s->CheckCupIsCom(false);
    return s->cupItemData.isFillCom;
  }
  auto* t = Tube(tube);
  if (!t) return false;
  t->CheckCupIsCom(false);
  return t->cupItemData.isFillCom;
}
// The source and the target carry different flags, one for giving and one for receiving. Each
// index is looked up separately, so a missing one does not stop the other from being marked.
void CupCtrlBoard::SetTipMarks(int from, int to) {
  if (Sticks()) {
    if (auto* f = Stick(from)) f->isOpenTipStep_push = true;
    if (auto* t = Stick(to)) t->isOpenTipStep_recei = true;
    return;
  }
  if (auto* f = Tube(from)) f->isOpenTipStep_push = true;
  if (auto* t = Tube(to)) t->isOpenTipStep_recei = true;
}
void CupCtrlBoard::SetRecodeIndex(int tube, int index) {
  // Looks among the tubes only; a stick gets no step position here.
  if (auto* t = Tube(tube)) t->recodeIndex = index;
}
void CupCtrlBoard::RefreshData(int tube, const std::vector<int>& column) {
  if (auto* t = Tube(tube)) t->RefreshData(column, true);
}
void CupCtrlBoard::RevocCup(int tube) {
  if (auto* t = Tube(tube)) {
    t->RevocCup();
    return;
  }
  GameFramework::CLog::Error("撤回插入的试管不存在：" + std::to_string(tube));
}
void CupCtrlBoard::ResetCup(int tube) {
  if (auto* t = Tube(tube)) t->ResetCup(false, false);
}
void CupCtrlBoard::SetTapState() {
  if (!Items()) return;
  for (auto& t : Items()->cupItemCtrls) {
    t->SetTapState(true, true);
    // The water part and its accessor may each be missing, so this step is guarded apart from the
    // tap state, which every tube gets.
    if (t->waterItemCtrl && t->waterItemCtrl->waterOpAccessor) t->waterItemCtrl->waterOpAccessor->GetPareOperateColorID(false);
  }
}
void CupCtrlBoard::AddEmptyCup() {
  auto* hub = LevelControl::I();
  auto* sticks = Sticks();
  // At least one tube or stick must stand already, because LayAddedCup takes the row and the line
  // index from the last tube.
  if (sticks ? sticks->stickItemCtrls.empty() : (!Items() || Items()->cupItemCtrls.empty())) return;
  if (!hub->poolSpawn) {
    GameFramework::CLog::Error("没有对象池，无法加试管");
    return;
  }
  // A ball board takes one more empty stick.
  if (sticks) {
    hub->poolSpawn(StickItem::kPath, [](engine::GameObject* go) { LayAddedStick(go, Instance().CurCupWaterNum()); });
    return;
  }
  // The tube joins the board in the callback, so a caller must not count on a higher CupCount()
  // when this returns unless the pool calls back at once.
  hub->poolSpawn(CupCtrl::Instance().cupItem_ABPath, [](engine::GameObject* go) { LayAddedCup(go); });
}

// One empty tube at the end of the last row; the row's tubes are spread again
// and, when the row is now longer than the first, every tube is fitted anew.
void CupCtrlBoard::LayAddedCup(engine::GameObject* go) {
  GameFramework::CLog::Log("加载试管完成：AfterAddOneCup！！！");
  if (!go) return;
  auto* hub = LevelControl::I();
  // A first parent only; the object moves into the row once its place is known.
  if (auto* root = hub->uiRootRect ? hub->uiRootRect() : nullptr) go->transform().SetParent(root, false);
  auto* items = Items();
  auto* last = items && !items->cupItemCtrls.empty() ? items->cupItemCtrls.back().get() : nullptr;
  auto* row = last ? last->parentRect() : nullptr;
  if (!row) {
    // The object is not on any list yet, so it goes back to the pool here instead of being left
    // under the root.
    if (hub->poolUnSpawn) hub->poolUnSpawn(go);
    return;
  }
  auto& board = CupCtrl::Instance();
  auto& size = *board.cupSizeAdpatSystem;
  auto& list = items->cupItemCtrls;
  // The new object is not in the row yet, hence the one added.
  const int n = row->childCount() + 1;
  auto* first = list.front()->parentRect();
  const engine::Rect area = row->rect();
  // With 4 tubes in the first row and 4 in the last, n is 5 and every tube is fitted for 5
  // columns. With 3 in the last, n is 4 and the sizes stay. This must precede the position step,
  // which works from the same size object.
  if (first && first->childCount() < n) {
    size.SetCurCupSizeV(area.height, area.width, n);
    for (auto& t : list)
      if (t->m_cupItem) t->m_cupItem->SetCupSize();
  }
  const int lines = std::max(1, static_cast<int>(board.levelLoader->rows.size()));
  GameFramework::CLog::Log("计算位置：" + std::to_string(n) + "：" + std::to_string(area.width) + "：" +
                           std::to_string(lines));
  const auto positions = GetTargetPosMidDif(n, area.width, lines, size);
  if (positions.empty()) {
    if (hub->poolUnSpawn) hub->poolUnSpawn(go);
    return;
  }
  // Entering the row without keeping the world placement, then resetting position, rotation and
  // scale, makes the object's earlier transform irrelevant.
  go->transform().SetParent(row, false);
  go->transform().SetLocalPosition({0, 0, 0});
  go->transform().SetLocalRotation(engine::Quaternion::identity());
  go->transform().SetLocalScale({1, 1, 1});
  auto view = std::make_unique<CupItem>(go);
  // The list size before the push is the new tube's index, and the last position is its place in
  // the row.
  const CupItemData data = AddedTubeData(static_cast<int>(list.size()), last->cupItemData.lineIndex, positions.back(),
                                         Instance().CurCupWaterNum());
  GameFramework::CLog::Log("新位置：" + std::to_string(data.initPosX));
  auto ctrl = view->SetData(data);
  // The control takes ownership of the view and the list then takes the control, so neither local
  // may be used afterwards.
  ctrl->AdoptView(std::move(view));
  list.push_back(std::move(ctrl));
  const int total = static_cast<int>(list.size());
  for (int i = 0; i < static_cast<int>(positions.size()); ++i) {
    // Maps a place in the row to an index in the whole list, counting from the end. The row now
    // includes the new tube: with 5 in the row and 9 in all, i = 0 gives 4 and i = 4 gives 8. This
    // relies on the last row's tubes being the last entries of the list.
    const int k = i - row->childCount() + total;
    if (k < 0 || k >= total) continue;
    auto& tube = *list[static_cast<size_t>(k)];
    // A tube caught in motion is flagged to reset, since its home position is about to change.
    if (tube.cupStateCtrl && !tube.cupStateCtrl->CurCupIsIdelState()) tube.isResetCup = true;
    const auto& p = positions[static_cast<size_t>(i)];
    tube.SetInitPos({p.x, p.y}, true);
    GameFramework::CLog::Log("更新新位置" + std::to_string(k) + "：" + std::to_string(p.x));
  }
}
void CupCtrlBoard::PlayRearrAnim() {
  if (!Items()) return;
  for (auto& t : Items()->cupItemCtrls) t->PlayRearrAnima();
}
void CupCtrlBoard::ResetAllCups_Endless() {
  if (Items()) Items()->ResetAllCups_Endless();
}
void CupCtrlBoard::ClearInComingCups() {
  if (CupCtrl::HasInstance()) CupCtrl::Instance().levelComCheck->ClearInComingCups();
}
void CupCtrlBoard::StopAnim() {
  if (Items()) Items()->StopAnim();
}
void CupCtrlBoard::AddCupPushSpRatio(int ratio) {
  if (CupCtrl::HasInstance()) CupCtrl::Instance().AddCupPushSpRatio(ratio);
}
void CupCtrlBoard::ResetCupPushSpRatio() {
  if (CupCtrl::HasInstance()) CupCtrl::Instance().ResetCupPushSpRatio();
}

void CupCtrlBoard::SetLastLevelModel(LevelModelType mode) {
  // Without a loader the mode is dropped, not kept for later.
  if (CupCtrl::HasInstance() && CupCtrl::Instance().levelLoader) CupCtrl::Instance().levelLoader->lastLevelModel = mode;
}

}  // namespace Tolvane
