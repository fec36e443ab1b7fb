/*
 * Declares the holder that starts, stops and queries one tube's machine; the state queries all go
 * through curCupState.
 */
#pragma once
// Holder of one tube's state machine.

#include <string>

#include "game/board/tube/CupState.h"
#include "game/foundation/util/ComFsmManager.h"

namespace Tolvane {

class CupItemCtrl;

class CupStateCtrl : public ComFsmManager<CupStateCtrl> {
 public:
  void CreateAndStartCupFsm(CupItemCtrl* ctrl) { BuildCupFsm(ctrl); }
  void Disable();
  CupState curCupState();
  bool CurCupIsIdelState() { return curCupState() == CupState::CupIdel; }
  bool CurCupIsUpState();
  bool CurCupIsInitPos();
  bool CheckWaterOperateIsOver();
  bool HasMachine() const { return fsm_ != nullptr; }

 private:
  void BuildCupFsm(CupItemCtrl* ctrl);
  std::string GetFsmName();
  // Not owned here; the tube itself holds this object through its shared cupStateCtrl.
  CupItemCtrl* ctrl_ = nullptr;
};

}  // namespace Tolvane
