#pragma once
// Warms the object pool and waits for the background picture; the picture or
// one second of game time, whichever comes first, moves on to the game.

#include <memory>

#include "framework/procedure/ProcedureBase.h"

namespace Tolvane {

class ProcedurePreLoad : public GameFramework::Procedure::ProcedureBase {
 public:
  void OnInit(GameFramework::Procedure::ProcedureOwner* fsm) override;
  void OnEnter(GameFramework::Procedure::ProcedureOwner* fsm) override;
  void OnLeave(GameFramework::Procedure::ProcedureOwner* fsm, bool isShutdown) override;

  bool switched() const { return switched_; }

 private:
  void SwitchOnce();
  void StopTimer();

  GameFramework::Procedure::ProcedureOwner* fsm_ = nullptr;
  int preloadTimer_ = 0;  // engine-time timer id; 0 when none
  bool switched_ = false;
  std::shared_ptr<ProcedurePreLoad*> token_;
};

}  // namespace Tolvane
