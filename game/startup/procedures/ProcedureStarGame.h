#pragma once
// The state the whole game is played in: play-time timer, day-change check,
// every-day checks, first-install audio defaults and the first screen.

#include "framework/MsgDispatcher.h"
#include "framework/procedure/ProcedureBase.h"

namespace Tolvane {

class ProcedureStarGame : public GameFramework::Procedure::ProcedureBase {
 public:
  ProcedureStarGame();
  ~ProcedureStarGame() override;

  void OnInit(GameFramework::Procedure::ProcedureOwner* fsm) override;
  void OnEnter(GameFramework::Procedure::ProcedureOwner* fsm) override;
  void OnLeave(GameFramework::Procedure::ProcedureOwner* fsm, bool isShutdown) override;

  int playTimeTimerId() const { return playTimeTimerId_; }

 private:
  void EnterHome();
  void OnReadyExitGame(const GameFramework::ArgList& args);

  GameFramework::Procedure::ProcedureOwner* fsm_ = nullptr;
  int playTimeTimerId_ = 0;
  GameFramework::MsgDispatcher::EventHandler readyExit_;
};

}  // namespace Tolvane
