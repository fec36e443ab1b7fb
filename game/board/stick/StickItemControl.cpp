/*
 * Answers whole-board questions by walking the stick list and asking each controller, and takes
 * the board down or restarts it. The list owns the controllers while the selected stick is a bare
 * pointer into it, so recycling and restarting both clear the selection. Questions about pieces
 * see only those resting on sticks, not a run lifted out for a hand-over.
 */
#include "game/board/stick/StickItemControl.h"

#include "game/board/control/CupCtrl.h"
#include "game/board/core/SavedBoardString.h"
#include "game/board/stick/PickItem.h"
#include "game/board/stick/StickItemCtrl.h"

namespace Tolvane {

StickItemControl::StickItemControl() = default;
StickItemControl::~StickItemControl() { RecycleCups(); }

bool StickItemControl::CheckHaveEmptyStick() const {
  for (const auto& s : stickItemCtrls)
    if (s && s->IsEmptyCup()) return true;
  return false;
}

// An empty board counts as idle here, while CheckWaterOperateIsOver answers false for it.
bool StickItemControl::CheckAllCupIsIdel() const {
  for (const auto& s : stickItemCtrls)
    if (!s || !s->CurCupIsIdelState()) return false;
  return true;
}

bool StickItemControl::CheckWaterOperateIsOver() const {
  if (stickItemCtrls.empty()) return false;
  for (const auto& s : stickItemCtrls)
    if (!s || !s->CheckWaterOperateIsOver() || s->isCheckComing) return false;
  return true;
}

int StickItemControl::GetCurComFillStick() const {
  int n = 0;
  // Counts isFillCom, not isCom, because CheckCupIsCom also sets isCom on an empty stick.
  for (const auto& s : stickItemCtrls)
    if (s && s->cupItemData.isFillCom) ++n;
  return n;
}

void StickItemControl::GetCurCupDatas(std::vector<std::vector<int>>& dest) const {
  for (const auto& s : stickItemCtrls) {
    // A null stick still adds an empty list, so positions match the board; dest is not cleared
    // first.
    std::vector<int> one;
    if (s) s->GetCurData(one);
    dest.push_back(std::move(one));
  }
}

std::vector<std::string> StickItemControl::GetCurCupStrA() const {
  std::vector<std::string> out;
  out.reserve(stickItemCtrls.size());
  for (const auto& s : stickItemCtrls) {
    std::vector<int> balls;
    if (s) s->GetCurData(balls);
    std::vector<bool> masked;
    if (s) s->GetCurMasks(masked);
    out.push_back(s ? SavedBoardString::FormatTube(balls, s->cupItemData.waterNum, masked) : "");
  }
  return out;
}

StickItemCtrl* StickItemControl::GetStickItemCtrlByIndex(int index) const {
  for (const auto& s : stickItemCtrls)
    if (s && s->cupItemData.index == index) return s.get();
  return nullptr;
}

void StickItemControl::RecycleCups() {
  CurSelectStickItem = nullptr;
  // Take the list first: recycling may reach back into the board.
  auto sticks = std::move(stickItemCtrls);
  stickItemCtrls.clear();
  for (auto& s : sticks)
    if (s) s->Recycle();
}

void StickItemControl::ResetAllCups() {
  if (CupCtrl::HasInstance()) CupCtrl::Instance().levelDataRecoder->Restart();
  std::vector<PickItem*> pool;
  // All sticks give up their pieces before any stick takes some back, since a piece that began on
  // one stick may now rest on another.
  for (auto& s : stickItemCtrls) {
    if (!s) continue;
    auto pieces = s->ResetCup();
    while (pieces.Count() > 0) {
      PickItem* p = pieces.Pop();
      if (p) pool.push_back(p);
    }
  }
  for (auto& s : stickItemCtrls)
    if (s) s->ResetBallItems(pool);
  CurSelectStickItem = nullptr;
}

}  // namespace Tolvane
