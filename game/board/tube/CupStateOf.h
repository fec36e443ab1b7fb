#pragma once
// What every tube or stick state holds: the item's controller, the machine
// that owns the state and the state's number (set on entering).

#include "framework/FsmState.h"
#include "framework/IFsm.h"
#include "game/board/tube/CupState.h"

namespace Tolvane {

template <class Owner, class Item>
class CupStateOf : public GameFramework::FsmState<Owner> {
 public:
  using Fsm = GameFramework::IFsm<Owner>;
  CupStateOf(Item* item, CupState state) : cupItemCtrl(item), stateValue_(state) {}

  Item* cupItemCtrl;
  Fsm* cupStateOwner = nullptr;
  CupState cupState = CupState::None;

  void OnInit(Fsm* fsm) override { cupStateOwner = fsm; }
  void OnEnter(Fsm*) override { cupState = stateValue_; }

 private:
  CupState stateValue_;
};

}  // namespace Tolvane
