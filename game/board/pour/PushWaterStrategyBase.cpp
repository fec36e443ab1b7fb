/*
 * Settles whether one tube may pour into another, then runs the pour frame by frame for both.
 * CheckIsCanPushTo picks the colour, ParePushWater links the tubes, fixes the amount and plans the
 * move, and MoveCup, Pushing and Receiving are the per-frame steps. ParePushOver plans the way
 * back before PushOver restores the resting state. Each side counts down operateWaterNum in its
 * own tube's data. NormalPushStrategy tilts the tube, while TapPushStrategy slides the water down.
 */
#include "game/board/pour/PushWaterStrategyBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/CupItemControl.h"
#include "game/board/control/GuideBoard.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/board/tube/CupItemCtrl.h"
#include "game/board/water/WaterItem.h"
#include "game/board/water/WaterItemCtrl.h"
#include "engine/core/RectTransform.h"

namespace Tolvane {
namespace {

WaterOpAccessor* Accessor(CupItemCtrl* c) {
  return c && c->waterItemCtrl ? c->waterItemCtrl->waterOpAccessor.get() : nullptr;
}
bool TapOpen() { return BoardScreenServices()->TapIsUsing() && !BoardScreenServices()->TapHaveOpera(); }
// Anchored positions count from a tube's own row, so a point in t's row needs this added to y for
// s: rows at 300 and 100 give 200.
float RowDiff(const CupItemCtrl* t, const CupItemCtrl* s) { return t->cupItemData.parentRectY - s->cupItemData.parentRectY; }

}  // namespace

// Durations are divided by this and the flow is multiplied by it, so it must not be zero. A tube
// speed of 2 and a board ratio of 1.5 make both three times as fast.
float PushWaterStrategyBase::CurRealSpRatio() const {
  return m_cupItemCtrl->speedAdjustor.CurSpeed() * CupCtrl::Instance().cupCurOperateSpRatio();
}
float PushWaterStrategyBase::CupMoveToCupT() const {
  return CupCtrl::Instance().settings().cupMoveToCupT / CurRealSpRatio();
}
float PushWaterStrategyBase::CupResetPosT() const {
  return CupCtrl::Instance().settings().cupResetPosT / CurRealSpRatio();
}

// One free layer in the target is enough here, so a pour may move only part of the block. With
// allowSwitch false the tap case still answers true, but the strategy is kept.
bool PushWaterStrategyBase::CheckIsCanPushTo(CupItemCtrl* target, bool& switchedToTap, bool allowSwitch) {
  switchedToTap = false;
  CupItemCtrl* s = m_cupItemCtrl;
  WaterOpAccessor* sa = Accessor(s);
  WaterOpAccessor* ta = Accessor(target);
  if (!target || !sa || !ta || target->CurCanReceiveNum() < 1) return false;
  const int a = ta->GetPareOperateColorID(true);
  const int c = sa->GetPareOperateColorID(true);
  int colour = 0;
  if (a == 0 && target->IsEmptyCup()) {
    colour = c;
  } else if (a == c && pushWaterType == PushWaterType::NormalPush) {
    colour = a;
  } else {
    if (!TapOpen()) return false;
    const int f = sa->GetPareOperateColorID(false);
    if (f != a) return false;
    colour = a;
    if (allowSwitch) {
      // Stored before the switch because CreateTapStrategy copies the colour from the strategy it
      // is given. After the switch only locals are used, and s->pushWaterStrategy is read again to
      // reach the current strategy.
      colorId_ = a;
      if (target->pushWaterStrategy) target->pushWaterStrategy->SetParePushColorID(a);
      s->SwitchToTapStrategy();
      switchedToTap = true;
    }
  }
  if (s->pushWaterStrategy) s->pushWaterStrategy->SetParePushColorID(colour);
  if (target->pushWaterStrategy) target->pushWaterStrategy->SetParePushColorID(colour);
  return true;
}

bool PushWaterStrategyBase::CheckIsCanPushTo(CupItemCtrl* target) {
  CupItemCtrl* s = m_cupItemCtrl;
  WaterOpAccessor* sa = Accessor(s);
  WaterOpAccessor* ta = Accessor(target);
  if (!target || !sa || !ta || target->CurCanReceiveNum() < 1) return false;
  const int tcol = ta->GetPareOperateColorID(true);
  if (target->pushWaterStrategy) target->pushWaterStrategy->SetParePushColorID(tcol);
  colorId_ = sa->GetPareOperateColorID(true);
  bool ok = false;
  if (target->IsEmptyCup() && tcol == 0) {
    ok = true;
  } else if (pushWaterType != PushWaterType::TapPush && colorId_ == tcol) {
    // The whole block has to fit unless CheckIsPure accepts the target: 3 layers into 2 free ones
    // are refused for a mixed target but allowed for a pure one.
    ok = target->CheckIsPure() || target->CurCanReceiveNum() >= sa->CurCanPushNum(true);
  } else {
    if (!TapOpen()) return false;
    colorId_ = sa->GetPareOperateColorID(false);
    if (colorId_ != tcol) return false;
    if (target->CurCanReceiveNum() < sa->CurCanPushNum(false) && !target->CheckIsPure()) return false;
    ok = true;
  }
  if (ok && target->pushWaterStrategy) target->pushWaterStrategy->SetParePushColorID(colorId_);
  return ok;
}

// Needs toCupItemCtrl to be set already. The smaller of supply and room wins, so 3 layers and 2
// free places give 2; without a target the result is 0.
void PushWaterStrategyBase::CalCanPushWaterNum() {
  CupItemCtrl* t = m_cupItemCtrl->toCupItemCtrl;
  const int room = t ? t->CurCanReceiveNum() : 0;
  m_cupItemCtrl->cupItemData.operateWaterNum = std::max(0, std::min(CurCanPushNum(), room));
}

void PushWaterStrategyBase::PushOver() {
  CupItemCtrl* s = m_cupItemCtrl;
  s->SetTexColorIDShow(true, true);
  s->cupItemData.curPushDir = PushDir::None;
  s->ResetPivot();
  s->SetInitPos(s->initPos(), true);
  if (s->GuideAnswers()) GuideBoard::Instance().PourOver(false);
}

int PushWaterStrategyBase::CurCanPushNum() { return 0; }

void PushWaterStrategyBase::ParePushWater() { PareShared(); }

void PushWaterStrategyBase::PareShared() {
  auto& board = CupCtrl::Instance();
  auto& items = *board.itemControl;
  CupItemCtrl* s = m_cupItemCtrl;
  curWaterItem = nullptr;
  s->toCupItemCtrl = items.CurSelectCupItem;
  CupItemCtrl* t = s->toCupItemCtrl;
  items.CurSelectCupItem = nullptr;
  if (!t) return;
  if (t->pushWaterStrategy) t->pushWaterStrategy->SetParePushColorID(colorId_);
  t->AddPushCupItem(s);
  CalCanPushWaterNum();
  // Added rather than assigned because several tubes may pour into t at once: 1 layer still on its
  // way plus 2 from this source make 3.
  t->cupItemData.operateWaterNum += s->cupItemData.operateWaterNum;
  t->AddSortingOrder(s->cavasOrderSort() - 1);
  s->SetMidLineSortOrder(s->cavasOrderSort() - 2);
  SetPushPivot();
  CalSpByT(t->cupAnchoredPosition() + engine::Vector2{0.0f, RowDiff(t, s)}, CupMoveToCupT(),
           board.settings().cubeRotInitAngle);
  if (BoardScreenServices()->GuideIsAniming()) return;
  auto& hub = BoardLevelServices().Get();
  // Every pour goes into the board record, with or without an undo button:
  // the level-complete check reads the record.
  int flag = 0;
  // A pour that fills its target with one colour replaces it in endless play.
  if (hub.EndlessInModelState() && t->CurCanReceiveNum() == s->cupItemData.operateWaterNum && t->CheckIsPure()) {
    // Room equal to the amount means the tube will be full, such as 2 free layers and a pour of 2.
    // The flag is 0 for other pours.
    t->isRefreshDou = hub.EndlessCheckIsNeedRefreshDoub();
    flag = t->isRefreshDou ? 2 : 1;
  }
  hub.RecodeCupStep(s->index(), t->index(), s->cupItemData.operateWaterNum, colorId_,
                    static_cast<int>(pushWaterType), flag);
  hub.StepOperate(-1);
}

void PushWaterStrategyBase::ParePushOver() {
  CupItemCtrl* s = m_cupItemCtrl;
  if (CupItemCtrl* t = s->toCupItemCtrl) t->RemovePushCupItem(s);
  s->toCupItemCtrl = nullptr;
  s->ResetCupPivotPos();
  CalSpByT(s->cupRotResetPos, CupResetPosT(), 0.0f);
}

// Speed stays fixed for the move: 300 units in 0.5 s give 600 per second. Without a positive time
// the speed covers the distance in a thousandth of a second. A subclass may set rotPerUnit
// afterwards.
void PushWaterStrategyBase::CalSpByT(engine::Vector2 target, float time, float angle) {
  targetAngle = angle;
  moveTarget_ = target;
  moveDistance = (target - m_cupItemCtrl->cupAnchoredPosition()).magnitude();
  moveSpeed = time > 0.0f ? moveDistance / time : moveDistance * 1000.0f;
  rotPerUnit = 0.0f;
}

// Arrival is normally reported one call after the cup lands: with 5 units left and a step of 8 it
// moves 5 and returns false, and the next call moves 0 and returns true. The final snap uses
// moveTarget_, so target should be that same point.
bool PushWaterStrategyBase::MoveCup(engine::Vector2 target, float speed) {
  const engine::Vector2 pos = m_cupItemCtrl->cupAnchoredPosition();
  const float step = speed * engine::Time::DeltaTime();
  const engine::Vector2 dir = target - pos;
  const float dist = dir.magnitude();
  const engine::Vector2 next = dist <= step || dist <= 0.0f ? target : pos + dir * (step / dist);
  nextPos = next;
  m_cupItemCtrl->SetCupAnchoredPosition(next);
  lastStepAmount = (next - pos).magnitude();
  if (lastStepAmount <= 0.01f) {
    ForceCupToTarget();
    return true;
  }
  return false;
}

// Sets the exact end pose, so small errors from the per-frame turns do not remain. curPushDir
// supplies the sign: 30 with -1 becomes -30. Clearing lastStepAmount keeps the last move step from
// turning the cup in the first Pushing frame.
void PushWaterStrategyBase::ForceCupToTarget() {
  m_cupItemCtrl->SetCupAnchoredPosition(moveTarget_);
  m_cupItemCtrl->SetCupLocalEulerAng({0.0f, 0.0f, targetAngle * static_cast<float>(m_cupItemCtrl->cupItemData.curPushDir)});
  lastStepAmount = 0.0f;
}

void PushWaterStrategyBase::UpdatePushPos(bool toStartPos) {
  CupItemCtrl* s = m_cupItemCtrl;
  CupItemCtrl* t = s->toCupItemCtrl;
  if (!t) return;
  const engine::Vector2 diff{0.0f, RowDiff(t, s)};
  if (toStartPos) {
    moveTarget_ = t->initPos() + diff;
  } else {
    s->SetCupAnchoredPosition(t->cupAnchoredPosition() + diff);
  }
}

void PushWaterStrategyBase::PareReceiveWater() {
  curWaterItem = nullptr;
  if (!BoardLevelServices()->LipstickIsInModelState()) m_cupItemCtrl->SetReceiveParShow(false, engine::Color::white());
}

// True means still filling. False with hasEmptyLayer true means the count has reached 0; false
// with hasEmptyLayer false means layers are still due but no empty one was found.
bool PushWaterStrategyBase::Receiving(bool& hasEmptyLayer) {
  hasEmptyLayer = true;
  CupItemCtrl* t = m_cupItemCtrl;
  if (t->cupItemData.operateWaterNum == 0) {
    if (curWaterItem) curWaterItem->SetColorID(colorId_);
    return false;
  }
  if (!curWaterItem || curWaterItem->IsFill()) {
    if (curWaterItem) curWaterItem->SetColorID(colorId_);
    WaterOpAccessor* ta = Accessor(t);
    curWaterItem = ta ? ta->GetTopEmptyWaterItem() : nullptr;
    if (!curWaterItem) {
      hasEmptyLayer = false;
      return false;
    }
    curWaterItem->SetColorID(colorId_);
    tempValue = 0.0f;
  }
  tempValue += engine::Time::DeltaTime() * CupCtrl::Instance().settings().waterOriFlowSp * CurRealSpRatio();
  const float fill = curWaterItem->FillValue();
  if (fill + tempValue >= 1.0f) {
    tempValue -= 1.0f - fill;
    curWaterItem->SetFillValue(1.0f);
    t->cupItemData.operateWaterNum -= 1;
  } else {
    curWaterItem->SetFillValue(fill + tempValue);
    tempValue = 0.0f;
  }
  t->SetReceiveWavePos();
  return true;
}

void PushWaterStrategyBase::ReceiveOver() { m_cupItemCtrl->SetTexColorIDShow(true, true); }

// ---- the ordinary pour ----

NormalPushStrategy::NormalPushStrategy(CupItemCtrl* owner) : PushWaterStrategyBase(owner, PushWaterType::NormalPush) {
  curWaterItem = nullptr;
  if (WaterOpAccessor* a = Accessor(owner)) colorId_ = a->GetPareOperateColorID(true);
}

int NormalPushStrategy::CurCanPushNum() {
  WaterOpAccessor* a = Accessor(m_cupItemCtrl);
  return a ? a->CurCanPushNum(true) : 0;
}

void NormalPushStrategy::ParePushWater() {
  CupItemCtrl* s = m_cupItemCtrl;
  auto& items = *CupCtrl::Instance().itemControl;
  s->toCupItemCtrl = items.CurSelectCupItem;
  // Link and directions are set before PareShared because it calls SetPushPivot, which goes by the
  // push direction. The selection is only read here, since PareShared reads it again and then
  // clears it.
  if (CupItemCtrl* t = s->toCupItemCtrl) {
    const int d = s->GetPushDir();
    s->cupItemData.curPushDir = static_cast<PushDir>(-d);
    t->cupItemData.curReceiveDir = static_cast<PushDir>(d);
  }
  PareShared();
}

void NormalPushStrategy::ParePushOver() {
  PushWaterStrategyBase::ParePushOver();
  auto& dir = m_cupItemCtrl->cupItemData.curPushDir;
  // The turn per unit has no sign, so the direction flips for the way back: a cup tilted to -30
  // with direction -1 needs +1 to return to 0.
  dir = static_cast<PushDir>(-static_cast<int>(dir));
}

bool NormalPushStrategy::Pushing() {
  CupItemCtrl* s = m_cupItemCtrl;
  if (s->cupItemData.operateWaterNum == 0) return false;
  if (!curWaterItem || curWaterItem->IsEmpty()) {
    WaterOpAccessor* a = Accessor(s);
    curWaterItem = a ? a->GetCanPushWaterItem(colorId_) : nullptr;
    if (!curWaterItem) return false;
    tempValue = 0.0f;
    layerStartAngle = s->GetCupLocalEulerAnglesZ();
    layerEndAngle = static_cast<float>(
        CupCtrl::Instance().cupSizeAdpatSystem->GetCurCupRot(s->cupItemData.waterNum, curWaterItem->index));
    // Degrees for one whole layer, with signs dropped because the cup may lean either way: from
    // -40 to 55 is 15, so draining 0.2 of the layer turns it 3 degrees.
    rotPerUnit = std::fabs(std::fabs(layerStartAngle) - std::fabs(layerEndAngle));
  }
  const float dir = static_cast<float>(s->cupItemData.curPushDir);
  s->CupAddlocalEulerAngles({0.0f, 0.0f, rotPerUnit * lastStepAmount * dir});
  tempValue += engine::Time::DeltaTime() * CupCtrl::Instance().settings().waterOriFlowSp * CurRealSpRatio();
  const float fill = curWaterItem->FillValue();
  // A layer drained exactly to zero is done as well; it must not stay counted.
  if (fill - tempValue <= 0.0f) {
    tempValue -= fill;
    lastStepAmount = fill;
    curWaterItem->SetFillValue(0.0f);
    s->cupItemData.operateWaterNum -= 1;
  } else {
    lastStepAmount = tempValue;
    auto* r = curWaterItem->rect();
    if (r) {
      // Goes from the layer's anchor up its tilted axis to the water surface. With fill 0.5,
      // height 100 and a 90 degree tilt, the point lies 50 to the left of the anchor.
      const engine::Vector2 p = r->anchoredPosition();
      const float h = r->sizeDelta().y;
      const float z = r->localEulerAngles().z * 3.14159265f / 180.0f;
      streamPos = {p.x - fill * h * std::sin(z), p.y + fill * h * std::cos(z)};
      s->SetPushWaterPar(true, streamPos, r->localEulerAngles());
    }
    curWaterItem->SetFillValue(fill - tempValue);
    tempValue = 0.0f;
  }
  return true;
}

void NormalPushStrategy::SetPushPivot() { m_cupItemCtrl->SetCupPivotByPushDir(); }

void NormalPushStrategy::CalSpByT(engine::Vector2 target, float time, float angle) {
  PushWaterStrategyBase::CalSpByT(target, time, angle);
  const float tilt = m_cupItemCtrl->GetCupLocalEulerAnglesZ();
  // Spreads the turn over the distance so that tilt and move end together: 45 degrees over 300
  // units is 0.15 per unit. The base call must come first, as it sets moveDistance.
  rotPerUnit = moveDistance > 0.0f ? std::fabs(angle - tilt) / moveDistance : 0.0f;
}

bool NormalPushStrategy::MoveCup(engine::Vector2 target, float speed) {
  if (PushWaterStrategyBase::MoveCup(target, speed)) return true;
  const float dir = static_cast<float>(m_cupItemCtrl->cupItemData.curPushDir);
  m_cupItemCtrl->CupAddlocalEulerAngles({0.0f, 0.0f, rotPerUnit * lastStepAmount * dir});
  return false;
}

// ---- the tap booster's pour ----

std::unique_ptr<TapPushStrategy> TapPushStrategy::CreateTapStrategy(const PushWaterStrategyBase& from) {
  auto tap = std::make_unique<TapPushStrategy>(from.m_cupItemCtrl);
  tap->SetParePushColorID(from.ParePushColorID());
  return tap;
}

int TapPushStrategy::CurCanPushNum() {
  WaterOpAccessor* a = Accessor(m_cupItemCtrl);
  return a ? a->CurCanPushNum(false) : 0;
}

void TapPushStrategy::ParePushWater() {
  // PareShared comes first because it fixes operateWaterNum and its CalSpByT clears rotPerUnit.
  // The tap then uses rotPerUnit as vertical slide per layer: 3 layers of height 40 slide by -120
  // in all.
  PareShared();
  const int n = m_cupItemCtrl->cupItemData.operateWaterNum;
  const float h = CupCtrl::Instance().cupSizeAdpatSystem->CurPerWaterH();
  tapMoveOffset = {0.0f, -static_cast<float>(n) * h};
  tempValue = static_cast<float>(n);
  tapStartNum = n;
  rotPerUnit = -h;
}

void TapPushStrategy::ParePushOver() { PushWaterStrategyBase::ParePushOver(); }

bool TapPushStrategy::Pushing() {
  CupItemCtrl* s = m_cupItemCtrl;
  if (s->cupItemData.operateWaterNum == 0) return false;
  tempValue = std::max(
      tempValue - engine::Time::DeltaTime() * CupCtrl::Instance().settings().waterOriFlowSp * CurRealSpRatio(), 0.0f);
  // Rounding up keeps a partly drained layer in the count, so 2.3 left counts as 3. The slide is
  // the total since the start: with 3 layers of height 40 it is then -28.
  s->cupItemData.operateWaterNum = static_cast<int>(std::ceil(tempValue));
  s->MoveWaters({0.0f, rotPerUnit * (static_cast<float>(tapStartNum) - tempValue)});
  return true;
}

void TapPushStrategy::PushOver() {
  CupItemCtrl* s = m_cupItemCtrl;
  s->waterItemCtrl->ResetWatersPos(tapStartNum);
  s->SetTapState(false, false);
  s->SwitchToNormalStrategy();
  BoardScreenServices()->TapUseOver();
  // Tap pouring only slides the water items and leaves their fill unchanged, so SyncData brings
  // the layers up to date with the list passed to the callback.
  CupCtrl::Instance().levelDataRecoder->SyncCupData(
      s->cupItemData, false, [s](const std::vector<int>& c) { s->waterItemCtrl->SyncData(c); });
  PushWaterStrategyBase::PushOver();
}

void TapPushStrategy::SetPushPivot() { m_cupItemCtrl->SetCupPivot({0.5f, 0.0f}); }
void TapPushStrategy::CalSpByT(engine::Vector2 target, float time, float angle) {
  PushWaterStrategyBase::CalSpByT(target, time, angle);
}
bool TapPushStrategy::MoveCup(engine::Vector2 target, float speed) { return PushWaterStrategyBase::MoveCup(target, speed); }

}  // namespace Tolvane
