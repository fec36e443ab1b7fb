#pragma once
// Base of the tube states: the frame prologue shared by every state.

#include "game/board/tube/CupStateCtrl.h"
#include "game/board/tube/CupStateOf.h"

namespace Tolvane {

class CupItemCtrl;

class CupStateBase : public CupStateOf<CupStateCtrl, CupItemCtrl> {
 public:
  using CupStateOf::CupStateOf;

  void ChangeStateTo(CupState state);

 protected:
  // False when the tube may not update this frame.
  bool Prologue(bool checkSound);
  // The tap highlight goes off once the tap booster is not active or spent.
  void TapHighlightRefresh();
  // Layer views follow the board record.
  void Sync();
};

}  // namespace Tolvane
