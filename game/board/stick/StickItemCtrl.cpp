/*
 * Runs one stick: it requests the pieces, starts the state machine once the last has arrived, and
 * carries out the piece movements. Resting pieces are in m_BallItems with index 0 on top; a lifted
 * run goes through PreOperateBallUp, GetOperateBall and OperaBallsToCup into the target's
 * curOperaBalls, and the target's GetBallDown lands it. Rest slots are counted from the bottom at
 * local height 0, one SlotH apart. The position formulas read the piece count and operateWaterNum
 * as they stand, so the order of pops, pushes and decrements matters.
 */
#include "game/board/stick/StickItemCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "framework/CLog.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/board/stick/BallMoveReader.h"
#include "game/board/stick/CupStickControl.h"
#include "game/board/stick/PickItem.h"
#include "game/board/stick/StickItem.h"
#include "game/board/stick/StickPickStrategy.h"
#include "game/board/stick/StickStates.h"

namespace Tolvane {
namespace {

const engine::Vector2 kUp{0.0f, 1.0f};
// A piece closer than this to its goal, in local units, is set in place instead of being given a
// way-point.
constexpr float kSnap = 0.1f;

CupStickControl& Stick() { return CupStickControl::Instance(); }

engine::Vector2 LocalOf(PickItem* p) {
  const engine::Vector3 l = p->transform().localPosition();
  return {l.x, l.y};
}
void SetLocal(PickItem* p, engine::Vector2 v) { p->transform().SetLocalPosition({v.x, v.y, 0.0f}); }
float Dist(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Stops a piece where it is: its way-points are dropped without a jump.
void Halt(PickItem* p) {
  if (!p || !p->moveReader) return;
  auto* m = p->moveReader;
  m->moveDatas.clear();
  m->isStartRead = false;
  // The old callback is dropped without being called.
  m->onReadOver = nullptr;
}

// Returns a copy, top piece first, so a position in it can be passed to RestPos as the stack
// index.
std::vector<PickItem*> Items(const QueueStack<PickItem*>& s) {
  std::vector<PickItem*> out;
  for (int i = 0; i < s.Count(); ++i) out.push_back(s[i]);
  return out;
}

}  // namespace

StickItemCtrl::StickItemCtrl(StickItem* view, const CupItemData& data, bool isGuideItem)
    : m_cupItem(view), cupItemData(data), isGuidItemFlg(isGuideItem) {
  if (view && view->IsAttached()) viewObject = engine::Ref<engine::GameObject>(&view->gameObject());
  SetInitPos(data.initPosX, data.initPosY);
}

StickItemCtrl::~StickItemCtrl() {
  *alive_ = false;
  // The machine's last state leaves through the view; a view whose object is gone is not touched.
  if (!viewObject) m_cupItem = nullptr;
  if (stickFsm) stickFsm->DestoryFsm();
}

// The view then lives as long as the controller: Recycle clears m_cupItem but leaves ownedView_
// alone.
void StickItemCtrl::AdoptView(std::unique_ptr<StickItem> view) { ownedView_ = std::move(view); }

void StickItemCtrl::CreateBalls() {
  auto& hub = BoardLevelServices().Get();
  TubeReadOptions options;
  const bool resumedNormal = hub.CurModel() == LevelModelType::NormalModel && hub.NormalHaveRecord();
  // Extended reading is used only for a normal level resumed from its record, and not while
  // GuideLoadLving answers true.
  options.extended = !BoardScreenServices()->GuideLoadLving() && resumedNormal;
  options.colorMix = [](int id) { return BoardLevelServices()->LevelColorMix(id); };
  cupItemData.InitWaterInfo(*CupCtrl::Instance().levelDataRecoder, options);
  m_BallItems.Clear();
  const auto& info = cupItemData.waterInfo;
  const int n = cupItemData.waterNum;
  // Full means every slot taken by one colour: with waterNum 4, {3,3,3,3} is full, while {3,3,3}
  // fails on size and {3,3,3,5} on colour.
  bool full = static_cast<int>(info.size()) == n && n > 0 && info[0] != 0;
  for (int i = 0; full && i < n; ++i) full = info[static_cast<std::size_t>(i)] == info[0];
  cupItemData.isFillCom = full;

  // A stick without a first colour ("#", "" or a leading 0) has nothing to wait for.
  int pieces = 0;
  while (pieces < static_cast<int>(info.size()) && info[static_cast<std::size_t>(pieces)] != 0) ++pieces;
  if (pieces == 0) {
    FinishCreate();
    return;
  }
  // The callback tests whether this pointer has expired, not the bool behind it. Destruction and
  // Recycle both make it expire, and a piece that arrives later goes straight back to the pool.
  std::weak_ptr<bool> alive = alive_;
  for (int i = 0; i < pieces; ++i) {
    BoardLevelServices()->Spawn(PickItem::kPath, [this, alive](engine::GameObject* go) {
      if (!alive.lock()) {
        if (go) BoardLevelServices()->UnSpawn(go);
        return;
      }
      OnBallLoaded(go);
    });
  }
}

void StickItemCtrl::OnBallLoaded(engine::GameObject* go) {
  if (!go) return;
  auto* parent = BallParent();
  const auto& info = cupItemData.waterInfo;
  // The slot comes from the order of arrival, not of the requests, so the pieces fill waterInfo
  // from the bottom up whichever object is delivered first.
  const int k = delivered_;
  if (!parent || finished_ || k >= static_cast<int>(info.size()) || info[static_cast<std::size_t>(k)] == 0) {
    BoardLevelServices()->UnSpawn(go);
    return;
  }
  if (auto* root = BoardLevelServices()->UIRootRect()) go->transform().SetParent(root, false);
  go->transform().SetParent(parent, false);
  auto* piece = go->GetComponent<PickItem>();
  if (!piece) piece = go->AddComponent<PickItem>();
  piece->Bind();
  piece->index = k;
  m_BallItems.Push(piece);
  go->transform().SetLocalPosition({0, 0, 0});
  go->transform().SetLocalRotation(engine::Quaternion::identity());
  go->transform().SetLocalScale({1, 1, 1});
  piece->SetData(info[static_cast<std::size_t>(k)], this);
  ++delivered_;
  // The last piece is the one that fills waterNum, ends the list or has a 0 after it: {2,5,0,0}
  // finishes at k = 1.
  if (k + 1 >= cupItemData.waterNum || k + 1 >= static_cast<int>(info.size()) || info[static_cast<std::size_t>(k + 1)] == 0)
    FinishCreate();
}

void StickItemCtrl::FinishCreate() {
  finished_ = true;
  RefreshPickItemSize();
  // Must pass false: CreateBalls may already have set isFillCom from the loaded data, and true
  // would then return before the completion steps.
  CheckCupIsCom(false);
  pushWaterStrategy = std::make_unique<StickPickStrategy>(this);
  if (!stickFsm) {
    stickFsm = std::make_unique<StickStateCtrl>();
    stickFsm->CreateAndStart(this);
  }
}

// ---------------------------------------------------------------- queries

void StickItemCtrl::GetCurData(std::vector<int>& dest) const {
  // Walks from the last index to 0 to list the colours bottom first, the same order as waterInfo.
  // GetCurMasks does the same, so both lists line up.
  for (int i = m_BallItems.Count() - 1; i >= 0; --i) dest.push_back(m_BallItems[i]->ColorId);
}

void StickItemCtrl::GetCurMasks(std::vector<bool>& dest) const {
  for (int i = m_BallItems.Count() - 1; i >= 0; --i) dest.push_back(m_BallItems[i]->maskShown());
}

// More than a query: it uncovers the whole top run of one colour. Top first, {3,3,5} uncovers two
// pieces and returns 3. A run already lifted out answers first, and an empty stick gives 0.
int StickItemCtrl::GetPareOperateColorID_Top() {
  if (curOperaBalls.Count() > 0) return curOperaBalls.Peek()->ColorId;
  if (m_BallItems.Count() == 0) return 0;
  const int colour = m_BallItems.Peek()->ColorId;
  for (int i = 0; i < m_BallItems.Count() && m_BallItems[i]->ColorId == colour; ++i) m_BallItems[i]->ShowMask(false);
  return colour;
}

// Counts the top run against the colour held by the pick strategy, not against the top piece, so
// the result is 0 when the two differ.
int StickItemCtrl::CurCanPushNum_Top() const {
  const int colour = pushWaterStrategy ? pushWaterStrategy->ParePushColorID : 0;
  int n = 0;
  while (n < m_BallItems.Count() && m_BallItems[n]->ColorId == colour) ++n;
  return n;
}

// Pieces handed over but not yet landed take up room too: with 4 slots, 2 resting and 1 in flight,
// 1 is left.
int StickItemCtrl::CurCanReceiveNum() const {
  return cupItemData.waterNum - (m_BallItems.Count() + curOperaBalls.Count());
}

void StickItemCtrl::SetIsCom(bool on) {
  cupItemData.isCom = on;
  if (on) return;
  isInitComState = false;
  if (m_cupItem) m_cupItem->ShowCap(cupItemData.isFillCom);
}

// Asks only the resting pieces, so an empty stick answers true even while curOperaBalls holds
// some.
bool StickItemCtrl::ballsMoveCom() const {
  for (int i = 0; i < m_BallItems.Count(); ++i)
    if (!m_BallItems[i]->comMove()) return false;
  return true;
}

bool StickItemCtrl::CurCupIsIdelState() const { return stickFsm && stickFsm->curCupState() == CupState::CupIdel; }

bool StickItemCtrl::CurCupIsUpState() const {
  if (!stickFsm) return false;
  const CupState s = stickFsm->curCupState();
  return s == CupState::CupUp || s == CupState::WaitPush;
}

bool StickItemCtrl::CurCupIsReceivingState() const {
  return stickFsm && stickFsm->curCupState() == CupState::ReceiveWater;
}

// A lifted stick that waits for its target counts as over, but one still in CupUp does not.
// Without a running machine, as while pieces load, the answer is false.
bool StickItemCtrl::CheckWaterOperateIsOver() const {
  if (!stickFsm || !stickFsm->HasMachine()) return false;
  const CupState s = stickFsm->curCupState();
  return s == CupState::CupIdel || s == CupState::WaitPush || s == CupState::WaitReceive ||
         s == CupState::ReceiveWater || s == CupState::None;
}

float StickItemCtrl::SlotH() const { return Stick().foodRealH(); }

// Made for use just after a pop. On a full stick of 4 the first pop leaves 3, which gives the top
// point; the second leaves 2, one slot lower.
engine::Vector2 StickItemCtrl::curUpBallPos() const {
  return upInitPos() - kUp * (static_cast<float>(cupItemData.waterNum - m_BallItems.Count() - 1) * SlotH());
}

// The slot of the deepest piece still counted in operateWaterNum: with 4 pieces and 2 lifted it is
// slot 2, then slot 3 once the count drops to 1.
engine::Vector2 StickItemCtrl::curDownBallPos() const {
  return kUp * (static_cast<float>(m_BallItems.Count() - cupItemData.operateWaterNum) * SlotH());
}

// Turns a top-first index into a slot from the bottom: of 4 pieces, index 0 rests in slot 3 and
// index 3 in slot 0.
engine::Vector2 StickItemCtrl::RestPos(int stackIndex) const {
  return kUp * (static_cast<float>(m_BallItems.Count() - 1 - stackIndex) * SlotH());
}

// ---------------------------------------------------------------- view pass-throughs

void StickItemCtrl::AddSortingOrder() {
  if (m_cupItem) m_cupItem->AddSortingOrder();
}
void StickItemCtrl::ResetSortingOrder() {
  if (m_cupItem) m_cupItem->ResetSortingOrder();
}
void StickItemCtrl::ShowFlag(bool show, bool can) {
  if (m_cupItem) m_cupItem->ShowFlag(show, can);
}
void StickItemCtrl::SetCupSize(bool keepPieces) {
  if (m_cupItem) m_cupItem->SetCupSize(keepPieces);
}
std::function<void()>& StickItemCtrl::OnClick() {
  // A reference needs an object behind it, so controllers without a view share this one.
  static std::function<void()> none;
  return m_cupItem ? m_cupItem->onClick : none;
}
engine::RectTransform* StickItemCtrl::itemRect() const { return m_cupItem ? m_cupItem->rect() : nullptr; }
engine::RectTransform* StickItemCtrl::BallParent() const { return m_cupItem ? m_cupItem->BallParent() : nullptr; }
engine::Vector2 StickItemCtrl::upInitPos() const { return m_cupItem ? m_cupItem->initUpPos() : engine::Vector2{}; }
engine::Vector2 StickItemCtrl::upInitScreenPos() const {
  return m_cupItem ? m_cupItem->initUpScreenPos() : engine::Vector2{};
}
void StickItemCtrl::SetInitPos(float x, float y) {
  // The position is kept here, in cupItemData and in the view; ResetCup reads initPos to apply it
  // again.
  initPos = {x, y};
  cupItemData.initPosX = x;
  cupItemData.initPosY = y;
  if (m_cupItem) m_cupItem->SetInitPos(x, y);
}
void StickItemCtrl::SetComSprite(bool completed) {
  for (auto* p : Items(m_BallItems)) p->SetSpriteCom(completed);
}
void StickItemCtrl::RefreshPickItemSize() {
  const auto pieces = Items(m_BallItems);
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
    const int slot = static_cast<int>(pieces.size()) - 1 - i;
    pieces[static_cast<std::size_t>(i)]->ResetSize(slot);
  }
}

void StickItemCtrl::ResizePieces() {
  for (auto* p : Items(m_BallItems)) p->ApplySize();
  for (auto* p : Items(curOperaBalls)) p->ApplySize();
}

// ---------------------------------------------------------------- movement

void StickItemCtrl::PreOperateBallUp(bool fromTop) {
  cupItemData.operateWaterNum = 0;
  if (!fromTop) return;  // only the top run is ever lifted
  const int run = CurCanPushNum_Top();
  const engine::Vector2 top = upInitPos();
  for (int i = 0; i < run; ++i) {
    ++cupItemData.operateWaterNum;
    PickItem* p = m_BallItems[i];
    // Old way-points go first, or the piece would finish its former path before rising. The new
    // one is only queued; StartBallsMove sets it going.
    Halt(p);
    if (p->moveReader) p->moveReader->AddMoveDatas(top - kUp * (static_cast<float>(i) * SlotH()), false);
  }
}

void StickItemCtrl::PreOperateBallDown(bool fromTop) {
  if (!fromTop) return;
  // Works from the deepest lifted piece up. The count drops only after the way-point is queued,
  // because curDownBallPos reads it.
  while (cupItemData.operateWaterNum > 0) {
    const int i = cupItemData.operateWaterNum - 1;
    if (i < m_BallItems.Count()) {
      PickItem* p = m_BallItems[i];
      Halt(p);
      if (p->moveReader) p->moveReader->AddMoveDatas(curDownBallPos(), false);
    }
    --cupItemData.operateWaterNum;
  }
  cupItemData.operateWaterNum = 0;
}

void StickItemCtrl::GetOperateBall(bool fromTop) {
  if (!fromTop) return;
  const engine::Vector2 topScreen = upInitScreenPos();
  // Fixed before the loop, since each pop shrinks the stack.
  const int n = std::min(cupItemData.operateWaterNum, m_BallItems.Count());
  for (int i = 0; i < n; ++i) {
    PickItem* p = m_BallItems.Pop();
    const engine::Vector2 near = curUpBallPos();
    if (p->moveReader) {
      if (Dist(LocalOf(p), near) > kSnap) p->moveReader->AddMoveDatas(topScreen, true);
      else SetLocal(p, near);
      // A deeper piece hangs below the first one, so it passes the top point before it leaves.
      if (i > 0) p->moveReader->AddMoveDatas(topScreen, true);
    }
    // Added at the bottom end, so the piece that was on top of the stick stays on top of the
    // lifted run.
    curOperaBalls.Push(p, false);
  }
}

void StickItemCtrl::Reparent(PickItem* p, StickItemCtrl* to, bool keepScreenPlace) {
  if (!p || !to) return;
  if (auto* parent = to->BallParent()) p->transform().SetParent(parent, keepScreenPlace);
}

void StickItemCtrl::OperaBallsToCup() {
  if (curOperaBalls.Count() == 0) return;
  cupItemData.operateWaterNum = curOperaBalls.Count();
  StickItemCtrl* target = toCupItemCtrl;
  while (curOperaBalls.Count() > 0) {
    // Taken from the bottom end, so without a target the pushes restore the old order. With a
    // target the run is turned over, and the former top piece lands first.
    PickItem* p = curOperaBalls.Pop(false);
    if (!target) {
      m_BallItems.Push(p);
      continue;
    }
    // Keeps the place on screen, so changing parents does not make the piece jump before it flies
    // to the target's top point.
    Reparent(p, target, true);
    if (p->moveReader) p->moveReader->AddMoveDatas(target->upInitPos(), false);
    target->curOperaBalls.Push(p, false);
  }
  if (target) {
    auto& list = target->pushCupItemCtrl;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

void StickItemCtrl::GetBallDown() {
  cupItemData.operateWaterNum = curOperaBalls.Count();
  while (curOperaBalls.Count() > 0) {
    PickItem* p = curOperaBalls.Pop(false);
    --cupItemData.operateWaterNum;
    // The count before the push is the landing slot: with 2 pieces resting, the next one goes to
    // slot 2.
    if (p->moveReader) p->moveReader->AddMoveDatas(kUp * (static_cast<float>(m_BallItems.Count()) * SlotH()), false);
    p->SetCupItem(this);
    m_BallItems.Push(p);
  }
  cupItemData.operateWaterNum = 0;
  curOperaBalls.Clear();
}

void StickItemCtrl::StartBallsMove(float speed, float timeLimit) {
  for (auto* p : Items(m_BallItems))
    if (p->moveReader) p->moveReader->StartReadMove(speed, timeLimit, nullptr);
}

void StickItemCtrl::RemainCupBallDown() {
  const auto pieces = Items(m_BallItems);
  for (auto* p : pieces) Halt(p);
  cupItemData.operateWaterNum = 0;
  auto& s = Stick();
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
    PickItem* p = pieces[static_cast<std::size_t>(i)];
    const engine::Vector2 rest = RestPos(i);
    // Pieces almost in place, or without a move reader, are set down at once; the others fall at
    // the put-back speed.
    if (Dist(LocalOf(p), rest) < kSnap || !p->moveReader) {
      SetLocal(p, rest);
      continue;
    }
    p->moveReader->AddMoveDatas(rest, false);
    p->moveReader->StartReadMove(s.FoodDownSpParam, s.FoodDownTimeLimt, nullptr);
  }
}

void StickItemCtrl::ForceResetCupBalls(bool animate) {
  if (animate) {
    // This path settles only the resting pieces and leaves curOperaBalls as it is.
    RemainCupBallDown();
    return;
  }
  for (auto* p : Items(curOperaBalls)) Halt(p);
  for (auto* p : Items(m_BallItems)) Halt(p);
  while (curOperaBalls.Count() > 0) {
    PickItem* p = curOperaBalls.Pop();
    Reparent(p, this, false);
    p->SetCupItem(this);
    m_BallItems.Push(p);
  }
  cupItemData.operateWaterNum = 0;
  // Placed only after the lifted pieces are back, because RestPos depends on the final count.
  const auto pieces = Items(m_BallItems);
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
    pieces[static_cast<std::size_t>(i)]->transform().SetLocalScale({1, 1, 1});
    SetLocal(pieces[static_cast<std::size_t>(i)], RestPos(i));
  }
}

void StickItemCtrl::ClearBllsMoveDatas() {
  for (auto* p : Items(m_BallItems))
    if (p->moveReader) p->moveReader->ClearAllMoveDatas();
}

void StickItemCtrl::CupTopRevocaTo(StickItemCtrl* target, int count, bool toBottom) {
  if (!target || m_BallItems.Count() == 0) return;
  for (int i = 0; i < count && m_BallItems.Count() > 0; ++i) {
    PickItem* p = m_BallItems.Pop();
    Halt(p);
    Reparent(p, target, false);
    p->SetCupItem(target);
    target->m_BallItems.Push(p, !toBottom);
  }
  // Adding at the bottom shifts every slot of the target, so all of it is laid out again. The
  // giving stick loses pieces from the top, and the rest keep their slots.
  target->ForceResetCupBalls(false);
}

void StickItemCtrl::CheckCupIsCom(bool skipIfFull) {
  if (skipIfFull && cupItemData.isFillCom) return;
  // Until the level has loaded, nothing is judged and the flags stay as they were.
  if (!BoardLevelServices()->LevelLoadCom()) return;
  isCheckComing = true;
  const int count = m_BallItems.Count();
  bool full = count == cupItemData.waterNum && count > 0;
  if (full) {
    const int top = m_BallItems.Peek()->ColorId;
    for (int i = 0; i < count && full; ++i) full = m_BallItems[i]->ColorId == top;
  }
  // Set before SetIsCom, which hands this value to ShowCap when the stick is not complete.
  cupItemData.isFillCom = full;
  if (count == 0) {
    // An empty stick counts as complete but not as filled, and gets no completion animation.
    cupItemData.isCom = true;
    isCheckComing = false;
    if (CupCtrl::Instance().levelComCheck->curInComingCups().empty()) BoardScreenServices()->CheckCurLevelIsHaveWay();
    return;
  }
  SetIsCom(full);
  if (full) {
    // On this path isCheckComing stays true, and while it is set the board's
    // CheckWaterOperateIsOver answers false.
    CupCtrl::Instance().AddInComingCups(index());
    if (BoardLevelServices()->CurIsMaskLevel())
      for (auto* p : Items(m_BallItems)) p->ShowMask(false);
    if (m_cupItem) m_cupItem->PlayComAnim();
    return;
  }
  isCheckComing = false;
  BoardScreenServices()->CheckCurLevelIsHaveWay();
}

QueueStack<PickItem*> StickItemCtrl::ResetCup() {
  isRestartResetCup = true;
  // Brings lifted pieces back into the stack first, so the returned list holds them as well.
  ForceResetCupBalls(false);
  SetInitPos(initPos.x, initPos.y);
  cupItemData.isCom = false;
  cupItemData.isFillCom = false;
  isCheckComing = false;
  toCupItemCtrl = nullptr;
  pushCupItemCtrl.clear();
  if (m_cupItem) m_cupItem->ResetCup();
  QueueStack<PickItem*> out = m_BallItems;
  m_BallItems.Clear();
  return out;
}

void StickItemCtrl::ResetBallItems(std::vector<PickItem*>& pool) {
  // Claims pieces by colour, bottom slot first: {2,2,5,0} takes two of colour 2, then one of 5,
  // and stops at the 0. Claimed pieces leave the pool, so no other stick can take them.
  for (int colour : cupItemData.waterInfo) {
    if (colour == 0) break;
    auto it = std::find_if(pool.begin(), pool.end(), [colour](PickItem* p) { return p->ColorId == colour; });
    if (it == pool.end()) continue;
    PickItem* p = *it;
    pool.erase(it);
    Reparent(p, this, false);
    p->SetCupItem(this);
    m_BallItems.Push(p);
  }
  ForceResetCupBalls(false);
  if (pushWaterStrategy) pushWaterStrategy->RefreshParePushColorID(0);
  // Only an idle stick ends its restart here; otherwise isRestartResetCup stays set. ResetCup has
  // cleared isFillCom, so the check below is not skipped.
  if (CurCupIsIdelState()) {
    isRestartResetCup = false;
    if (pushWaterStrategy) pushWaterStrategy->RefreshParePushColorID(0);
    CheckCupIsCom(true);
  }
}

void StickItemCtrl::Recycle() {
  *alive_ = false;
  // A new flag lets the weak pointers held by pending spawns expire; changing the bool alone would
  // not stop them.
  alive_ = std::make_shared<bool>(true);
  isInitComState = false;
  if (stickFsm) {
    stickFsm->DestoryFsm();
    // The machine may be on the call stack (a tap from a state's action).
    if (CupCtrl::HasInstance()) CupCtrl::Instance().Retire(std::shared_ptr<StickStateCtrl>(std::move(stickFsm)));
    // Without a CupCtrl the machine was not handed over and is deleted here; after Retire the
    // pointer is already null.
    stickFsm.reset();
  }
  while (m_BallItems.Count() > 0) m_BallItems.Pop()->Recycle();
  while (curOperaBalls.Count() > 0) curOperaBalls.Pop()->Recycle();
  // The pieces sit inside the view's container, so the view goes back after them.
  if (m_cupItem) m_cupItem->Recycle();
  m_cupItem = nullptr;
}

}  // namespace Tolvane
