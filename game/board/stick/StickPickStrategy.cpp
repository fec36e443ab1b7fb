/*
 * Answers whether the top run of a stick may move onto another stick, and carries out the
 * bookkeeping of that move. The checks gather room, emptiness and colour from the target and leave
 * the decision to StickPickRule. ParePushWater links giver and target, fixes the amount, records
 * the step and clears the shared CurSelectStickItem, so it has to run while the target is still
 * selected. Lift and put-back differ only in the direction and in the speed and time settings
 * taken from CupStickControl.
 */
#include "game/board/stick/StickPickStrategy.h"

#include <algorithm>

#include "game/board/control/CupCtrl.h"
#include "game/board/core/StickPickRule.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/board/services/BoardUiServices.h"
#include "game/board/stick/CupStickControl.h"
#include "game/board/stick/StickItemControl.h"
#include "game/board/stick/StickItemCtrl.h"
#include "game/foundation/config/LangConfigHelper.h"

namespace Tolvane {

StickPickStrategy::StickPickStrategy(StickItemCtrl* stick) : m_cupItemCtrl(stick) {
  ParePushColorID = stick ? stick->GetPareOperateColorID_Top() : 0;
}

int StickPickStrategy::GetParePushColorID() { return m_cupItemCtrl ? m_cupItemCtrl->GetPareOperateColorID_Top() : 0; }

// Colour 0 stands for "read it again": the id then comes from the stick's present top run. Any
// other value is stored as given.
void StickPickStrategy::RefreshParePushColorID(int colorId) {
  ParePushColorID = colorId != 0 ? colorId : GetParePushColorID();
}

int StickPickStrategy::CurCanPushNum() const { return m_cupItemCtrl ? m_cupItemCtrl->CurCanPushNum_Top() : 0; }

// Needs toCupItemCtrl to be set already; without a target the room passed to MoveAmount is 0.
void StickPickStrategy::CalCanPushWaterNum() {
  if (!m_cupItemCtrl) return;
  const int room = m_cupItemCtrl->toCupItemCtrl ? m_cupItemCtrl->toCupItemCtrl->CurCanReceiveNum() : 0;
  m_cupItemCtrl->cupItemData.operateWaterNum = StickPickRule::MoveAmount(CurCanPushNum(), room);
}

namespace {
// A null target leaves the default StickPickTarget and is reported to Check by the flag. The
// target's colour is its stored ParePushColorID, not a fresh read of its top piece.
StickPickVerdict Verdict(StickItemCtrl* target, int colorId) {
  StickPickTarget t;
  if (target) {
    t.room = target->CurCanReceiveNum();
    t.empty = target->IsEmptyCup();
    t.colorId = target->pushWaterStrategy ? target->pushWaterStrategy->ParePushColorID : 0;
  }
  return StickPickRule::Check(target != nullptr, t, colorId);
}
}  // namespace

bool StickPickStrategy::AllowsMoveTo(StickItemCtrl* target) const { return Verdict(target, ParePushColorID).allowed; }

bool StickPickStrategy::CheckIsCanPushTo(StickItemCtrl* target) {
  const StickPickVerdict v = Verdict(target, ParePushColorID);
  if (!v.allowed && v.tip != StickPickTip::None && CupCtrl::Switches().stickModelOpenTip) {
    auto& lang = LangConfigHelper::Instance();
    BoardUiServices()->ShowTips(v.tip == StickPickTip::FillTip ? lang.StickModel_FillTip() : lang.StickModel_DiffTip(), false);
  }
  return v.allowed;
}

void StickPickStrategy::CupUp() {
  if (!m_cupItemCtrl) return;
  m_cupItemCtrl->PreOperateBallUp(true);
  auto& s = CupStickControl::Instance();
  m_cupItemCtrl->StartBallsMove(s.FoodupSpParam, s.FoodUpTimeLimt);
}

void StickPickStrategy::CupDown() {
  if (!m_cupItemCtrl) return;
  m_cupItemCtrl->PreOperateBallDown(true);
  auto& s = CupStickControl::Instance();
  m_cupItemCtrl->StartBallsMove(s.FoodDownSpParam, s.FoodDownTimeLimt);
}

void StickPickStrategy::PareReceiveWater() {
  if (m_cupItemCtrl) m_cupItemCtrl->CheckCupIsCom(false);
}

void StickPickStrategy::ParePushWater() {
  auto* source = m_cupItemCtrl;
  if (!source) return;
  auto& board = *CupStickControl::Instance().itemControl;
  // Read before the selection is cleared further down; this is the only place the target comes
  // from.
  StickItemCtrl* target = board.CurSelectStickItem;
  source->toCupItemCtrl = target;
  // One entry per giver, since the receiver stays in its receive state until this list is empty.
  if (target && std::find(target->pushCupItemCtrl.begin(), target->pushCupItemCtrl.end(), source) ==
                    target->pushCupItemCtrl.end())
    target->pushCupItemCtrl.push_back(source);
  // The link above supplies the room, and the step recorded below needs the resulting amount.
  CalCanPushWaterNum();
  source->AddSortingOrder();
  if (target) target->AddSortingOrder();
  if (target && !BoardScreenServices()->GuideIsAniming())
    BoardLevelServices()->RecodeCupStep(source->index(), target->index(), source->cupItemData.operateWaterNum,
                                        ParePushColorID, static_cast<int>(pushWaterType), 0);
  board.CurSelectStickItem = nullptr;
  // The target takes over the moving colour now, so later checks against it compare with the
  // incoming pieces.
  if (target && target->pushWaterStrategy) target->pushWaterStrategy->ParePushColorID = ParePushColorID;
  source->GetOperateBall(true);
  BoardLevelServices()->StepOperate(-1);
}

}  // namespace Tolvane
