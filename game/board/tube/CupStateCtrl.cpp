/*
 * Builds, names, tears down and queries the state machine of one tube. The queries sort the
 * current state into groups, which the states themselves use to judge other tubes, for example
 * whether the selected one is lifted and can pour.
 */
#include "game/board/tube/CupStateCtrl.h"

#include <memory>

#include "game/board/control/CupCtrl.h"
#include "game/board/tube/CupItemCtrl.h"
#include "game/board/tube/CupStates.h"

namespace Tolvane {

// The tube's cupStateCtrl must already point at this holder, because the idle state started here
// sets no click handlers when it finds none.
void CupStateCtrl::BuildCupFsm(CupItemCtrl* ctrl) {
  ctrl_ = ctrl;
  GameFramework::Fsm<CupStateCtrl>::StateList states;
  states.push_back(std::make_unique<CupIdelState>(ctrl));
  states.push_back(std::make_unique<CupUpState>(ctrl));
  states.push_back(std::make_unique<CupWaitPushState>(ctrl));
  states.push_back(std::make_unique<CupDownState>(ctrl));
  states.push_back(std::make_unique<CupPushWaterState>(ctrl));
  states.push_back(std::make_unique<CupParePushWaterState>(ctrl));
  states.push_back(std::make_unique<CupWaitReceiState>(ctrl));
  states.push_back(std::make_unique<CupPushOverState>(ctrl));
  states.push_back(std::make_unique<CupReceiveWaterState>(ctrl));
  Regist(GetFsmName(), std::move(states));
  StartState<CupIdelState>();
}

std::string CupStateCtrl::GetFsmName() {
  auto& board = CupCtrl::Instance();
  // The counter keeps names apart when an address is reused: low bits 4096 and counter 7 give
  // CupItem_4096_7.
  std::string name = "CupItem_" + std::to_string(static_cast<long long>(reinterpret_cast<std::uintptr_t>(this) & 0x7fffffff)) +
                     "_" + std::to_string(board.tempNameIndex);
  ++board.tempNameIndex;
  return name;
}

void CupStateCtrl::Disable() {
  // The handlers belong to the states of this machine.
  if (ctrl_ && fsm_) {
    // The handlers capture the state objects, so they go before the machine that owns those.
    ctrl_->OnClick = nullptr;
    ctrl_->OnClickDown = nullptr;
    ctrl_->OnClickUp = nullptr;
  }
  DestoryFsm();
}

CupState CupStateCtrl::curCupState() {
  auto* s = dynamic_cast<CupStateBase*>(GetCurState());
  return s ? s->cupState : CupState::None;
}

bool CupStateCtrl::CurCupIsUpState() {
  const CupState s = curCupState();
  return s == CupState::CupUp || s == CupState::WaitPush;
}

bool CupStateCtrl::CurCupIsInitPos() {
  const CupState s = curCupState();
  return s == CupState::CupIdel || s == CupState::WaitReceive || s == CupState::ReceiveWater || s == CupState::None;
}

bool CupStateCtrl::CheckWaterOperateIsOver() {
  // Without a machine the answer is false, although None counts as over below.
  if (!fsm_) return false;
  const CupState s = curCupState();
  return s == CupState::CupIdel || s == CupState::WaitPush || s == CupState::WaitReceive ||
         s == CupState::ReceiveWater || s == CupState::None;
}

}  // namespace Tolvane
