/*
 * Requests several list items from the object pool, then asks for the background sprite and moves
 * on to ProcedureStarGame through SwitchOnce. The sprite callback and a one-second timer both call
 * SwitchOnce, and switched_ lets one call through per entry. Both callbacks hold only a weak
 * reference to token_, which ties them to the time between OnEnter and OnLeave.
 */
#include "game/startup/procedures/ProcedurePreLoad.h"

#include <memory>

#include "engine/core/Debug.h"
#include "framework/GameFrameEntry.h"
#include "framework/TimeModule.h"
#include "framework/services/StartFailure.h"
#include "game/startup/procedures/ProcedureStarGame.h"
#include "game/startup/process/ProcessControl.h"
#include "game/foundation/services/LevelHubServices.h"
#include "game/foundation/services/SkinServices.h"

namespace Tolvane {

using GameFramework::GameFrameEntry;
using GameFramework::TimeModule;

void ProcedurePreLoad::OnInit(GameFramework::Procedure::ProcedureOwner* fsm) {
  ProcedureBase::OnInit(fsm);
  fsm_ = fsm;
}

void ProcedurePreLoad::OnEnter(GameFramework::Procedure::ProcedureOwner* fsm) {
  ProcedureBase::OnEnter(fsm);
  fsm_ = fsm;
  switched_ = false;
  engine::Debug::Log("预加载完成");

  auto& pool = LevelHubServices().Get();
  // A spawned object goes straight back to the pool, ready for later use; a null one is skipped.
  auto returnToPool = [](engine::GameObject* go) {
    if (go) LevelHubServices()->PoolUnSpawn(go);
  };
  const CurProcessData& d = ProcessControl::I()->curProcessData;
  if (d.isOpenArchieve) {
    pool.PoolSpawn("ui/mainmenu/items/TaskItem", returnToPool);
    pool.PoolSpawn("ui/mainmenu/items/AchievementBoxItem", returnToPool);
  }
  pool.PoolSpawn("ui/MainMenu/items/RankItem", returnToPool);
  if (d.isOpenWorldTraActivity && pool.HasPool()) {
    pool.PoolSpawn("ui/MainMenu/items/TolvaneItem", returnToPool);
    pool.PoolSpawn("ui/MainMenu/items/DiamondSpSelectItem", returnToPool);
  }

  // The background callback may come after this state has gone; it only acts
  // through a token that leaving the state invalidates.
  auto token = std::make_shared<ProcedurePreLoad*>(this);
  token_ = token;
  std::weak_ptr<ProcedurePreLoad*> weak = token;
  SkinServices()->SetCurBgSprite([weak](engine::Texture2D*) {
    if (auto t = weak.lock()) (*t)->SwitchOnce();
  });
  // If the sprite callback already ran inside the call above, SwitchOnce has done its StopTimer,
  // so a timer started now would miss it.
  if (switched_) return;
  preloadTimer_ = GameFrameEntry::GetModule<TimeModule>()->AddEngineTimer(1.0f, true, [weak] {
    if (auto t = weak.lock()) (*t)->SwitchOnce();
  });
}

void ProcedurePreLoad::SwitchOnce() {
  if (switched_) return;
  // Set before ChangeState, so a callback arriving during the change stops at the test above.
  switched_ = true;
  StopTimer();
  // A start that cannot go on (a bad flow, damaged content) ends at this frame's close: no game starts.
  if (GameFramework::StartFailure::Failed()) return;
  ChangeState<ProcedureStarGame>(fsm_);
}

void ProcedurePreLoad::StopTimer() {
  if (preloadTimer_ == 0) return;
  if (auto* time = GameFrameEntry::HaveModule<TimeModule>()) time->RemoveEngineTimer(preloadTimer_);
  preloadTimer_ = 0;
}

void ProcedurePreLoad::OnLeave(GameFramework::Procedure::ProcedureOwner* fsm, bool isShutdown) {
  StopTimer();
  // Drops the lasting owner of the token, after which lock() in both callbacks yields null.
  token_.reset();
  ProcedureBase::OnLeave(fsm, isShutdown);
}

}  // namespace Tolvane
