#include "game/startup/procedures/ProcedureStarGame.h"

#include "engine/core/Debug.h"
#include "framework/GameFrameEntry.h"
#include "framework/GameStartEntry.h"
#include "framework/GlobalEventType.h"
#include "framework/TimeModule.h"
#include "game/startup/procedures/ProcedureExitGame.h"
#include "game/startup/process/ProcessControl.h"
#include "game/startup/seams/StartupServices.h"

namespace Tolvane {

using GameFramework::GameFrameEntry;
using GameFramework::MsgDispatcher;
using GameFramework::TimeModule;

namespace {
constexpr int kPlayTimeStep = 30;
constexpr int kHomePage = 2;   // PageType.HomePage
constexpr int kNHomePage = 3;  // NPageType.HomePage
}  // namespace

ProcedureStarGame::ProcedureStarGame() {
  readyExit_ = MsgDispatcher::EventHandler::Bind(this, &ProcedureStarGame::OnReadyExitGame);
}

ProcedureStarGame::~ProcedureStarGame() {
  MsgDispatcher::RemoveEventListener(GameFramework::GlobalEventType::ReadyExitGame, readyExit_);
}

void ProcedureStarGame::OnInit(GameFramework::Procedure::ProcedureOwner* fsm) {
  ProcedureBase::OnInit(fsm);
  fsm_ = fsm;
}

void ProcedureStarGame::OnEnter(GameFramework::Procedure::ProcedureOwner* fsm) {
  ProcedureBase::OnEnter(fsm);
  fsm_ = fsm;
  MsgDispatcher::AddEventListener(GameFramework::GlobalEventType::ReadyExitGame, readyExit_);
  playTimeTimerId_ = GameFrameEntry::GetModule<TimeModule>()->AddLoopTimer(
      kPlayTimeStep, true, [](int steps) { StartupServices::Get().reportGamePlayTime(steps); }, true, false);
  GameFramework::GameStartEntry::EnterGame = true;
  StartupServices::Get().startGameModel(0);
  StartupServices::Get().checkNewDay();
  EnterHome();
}

void ProcedureStarGame::EnterHome() {
  auto& s = StartupServices::Get();
  ProcessControl* pc = ProcessControl::I();
  const CurProcessData& d = pc->curProcessData;

  s.addDebugFunction("打开全屏GM", [](const std::string&) {});
  if (pc->evdayRewardModel() == 2)
    s.checkWheelEvDayReward();
  else if (pc->evdayRewardModel() == 1)
    s.checkEvDayReward();
  s.checkEvDayRankRefresh();
  if (pc->IsHaveLoadingUI) return;

  bool newPlayer = false;
  if (s.isFirstEnterGame() && s.isInstallVersion()) {
    s.setFirstEnterGame(false);
    pc->SetVibration(0);
    pc->SetSoundGameVolume(1.0f);
    pc->SetMusicGameVolume(1.0f);
    newPlayer = true;
  }
  if (!d.isAddMusicCtrl) pc->SetMusicGameVolume(s.soundVolume());

  if (d.isRemoveHome) {
    if (newPlayer && d.isOpenNewUserFirstEnter) {
      s.enterNormalLevel();
    } else if (s.nHomeMenuIsOpen()) {
      s.openScreen(pc->homeMenuUI_NameSpace(), "HomeMenu_StickModelUI", {false, kNHomePage});
    } else {
      s.openScreen(pc->homeMenuUI_NameSpace(), "HomeMenuUI", {false, kHomePage});
    }
    return;
  }
  engine::Debug::Log("显示主UI");
  s.openScreen(s.homeUINamespace(), "HomeUI", {true});
}

void ProcedureStarGame::OnReadyExitGame(const GameFramework::ArgList&) {
  MsgDispatcher::SendMessage(GameFramework::GlobalEventType::MineGameExitLogic);
  ChangeState<ProcedureExitGame>(fsm_);
}

void ProcedureStarGame::OnLeave(GameFramework::Procedure::ProcedureOwner* fsm, bool isShutdown) {
  ProcedureBase::OnLeave(fsm, isShutdown);
  if (auto* time = GameFrameEntry::HaveModule<TimeModule>()) time->RemoveLoopTimer(playTimeTimerId_);
  MsgDispatcher::RemoveEventListener(GameFramework::GlobalEventType::ReadyExitGame, readyExit_);
}

}  // namespace Tolvane
