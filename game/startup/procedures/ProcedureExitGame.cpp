#include "game/startup/procedures/ProcedureExitGame.h"

#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "game/startup/seams/StartupServices.h"

namespace Tolvane {

void ProcedureExitGame::OnEnter(GameFramework::Procedure::ProcedureOwner* fsm) {
  ProcedureBase::OnEnter(fsm);
  StartupServices::Get().savePrefs();
  GameFramework::MsgDispatcher::SendMessage(GameFramework::GlobalEventType::ExitGame);
}

}  // namespace Tolvane
