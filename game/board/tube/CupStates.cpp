/*
 * Drives a tube through lifting, pouring, receiving and returning, one state per step. Two tubes
 * meet through CurSelectCupItem: a lifted source selects itself, a click on a target replaces it,
 * and the source, seeing another tube selected in its next update, starts to pour if its strategy
 * agrees. The source then runs ParePushWater, PushWater and PushOver back to idle, while the
 * target goes from WaitReceive to ReceiveWater once the source has raised its startReceiveSwift.
 * Movement and water are left to pushWaterStrategy; the states decide when to call it and where to
 * go next.
 */
#include "game/board/tube/CupStates.h"

#include <string>

#include "engine/core/Color.h"
#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/CupItemControl.h"
#include "game/board/pour/PushWaterStrategyBase.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/board/tube/CupItemCtrl.h"
#include "game/board/views/BoardSound.h"
#include "game/board/views/CupItem.h"
#include "game/board/water/WaterItemCtrl.h"
#include "game/foundation/config/ConfigHelper.h"

namespace Tolvane {
namespace {

CupItemControl& Items() { return *CupCtrl::Instance().itemControl; }
IBoardScreenServices& Screens() { return BoardScreenServices().Get(); }

void Green(const std::string& text) {
  GameFramework::CLog::LogByColor(GameFramework::LogTAG::GameModel, "00FF00", text);
}

std::string Idx(const CupItemCtrl* c) { return std::to_string(c->cupItemData.index); }
const char* BoolText(bool b) { return b ? "True" : "False"; }
const char* DirName(PushDir d) {
  switch (d) {
    case PushDir::Left: return "Left";
    case PushDir::Right: return "Right";
    default: return "None";
  }
}

}  // namespace

void CupStateBase::ChangeStateTo(CupState state) {
  // Each state compares with its own number, so asking for the state it already is does nothing
  // and OnEnter is not run again. None has no class and ends in the default.
  if (!cupStateOwner || state == cupState) return;
  switch (state) {
    case CupState::CupDown: ChangeState<CupDownState>(cupStateOwner); break;
    case CupState::CupUp: ChangeState<CupUpState>(cupStateOwner); break;
    case CupState::CupIdel: ChangeState<CupIdelState>(cupStateOwner); break;
    case CupState::WaitPush: ChangeState<CupWaitPushState>(cupStateOwner); break;
    case CupState::ParePushWater: ChangeState<CupParePushWaterState>(cupStateOwner); break;
    case CupState::PushWater: ChangeState<CupPushWaterState>(cupStateOwner); break;
    case CupState::PushOver: ChangeState<CupPushOverState>(cupStateOwner); break;
    case CupState::WaitReceive: ChangeState<CupWaitReceiState>(cupStateOwner); break;
    case CupState::ReceiveWater: ChangeState<CupReceiveWaterState>(cupStateOwner); break;
    default: break;
  }
}

bool CupStateBase::Prologue(bool checkSound) {
  if (!cupItemCtrl->isCanUpdate()) return false;
  if (checkSound) cupItemCtrl->CheckAudioIsStop();
  return true;
}

void CupStateBase::TapHighlightRefresh() {
  if (!Screens().TapIsUsing() || Screens().TapHaveOpera()) cupItemCtrl->SetTapState(false, false);
}

void CupStateBase::Sync() {
  CupItemCtrl* c = cupItemCtrl;
  CupCtrl::Instance().levelDataRecoder->SyncCupData(
      c->cupItemData, false, [c](const std::vector<int>& colours) { c->waterItemCtrl->SyncData(colours); });
}

// ---- idle ----

void CupIdelState::OnEnter(Fsm* fsm) {
  CupStateBase::OnEnter(fsm);
  CupItemCtrl* c = cupItemCtrl;
  c->SetTexColorIDShow(true, false);
  Green("试管" + Idx(c) + "进入空闲状态");
  c->isResetCup = false;
  c->SetReceiveParShow(false, engine::Color::white());
  if (BoardLevelServices()->CurModel() != LevelModelType::EndlessTimeLevel) Sync();
  // The completion check may replace or destroy this machine or move it to another state. The
  // copied pointer keeps the holder alive through the call, and the test below stops a state that
  // is no longer current from putting its handlers on the tube.
  auto holder = c->cupStateCtrl;
  c->CheckCupIsCom(BoardLevelServices()->LevelLoadCom() && !Screens().GuideIsAniming());
  if (!holder || c->cupStateCtrl != holder || !holder->HasMachine() || holder->curCupState() != CupState::CupIdel)
    return;
  c->OnClick = [this] { OnCupClick(); };
  c->OnClickDown = [this] { OnCupClickDown(); };
  c->OnClickUp = [this] { OnCupClickUp(); };
  if (c->waterItemCtrl->waterOpAccessor) c->waterItemCtrl->waterOpAccessor->GetPareOperateColorID(true);
  c->SetInitPos(c->initPos(), true);
  Screens().CheckCurLevelIsHaveWay();
  CupCtrl::Instance().levelComCheck->OnTubeBecameIdle();
}

void CupIdelState::OnUpdate(Fsm* fsm, float dt, float realDt) {
  if (!Prologue(true)) return;
  if (cupItemCtrl->cupItemData.operateWaterNum > 0) {
    ChangeStateTo(CupState::WaitReceive);
    return;
  }
  TapHighlightRefresh();
  HintAutoPlay();
  // The hint may have clicked and changed the state. cupState keeps its number after leaving, so
  // the comparison with the machine's current state is what shows this.
  if (cupState != CupState::CupIdel || fsm->CurrentState() != this) return;
  PourHintFlag();
}

void CupIdelState::OnLeave(Fsm* fsm, bool isShutdown) {
  cupItemCtrl->ShowFlag(false, canReceiveFlag);
  // OnClickUp stays set: with drag pouring the press itself lifts the tube and leaves idle, and
  // the release must still reach OnCupClickUp.
  cupItemCtrl->OnClickDown = nullptr;
}

// The first click lifts, the second chooses the target. With nothing selected, a tube that is
// empty or still has sources stays down. With tube 2 lifted, a click on tube 5 records 2 as a
// source of 5, selects 5 and makes it wait; tube 2 starts the pour itself in its next update.
void CupIdelState::OnCupClick() {
  CupItemCtrl* c = cupItemCtrl;
  auto& items = Items();
  items.CurEnterCupItem = nullptr;
  GameFramework::CLog::Log(std::string("ClickCupItem:") + BoolText(c->cupItemData.isFillCom));
  if (c->cupItemData.isFillCom) return;
  GameFramework::MsgDispatcher::SendMessage("ClickCupItem", {c->cupItemData.index});  // the tutorial's tube step is done
  CupItemCtrl* sel = items.CurSelectCupItem;
  if (!sel) {
    if (!c->IsEmptyCup() && c->pushCupItemCtrl.empty()) ChangeStateTo(CupState::CupUp);
    return;
  }
  if (sel == c || !sel->pushCupItemCtrl.empty() || !sel->pushWaterStrategy) return;
  if (!sel->pushWaterStrategy->CheckIsCanPushTo(c, tapSwitchFlag, true)) {
    c->PlayCannotReceiAnim();
    // The lifted tube finds no selection in its next update and goes down.
    items.CurSelectCupItem = nullptr;
    return;
  }
  // A demo pour of the guide pop-ups is no move of the level.
  if (!Screens().TipIsStartUse() && !c->isGuidItemFlg) BoardLevelServices()->AddStepNoItem();
  c->AddPushCupItem(sel);
  items.CurSelectCupItem = c;
  ChangeStateTo(CupState::WaitReceive);
}

void CupIdelState::OnCupClickDown() {
  if (!CupCtrl::Switches().isOpenDragPush) return;
  OnCupClick();
  Items().isCheckDrag = true;
}

// A press on tube 2 lifts and selects it; a release with tube 5 in CurEnterCupItem runs the click
// of tube 5, which makes 5 the target. With no tube entered, the same tube, or one that is away
// from its place, the release does nothing more.
void CupIdelState::OnCupClickUp() {
  auto& items = Items();
  if (!CupCtrl::Switches().isOpenDragPush || !items.isCheckDrag) return;
  items.isCheckDrag = false;
  if (CupCtrl::Instance().levelDataRecoder->levelCom()) return;
  CupItemCtrl* enter = items.CurEnterCupItem;
  if (items.CurSelectCupItem != cupItemCtrl || !enter || enter->index() == cupItemCtrl->index()) return;
  if (!enter->cupStateCtrl || !enter->cupStateCtrl->CurCupIsInitPos()) return;
  GameFramework::CLog::Log("松开：" + Idx(enter));
  // The handler is copied before the call, since the click can change the state of that tube, and
  // the new state replaces OnClick while the old one is still running.
  if (auto click = enter->OnClick) click();
}

// Plays the marked pour without a click, in two steps: the tube marked push lifts itself, then the
// tube marked recei makes itself the target. After the lift the tubes are no longer all idle, so
// the push mark on the selected tube is what keeps the hint going.
void CupIdelState::HintAutoPlay() {
  auto& items = Items();
  CupItemCtrl* sel = items.CurSelectCupItem;
  const bool ready = items.CheckAllCupIsIdel() || (sel && sel->isOpenTipStep_push);
  if (!ready || !(Screens().TipIsStartUse() || Screens().GuideIsAniming())) return;
  CupItemCtrl* c = cupItemCtrl;
  if (c->isOpenTipStep_push) {
    items.CurSelectCupItem = nullptr;
    OnCupClick();
  } else if (c->isOpenTipStep_recei && sel) {
    // Cleared before the click, so that the source does not lift itself again when it comes back
    // to idle.
    sel->isOpenTipStep_push = false;
    OnCupClick();
    c->isOpenTipStep_recei = false;
    Screens().TipUseOver();
  }
}

void CupIdelState::PourHintFlag() {
  if (!Screens().IsShowPutTip()) return;
  auto& items = Items();
  CupItemCtrl* sel = items.CurSelectCupItem;
  if (sel && sel != cupItemCtrl) {
    allPourOver = items.CheckWaterOperateIsOver();
    // The last argument is false here, where only an answer for the flag is wanted, and true in
    // the two calls that lead to a pour.
    canReceiveFlag = allPourOver && sel->cupStateCtrl && sel->cupStateCtrl->CurCupIsUpState() &&
                     sel->pushWaterStrategy && sel->pushWaterStrategy->CheckIsCanPushTo(cupItemCtrl, tapSwitchFlag, false);
  } else {
    allPourOver = false;
    canReceiveFlag = false;
  }
  cupItemCtrl->ShowFlag(allPourOver, canReceiveFlag);
}

// ---- lifting ----

void CupUpState::OnEnter(Fsm* fsm) {
  CupStateBase::OnEnter(fsm);
  CupItemCtrl* c = cupItemCtrl;
  Green("试管" + Idx(c) + "进入拿起状态");
  Sync();
  c->OnClick = nullptr;
  BoardSound::Play(BoardSound::CupUp);
  c->AddSortingOrder(-1);
  Items().CurSelectCupItem = c;
  // While a hint is in use the lift takes no time: the state passes on to WaitPush from inside its
  // own OnEnter.
  if (Screens().TipIsStartUse()) {
    CupCtrl::Instance().itemControl->curCupUpH = 0.0f;
    OnCupUpOver();
  } else {
    c->CupUp([this] { OnCupUpOver(); });
  }
}

void CupUpState::OnUpdate(Fsm* fsm, float dt, float realDt) {
  if (!Prologue(true)) return;
  TapHighlightRefresh();
}

void CupUpState::OnLeave(Fsm* fsm, bool isShutdown) {
  // The state can be left with the lift still running, and the tween must not go on moving a tube
  // that another state now places.
  if (cupItemCtrl->m_cupItem) cupItemCtrl->m_cupItem->KillMoveTween();
}

void CupUpState::OnCupUpOver() {
  cupItemCtrl->SetCupAnchoredPosition(cupItemCtrl->CurUpPos());
  ChangeStateTo(CupState::WaitPush);
}

// ---- waiting to pour ----

void CupWaitPushState::OnEnter(Fsm* fsm) {
  CupStateBase::OnEnter(fsm);
  Green("试管" + Idx(cupItemCtrl) + "进入等待倒水状态");
  Sync();
  cupItemCtrl->OnClick = [this] {
    // While the release of a drag is awaited, a click must not put the tube down that the press
    // has just lifted.
    if (!Items().isCheckDrag) ChangeStateTo(CupState::CupDown);
  };
}

void CupWaitPushState::OnUpdate(Fsm* fsm, float dt, float realDt) {
  if (!Prologue(true)) return;
  CupItemCtrl* c = cupItemCtrl;
  auto& items = Items();
  c->SetCupAnchoredPosition(c->CurUpPos());
  // A reset skips the CupDown state; entering idle clears the flag and sets the start position.
  if (c->isResetCup) {
    c->CupDown();
    ChangeStateTo(CupState::CupIdel);
    return;
  }
  TapHighlightRefresh();
  // The selection decides: this tube itself means wait, another one means pour if the strategy
  // agrees, and none or a refusal means going down.
  CupItemCtrl* sel = items.CurSelectCupItem;
  if (sel == c) return;
  if (sel && c->pushWaterStrategy && c->pushWaterStrategy->CheckIsCanPushTo(sel, switchedToTap, true)) {
    GameFramework::CLog::Log(std::string("准备倒水：") + BoolText(switchedToTap));
    if (Screens().TapIsUsing() && switchedToTap) Screens().SetTapHaveOpera(true);
    ChangeStateTo(CupState::ParePushWater);
    return;
  }
  ChangeStateTo(CupState::CupDown);
}

// ---- lowering ----

void CupDownState::OnEnter(Fsm* fsm) {
  CupStateBase::OnEnter(fsm);
  CupItemCtrl* c = cupItemCtrl;
  Green("试管" + Idx(c) + "进入放下状态");
  Sync();
  c->OnClick = nullptr;
  auto& items = Items();
  // A refused target is freed as well: once its last source is removed below, its WaitReceive
  // update returns it to idle.
  items.CurSelectCupItem = nullptr;
  // A source that goes down without pouring is no target's source any more.
  for (auto& t : items.cupItemCtrls)
    if (t && t.get() != c) t->RemovePushCupItem(c);
  BoardSound::Play(BoardSound::CupDown);
  c->CupDown([this] { OnCupDownOver(); });
}

void CupDownState::OnUpdate(Fsm* fsm, float dt, float realDt) {
  if (!Prologue(true)) return;
  TapHighlightRefresh();
}

void CupDownState::OnLeave(Fsm* fsm, bool isShutdown) {
  if (cupItemCtrl->m_cupItem) cupItemCtrl->m_cupItem->KillMoveTween();
}

void CupDownState::OnCupDownOver() {
  cupItemCtrl->SetCupAnchoredPosition(cupItemCtrl->initPos());
  ChangeStateTo(CupState::CupIdel);
}

// ---- moving to pour ----

void CupParePushWaterState::OnEnter(Fsm* fsm) {
  CupStateBase::OnEnter(fsm);
  CupItemCtrl* c = cupItemCtrl;
  Green("试管" + Idx(c) + "进入准备倒水状态");
  Sync();
  isMoving = false;
  c->OnClick = nullptr;
  c->pushWaterStrategy->ParePushWater();
  isMoving = true;
  moveTime = 0.0f;
  const int target = c->toCupItemCtrl ? c->toCupItemCtrl->index() : -1;
  GameFramework::CLog::Log("管子" + Idx(c) + "准备从" + DirName(c->cupItemData.curPushDir) + "向管子" +
                           std::to_string(target) + "开始倒水");
  GameFramework::CLog::Log(std::string("cupItemCtrl.pushWaterStrategy:") +
                           (c->pushWaterStrategy->CurPushWaterType() == PushWaterType::TapPush ? "TapPush" : "NormalPush"));
  c->SetTexColorIDShow(false, true);
}

void CupParePushWaterState::OnUpdate(Fsm* fsm, float dt, float realDt) {
  if (!Prologue(true) || !isMoving) return;
  auto& st = *cupItemCtrl->pushWaterStrategy;
  st.UpdatePushPos(true);
  moveTime += realDt;
  bool arrived = false;
  // The move gets at most one second of realDt. With updates of 0.25 the fourth reaches 1.0 and
  // puts the tube on its target by force, so a move that never arrives cannot hold up the pour.
  if (moveTime >= 1.0f) {
    st.ForceCupToTarget();
    arrived = true;
  } else {
    arrived = st.CupMoveToTarget();
  }
  if (arrived) {
    isMoving = false;
    ChangeStateTo(CupState::PushWater);
  }
}

// ---- pouring ----

void CupPushWaterState::OnEnter(Fsm* fsm) {
  CupStateBase::OnEnter(fsm);
  CupItemCtrl* c = cupItemCtrl;
  Green("试管" + Idx(c) + "进入倒水状态:" + std::to_string(c->cupItemData.operateWaterNum));
  c->OnClick = nullptr;
  if (CupItemCtrl* t = c->toCupItemCtrl) {
    // Ties the source to the target's adjustor, the one that a click on the receiving tube speeds
    // up.
    c->speedAdjustor.SetMainDrive(&t->speedAdjustor);
    t->startReceiveSwift = true;
    if (t->m_cupItem) t->m_cupItem->PlayPushAudio();
  }
  c->SetMidLineShow(true);
}

void CupPushWaterState::OnUpdate(Fsm* fsm, float dt, float realDt) {
  if (!Prologue(true)) return;
  auto& st = *cupItemCtrl->pushWaterStrategy;
  if (st.CurPushWaterType() == PushWaterType::NormalPush) TapHighlightRefresh();
  st.UpdatePushPos(false);
  if (st.Pushing()) {
    cupItemCtrl->SetMidLineRot();
  } else {
    ChangeStateTo(CupState::PushOver);
  }
}

void CupPushWaterState::OnLeave(Fsm* fsm, bool isShutdown) {
  cupItemCtrl->SetMidLineShow(false);
  // Released so that the source does not stay tied to a tube it no longer pours into.
  cupItemCtrl->speedAdjustor.SetMainDrive(nullptr);
}

// ---- returning ----

void CupPushOverState::OnEnter(Fsm* fsm) {
  CupStateBase::OnEnter(fsm);
  CupItemCtrl* c = cupItemCtrl;
  Green("试管" + Idx(c) + "进入倒水完成试管归位状态");
  if (c->pushWaterStrategy->CurPushWaterType() == PushWaterType::NormalPush) Sync();
  c->SetPushWaterPar(false, {}, {});
  isMoving = false;
  c->OnClick = nullptr;
  c->pushWaterStrategy->ParePushOver();
  isMoving = true;
  moveTime = 0.0f;
}

void CupPushOverState::OnUpdate(Fsm* fsm, float dt, float realDt) {
  if (!Prologue(true)) return;
  auto& st = *cupItemCtrl->pushWaterStrategy;
  if (st.CurPushWaterType() == PushWaterType::NormalPush) TapHighlightRefresh();
  if (!isMoving) return;
  moveTime += realDt;
  if (moveTime >= 1.0f) {
    st.ForceCupToTarget();
    isMoving = false;
    Finish();
  } else if (st.CupMoveToTarget()) {
    isMoving = false;
    Finish();
  }
}

void CupPushOverState::Finish() {
  // Entering idle runs the completion check, so the strategy has to finish the pour first.
  cupItemCtrl->pushWaterStrategy->PushOver();
  ChangeStateTo(CupState::CupIdel);
}

// ---- waiting to receive ----

void CupWaitReceiState::OnEnter(Fsm* fsm) {
  CupStateBase::OnEnter(fsm);
  CupItemCtrl* c = cupItemCtrl;
  if (!c) return;
  Green("试管" + Idx(c) + "进入等待收水状态(倒水管子未开始倒水时)");
  Sync();
  // A click here only moves the selection to this tube. The lifted tube then checks in its own
  // WaitPush update whether it can pour, so a further source can join while this one waits.
  c->OnClick = [c] {
    auto& items = Items();
    CupItemCtrl* sel = items.CurSelectCupItem;
    if (sel && sel->cupStateCtrl && sel->cupStateCtrl->CurCupIsUpState()) items.CurSelectCupItem = c;
  };
  if (c->pushWaterStrategy) c->pushWaterStrategy->PareReceiveWater();
}

void CupWaitReceiState::OnUpdate(Fsm* fsm, float dt, float realDt) {
  // The pour sound is played on the receiving tube, so the two receiving states skip the audio
  // check that the others make.
  if (!Prologue(false)) return;
  TapHighlightRefresh();
  CupItemCtrl* c = cupItemCtrl;
  if (c->cupItemData.operateWaterNum > 0 && c->startReceiveSwift) {
    ChangeStateTo(CupState::ReceiveWater);
  } else if (c->pushCupItemCtrl.empty()) {
    ChangeStateTo(CupState::CupIdel);
  }
}

// ---- receiving ----

void CupReceiveWaterState::OnEnter(Fsm* fsm) {
  CupStateBase::OnEnter(fsm);
  CupItemCtrl* c = cupItemCtrl;
  const engine::Color colour =
      ConfigHelper::Instance().NameToColor(c->pushWaterStrategy ? c->pushWaterStrategy->ParePushColorID() : 0);
  GameFramework::CLog::LogByColor(GameFramework::LogTAG::GameModel, colour,
                                  "试管" + Idx(c) + "进入收水状态:" + std::to_string(c->cupItemData.operateWaterNum));
  c->OnClick = [c] {
    auto& items = Items();
    CupItemCtrl* sel = items.CurSelectCupItem;
    if (!sel) {
      // With no tube selected, a click hurries the pour that is running.
      c->speedAdjustor.AddSpeedDriveSpeed(CupCtrl::Instance().settings().clickAddRatio);
    } else if (sel->cupStateCtrl && sel->cupStateCtrl->CurCupIsUpState()) {
      items.CurSelectCupItem = c;
    }
  };
  c->SetReceiveWavePos();
  c->SetReceiveParShow(true, colour);
  GameFramework::CLog::Log("播放倒水音效!!!OnEnter");
  c->SetTexColorIDShow(false, true);
}

void CupReceiveWaterState::OnUpdate(Fsm* fsm, float dt, float realDt) {
  if (!Prologue(false)) return;
  TapHighlightRefresh();
  CupItemCtrl* c = cupItemCtrl;
  auto& st = *c->pushWaterStrategy;
  if (st.Receiving(hasEmptyLayer)) return;
  c->cupItemData.curReceiveDir = PushDir::None;
  st.ReceiveOver();
  // A count left above zero would send the idle tube straight back to WaitReceive.
  if (!hasEmptyLayer) c->cupItemData.operateWaterNum = 0;
  // Further sources are still served: with one left in the list the tube waits again, with none it
  // goes idle.
  ChangeStateTo(c->pushCupItemCtrl.empty() ? CupState::CupIdel : CupState::WaitReceive);
}

void CupReceiveWaterState::OnLeave(Fsm* fsm, bool isShutdown) {
  CupItemCtrl* c = cupItemCtrl;
  // The next receive has to wait until a source enters PushWater and raises this again.
  c->startReceiveSwift = false;
  c->CloseReceiveWaterAudio(false);
  // On shutdown the machine is going away, so no completion check is started from it.
  if (!isShutdown) c->CheckCupIsCom(!Screens().GuideIsAniming());
}

}  // namespace Tolvane
