#pragma once
// Saves the preferences and announces the exit.

#include "framework/procedure/ProcedureBase.h"

namespace Tolvane {

class ProcedureExitGame : public GameFramework::Procedure::ProcedureBase {
 public:
  void OnEnter(GameFramework::Procedure::ProcedureOwner* fsm) override;
};

}  // namespace Tolvane
