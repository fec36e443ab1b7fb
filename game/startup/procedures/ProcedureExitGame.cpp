/*
 * Entering this state calls the preferences' save before ExitGame is sent, so whatever answers
 * that message runs after the save call.
 */
#include "game/startup/procedures/ProcedureExitGame.h"

#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/data/UserDataPrefs.h"

namespace Tolvane {

void ProcedureExitGame::OnEnter(GameFramework::Procedure::ProcedureOwner* fsm) {
  ProcedureBase::OnEnter(fsm);
  GameFramework::UserDataPrefs::OnSave();
  GameFramework::MsgDispatcher::SendMessage(GameFramework::GlobalEventType::ExitGame);
}

}  // namespace Tolvane
