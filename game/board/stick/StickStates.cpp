/*
 * Runs the click and move cycle of a stick. A giver goes from idle through up and wait-push to
 * prepare-push and back to idle; a receiver goes from idle or down through wait-receive and
 * receive to idle. The two meet through the shared CurSelectStickItem: the lifted stick puts
 * itself there, a clicked target replaces it, and the giver's next update sees another stick and
 * starts the move. Clearing the selection instead sends the lifted stick down. Each OnEnter sets
 * the click handler for its state, and isRestartResetCup is tested first in the updates that wait
 * for something.
 */
#include "game/board/stick/StickStates.h"

#include <cstdint>
#include <memory>

#include "framework/CLog.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/board/stick/CupStickControl.h"
#include "game/board/stick/StickItemControl.h"
#include "game/board/stick/StickItemCtrl.h"
#include "game/board/stick/StickPickStrategy.h"

namespace Tolvane {
namespace {

StickItemControl& Board() { return *CupStickControl::Instance().itemControl; }
StickItemCtrl*& Selected() { return Board().CurSelectStickItem; }
std::string Idx(const StickItemCtrl* s) { return std::to_string(s->index()); }
// Asks through CheckIsCanPushTo, so a refusal can show a tip to the player. A missing giver or
// strategy counts as a refusal.
bool Allows(StickItemCtrl* from, StickItemCtrl* to) {
  return from && from->pushWaterStrategy && from->pushWaterStrategy->CheckIsCanPushTo(to);
}
bool LevelLoaded() { return BoardLevelServices()->LevelLoadCom(); }


}  // namespace

void StickStateCtrl::CreateAndStart(StickItemCtrl* stick) {
  GameFramework::Fsm<StickStateCtrl>::StateList states;
  states.push_back(std::make_unique<CupIdelState_P>(stick));
  states.push_back(std::make_unique<CupUpState_P>(stick));
  states.push_back(std::make_unique<CupWaitPushState_P>(stick));
  states.push_back(std::make_unique<CupDownState_P>(stick));
  states.push_back(std::make_unique<CupReceiveWaterState_P>(stick));
  states.push_back(std::make_unique<CupParePushWaterState_P>(stick));
  states.push_back(std::make_unique<CupWaitReceiState_P>(stick));
  // The mask keeps the low 31 bits of the view's address: 0x80000010 gives 16. With a counter of 3
  // the name is "CupItem_16_3"; the counter keeps names apart when a view is used again.
  const auto hash = static_cast<long long>(reinterpret_cast<std::uintptr_t>(stick->m_cupItem) & 0x7fffffff);
  Regist("CupItem_" + std::to_string(hash) + "_" + std::to_string(CupCtrl::Instance().tempNameIndex++),
         std::move(states));
  StartState<CupIdelState_P>();
}

// Yields None when there is no current state or it is not a stick state.
CupState StickStateCtrl::curCupState() {
  auto* s = dynamic_cast<CupStateBase_P*>(GetCurState());
  return s ? s->cupState : CupState::None;
}

void CupStateBase_P::ChangeStateTo(CupState next) {
  if (!cupStateOwner) return;
  switch (next) {
    case CupState::CupDown: ChangeState<CupDownState_P>(cupStateOwner); break;
    case CupState::CupUp: ChangeState<CupUpState_P>(cupStateOwner); break;
    case CupState::CupIdel: ChangeState<CupIdelState_P>(cupStateOwner); break;
    case CupState::WaitPush: ChangeState<CupWaitPushState_P>(cupStateOwner); break;
    case CupState::ParePushWater: ChangeState<CupParePushWaterState_P>(cupStateOwner); break;
    case CupState::WaitReceive: ChangeState<CupWaitReceiState_P>(cupStateOwner); break;
    case CupState::ReceiveWater: ChangeState<CupReceiveWaterState_P>(cupStateOwner); break;
    default: break;  // the stick machine has no pour states
  }
}

void CupStateBase_P::Log(const std::string& text) const {
  GameFramework::CLog::LogByColor(GameFramework::LogTAG::GameModel, "00FF00", text);
}

// Can be called on every update: with no arrived pieces it returns before starting a move. The
// drop uses the move speed but the time limit of the put-back.
void CupStateBase_P::DropArrived() {
  if (cupItemCtrl->curOperaBalls.Count() == 0) return;
  cupItemCtrl->GetBallDown();
  auto& s = CupStickControl::Instance();
  cupItemCtrl->StartBallsMove(s.FoodMoveSpParam, s.FoodDownTimeLimt);
}

// ---------------------------------------------------------------- idle

void CupIdelState_P::OnEnter(Fsm* fsm) {
  CupStateBase_P::OnEnter(fsm);
  Log("试管" + Idx(cupItemCtrl) + "进入空闲状态");
  cupItemCtrl->isResetCup = false;
  cupItemCtrl->RemainCupBallDown();
  // The top run may have changed through a move, so the stored colour is read again from the
  // stick.
  if (cupItemCtrl->pushWaterStrategy) cupItemCtrl->pushWaterStrategy->RefreshParePushColorID(0);
  cupItemCtrl->CheckCupIsCom(!BoardScreenServices()->GuideIsAniming());
  // Entering idle is what ends a restart request; the other states only react to the flag by
  // coming here.
  cupItemCtrl->isRestartResetCup = false;
  // Replaces the handler of the state just left, which would otherwise still act on clicks.
  cupItemCtrl->OnClick() = [this] { OnIdleClick(); };
  if (CupCtrl::HasInstance()) CupCtrl::Instance().levelComCheck->OnTubeBecameIdle();
}

void CupIdelState_P::OnUpdate(Fsm*, float, float) {
  if (!LevelLoaded()) return;
  Hint();
  PutFlags();
}

void CupIdelState_P::OnLeave(Fsm*, bool) {
  flagShown = false;
  cupItemCtrl->ShowFlag(false, flagCanReceive);
}

// With nothing selected a non-empty stick lifts itself. With stick A lifted, a click on B either
// makes B the selection and sends it to wait-receive, after which A's update starts the push, or,
// on a refusal, clears the selection so that A goes down. Completed sticks ignore clicks.
void CupIdelState_P::OnIdleClick() {
  if (cupItemCtrl->cupItemData.isFillCom) return;
  StickItemCtrl* selected = Selected();
  if (!selected) {
    if (!cupItemCtrl->IsEmptyCup()) ChangeStateTo(CupState::CupUp);
    return;
  }
  if (selected == cupItemCtrl) return;
  if (!Allows(selected, cupItemCtrl)) {
    Selected() = nullptr;
    return;
  }
  Selected() = cupItemCtrl;
  ChangeStateTo(CupState::WaitReceive);
}

// Plays a hint or guide step through the normal click path: the stick marked as giver lifts
// itself, then the marked receiver accepts it. The first test lets the second half run although
// the giver is no longer idle.
void CupIdelState_P::Hint() {
  auto& screens = BoardScreenServices().Get();
  StickItemCtrl* selected = Selected();
  if (!(Board().CheckAllCupIsIdel() || (selected && selected->isOpenTipStep_push))) return;
  if (!(screens.TipIsStartUse() || screens.GuideIsAniming())) return;
  if (cupItemCtrl->isOpenTipStep_push) {
    // Without a selection OnIdleClick takes its lifting branch.
    Selected() = nullptr;
    OnIdleClick();
    return;
  }
  if (cupItemCtrl->isOpenTipStep_recei && selected) {
    selected->isOpenTipStep_push = false;
    cupItemCtrl->isOpenTipStep_recei = false;
    // Read before the click, so the tip is closed according to its state when the step began.
    const bool inUse = screens.TipIsStartUse();
    OnIdleClick();
    if (inUse) screens.TipUseOver();
  }
}

void CupIdelState_P::PutFlags() {
  if (!BoardScreenServices()->IsShowPutTip()) return;
  StickItemCtrl* selected = Selected();
  bool show = false;
  bool can = false;
  // The lifted stick shows no flag on itself. For the others, show needs the running moves to be
  // over, and can also needs the selected stick to be up and its rule to accept this one.
  if (selected && selected != cupItemCtrl) {
    show = Board().CheckWaterOperateIsOver();
    can = show && selected->CurCupIsUpState() && selected->pushWaterStrategy &&
          selected->pushWaterStrategy->AllowsMoveTo(cupItemCtrl);
  }
  flagShown = show;
  flagCanReceive = can;
  cupItemCtrl->ShowFlag(show, can);
}

// ---------------------------------------------------------------- up

void CupUpState_P::OnEnter(Fsm* fsm) {
  CupStateBase_P::OnEnter(fsm);
  Log("试管" + Idx(cupItemCtrl) + "进入拿起状态");
  // No clicks on this stick while it rises; wait-push installs the next handler.
  cupItemCtrl->OnClick() = nullptr;
  Selected() = cupItemCtrl;
  if (cupItemCtrl->pushWaterStrategy) cupItemCtrl->pushWaterStrategy->CupUp();
}

void CupUpState_P::OnUpdate(Fsm*, float, float) {
  if (cupItemCtrl->isRestartResetCup) {
    ChangeStateTo(CupState::CupIdel);
    return;
  }
  StickItemCtrl* selected = Selected();
  // A target clicked during the lift is served at once, without waiting for the pieces to finish
  // rising. A null selection or a refusal sends the stick down.
  if (selected != cupItemCtrl) {
    if (selected && Allows(cupItemCtrl, selected)) {
      ChangeStateTo(CupState::ParePushWater);
      return;
    }
    Selected() = nullptr;
    ChangeStateTo(CupState::CupDown);
    return;
  }
  if (cupItemCtrl->ballsMoveCom()) ChangeStateTo(CupState::WaitPush);
}

// Runs for every way out, so a lift cut short by a target click also drops its move data.
void CupUpState_P::OnLeave(Fsm*, bool) { cupItemCtrl->ClearBllsMoveDatas(); }

// ---------------------------------------------------------------- wait-push

void CupWaitPushState_P::OnEnter(Fsm* fsm) {
  CupStateBase_P::OnEnter(fsm);
  Log("试管" + Idx(cupItemCtrl) + "进入等待倒水状态");
  // A second click on the lifted stick puts it back. The selection is released when the down state
  // is entered.
  cupItemCtrl->OnClick() = [this] { ChangeStateTo(CupState::CupDown); };
}

void CupWaitPushState_P::OnUpdate(Fsm*, float, float) {
  if (cupItemCtrl->isRestartResetCup) {
    ChangeStateTo(CupState::CupIdel);
    return;
  }
  if (cupItemCtrl->isResetCup) {
    // A reset puts the pieces back directly instead of playing the put-back; entering idle then
    // clears isResetCup.
    cupItemCtrl->ForceResetCupBalls(true);
    ChangeStateTo(CupState::CupIdel);
    return;
  }
  StickItemCtrl* selected = Selected();
  if (selected == cupItemCtrl) return;
  if (selected && Allows(cupItemCtrl, selected)) {
    ChangeStateTo(CupState::ParePushWater);
    return;
  }
  // The selection is left alone here, because another stick may have just lifted itself and own
  // it.
  ChangeStateTo(CupState::CupDown);
}

// ---------------------------------------------------------------- down

void CupDownState_P::OnEnter(Fsm* fsm) {
  CupStateBase_P::OnEnter(fsm);
  Log("试管" + Idx(cupItemCtrl) + "进入放下状态");
  cupItemCtrl->OnClick() = [this] { OnDownClick(); };
  if (cupItemCtrl->pushWaterStrategy) cupItemCtrl->pushWaterStrategy->CupDown();
  // Releases the selection only if it is still this stick's; a newly selected stick keeps it.
  if (Selected() == cupItemCtrl) Selected() = nullptr;
}

void CupDownState_P::OnUpdate(Fsm*, float, float) {
  if (cupItemCtrl->isRestartResetCup) {
    ChangeStateTo(CupState::CupIdel);
    return;
  }
  if (!cupItemCtrl->ballsMoveCom()) return;
  if (Selected() == cupItemCtrl) Selected() = nullptr;
  ChangeStateTo(CupState::CupIdel);
}

void CupDownState_P::OnLeave(Fsm*, bool) { cupItemCtrl->ClearBllsMoveDatas(); }

// Lets a stick be used again before it has landed. Unlike in idle, a refusal does not clear the
// selection: this stick takes it and lifts, and the earlier one goes down once it sees that. The
// same happens if the selected stick is itself receiving.
void CupDownState_P::OnDownClick() {
  if (cupItemCtrl->cupItemData.isFillCom) return;
  StickItemCtrl* selected = Selected();
  if (!selected) {
    if (!cupItemCtrl->IsEmptyCup()) ChangeStateTo(CupState::CupUp);
    return;
  }
  if (selected == cupItemCtrl) return;
  const bool allowed = Allows(selected, cupItemCtrl);
  const bool receiving = selected->CurCupIsReceivingState();
  Selected() = cupItemCtrl;
  if (allowed && !receiving) ChangeStateTo(CupState::WaitReceive);
  else ChangeStateTo(CupState::CupUp);
}

// ---------------------------------------------------------------- prepare-push

void CupParePushWaterState_P::OnEnter(Fsm* fsm) {
  CupStateBase_P::OnEnter(fsm);
  Log("试管" + Idx(cupItemCtrl) + "进入准备倒水状态");
  cupItemCtrl->OnClick() = nullptr;
  // Kept for the log line, as ParePushWater clears the selection.
  StickItemCtrl* target = Selected();
  if (cupItemCtrl->pushWaterStrategy) cupItemCtrl->pushWaterStrategy->ParePushWater();
  Log("管子" + Idx(cupItemCtrl) + "向管子" + (target ? Idx(target) : std::string("-1")) + "开始倒水");
}

// The pieces are handed over on the first update, so the state lasts a single update. On a restart
// they are not handed over.
void CupParePushWaterState_P::OnUpdate(Fsm*, float, float) {
  if (!cupItemCtrl->isRestartResetCup) cupItemCtrl->OperaBallsToCup();
  ChangeStateTo(CupState::CupIdel);
}

// Takes back the raised drawing order that ParePushWater gave the giver.
void CupParePushWaterState_P::OnLeave(Fsm*, bool) { cupItemCtrl->ResetSortingOrder(); }

// ---------------------------------------------------------------- wait-receive

namespace {
// Accepts a click only while some stick is selected, so a receiving stick can become the target of
// a further giver but cannot lift itself.
void SelectIfAny(StickItemCtrl* self) {
  if (Selected()) Selected() = self;
}
}  // namespace

void CupWaitReceiState_P::OnEnter(Fsm* fsm) {
  CupStateBase_P::OnEnter(fsm);
  Log("试管" + Idx(cupItemCtrl) + "进入等待收水状态(倒水管子未开始倒水时)");
  auto* self = cupItemCtrl;
  cupItemCtrl->OnClick() = [self] { SelectIfAny(self); };
  if (cupItemCtrl->pushWaterStrategy) cupItemCtrl->pushWaterStrategy->PareReceiveWater();
}

void CupWaitReceiState_P::OnUpdate(Fsm*, float, float) {
  if (cupItemCtrl->isRestartResetCup) {
    ChangeStateTo(CupState::CupIdel);
    return;
  }
  // Arrived pieces in curOperaBalls are the signal that the giver has handed them over.
  if (cupItemCtrl->curOperaBalls.Count() > 0) ChangeStateTo(CupState::ReceiveWater);
}

// ---------------------------------------------------------------- receive

void CupReceiveWaterState_P::OnEnter(Fsm* fsm) {
  CupStateBase_P::OnEnter(fsm);
  const int colour = cupItemCtrl->pushWaterStrategy ? cupItemCtrl->pushWaterStrategy->ParePushColorID : 0;
  Log("试管" + Idx(cupItemCtrl) + "进入收水状态:" + std::to_string(colour));
  auto* self = cupItemCtrl;
  cupItemCtrl->OnClick() = [self] { SelectIfAny(self); };
  DropArrived();
}

void CupReceiveWaterState_P::OnUpdate(Fsm*, float, float) {
  if (cupItemCtrl->isRestartResetCup) {
    ChangeStateTo(CupState::CupIdel);
    return;
  }
  // All three must hold. With two givers, the first one's pieces may have landed while the second
  // is still listed in pushCupItemCtrl, and the stick has to stay here for those.
  if (cupItemCtrl->ballsMoveCom() && cupItemCtrl->pushCupItemCtrl.empty() && cupItemCtrl->curOperaBalls.Count() == 0) {
    ChangeStateTo(CupState::CupIdel);
    return;
  }
  DropArrived();
}

void CupReceiveWaterState_P::OnLeave(Fsm*, bool) {
  if (Selected() == cupItemCtrl) Selected() = nullptr;
  // Threads what is still waiting before the completion check looks at the stick.
  DropArrived();
  cupItemCtrl->CheckCupIsCom(!BoardScreenServices()->GuideIsAniming());
  cupItemCtrl->ResetSortingOrder();
}

}  // namespace Tolvane
