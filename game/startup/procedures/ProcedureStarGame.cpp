/*
 * Runs the game proper. OnEnter registers the exit listener, starts the play-time report loop and
 * lets EnterHome pick the first screen from the switches in ProcessControl, which must therefore
 * be derived before this state is entered. A ReadyExitGame message leads through OnReadyExitGame
 * to ProcedureExitGame, and OnLeave takes the timer and the listener down again.
 */
#include "game/startup/procedures/ProcedureStarGame.h"

#include "engine/core/Debug.h"
#include "framework/GameFrameEntry.h"
#include "framework/entry/GameStartEntry.h"
#include "framework/GlobalEventType.h"
#include "framework/TimeModule.h"
#include "game/startup/procedures/ProcedureExitGame.h"
#include "game/startup/process/ProcessControl.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/services/DebugServices.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/LevelHubServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SdkCoreServices.h"
#include "game/foundation/services/SdkToolServices.h"
#include "game/foundation/services/SkinServices.h"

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
  // Bound once and kept, so that adding and removing the listener pass the same handler.
  readyExit_ = MsgDispatcher::EventHandler::Bind(this, &ProcedureStarGame::OnReadyExitGame);
}

ProcedureStarGame::~ProcedureStarGame() {
  // Covers destruction without a preceding OnLeave; after a normal leave the listener has already
  // been removed there.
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
      kPlayTimeStep, true, [](int steps) { SdkToolServices()->ReportGamePlayTime(steps); }, true, false);
  GameFramework::GameStartEntry::EnterGame = true;
  SdkToolServices()->StartGameModel(0);
  GameFramework::GlobalData::CheckNewDay();
  EnterHome();
}

void ProcedureStarGame::EnterHome() {
  auto& level = LevelHubServices().Get();
  auto& home = HomeServices().Get();
  ProcessControl* pc = ProcessControl::I();
  const CurProcessData& d = pc->curProcessData;

  DebugServices()->AddDebugFunction("打开全屏GM", [](const std::string&) {});
  // Without a flow row evdayRewardModel() is 0, and neither reward check runs.
  if (pc->evdayRewardModel() == 2)
    RewardServices()->CheckOpenWheelEvDayRewardUI();
  else if (pc->evdayRewardModel() == 1)
    RewardServices()->CheckOpenEvDayRewardUI();
  SkinServices()->CheckOpenEvDayRankRefreshUI();
  // The flow's tables are read only now: a loading screen asked for by the
  // flow opens here and chooses the first screen itself.
  if (pc->IsHaveLoadingUI) {
    // Returning here also skips the first-install defaults below, so the first-enter flag stays
    // set for a later pass.
    home.OpenHomeScreen(home.GetHomeUINamespace(), "LoadingUI", {});
    return;
  }

  bool newPlayer = false;
  if (level.IsFirstEnterGame() && SdkCoreServices()->IsInstallVersion()) {
    // The flag is cleared so the defaults apply once; newPlayer carries the fact on to the screen
    // choice below.
    level.SetFirstEnterGame(false);
    pc->SetVibration(0);
    pc->SetSoundGameVolume(1.0f);
    pc->SetMusicGameVolume(1.0f);
    newPlayer = true;
  }
  // Without separate music control the music follows the sound volume: a stored sound of 0.4 sends
  // 0.4 to the music. It comes after the defaults so that it copies the value they set.
  if (!d.isAddMusicCtrl) pc->SetMusicGameVolume(GameFramework::GlobalData::SoundGameVolume());

  // InitChannelData zeroes the column behind this switch on platforms other than RPGoogle, so
  // those go on to HomeUI below.
  if (d.isRemoveHome) {
    if (newPlayer && d.isOpenNewUserFirstEnter) {
      level.EnterNormalLevel();
    } else if (home.NHomeMenuIsOpen()) {
      home.OpenHomeScreen(pc->homeMenuUI_NameSpace(), "HomeMenu_StickModelUI", {false, kNHomePage});
    } else {
      home.OpenHomeScreen(pc->homeMenuUI_NameSpace(), "HomeMenuUI", {false, kHomePage});
    }
    return;
  }
  engine::Debug::Log("显示主UI");
  home.OpenHomeScreen(home.GetHomeUINamespace(), "HomeUI", {true});
}

void ProcedureStarGame::OnReadyExitGame(const GameFramework::ArgList&) {
  // Sent before the state change, while this state's timer and listener are still in place.
  MsgDispatcher::SendMessage(GameFramework::GlobalEventType::MineGameExitLogic);
  ChangeState<ProcedureExitGame>(fsm_);
}

void ProcedureStarGame::OnLeave(GameFramework::Procedure::ProcedureOwner* fsm, bool isShutdown) {
  ProcedureBase::OnLeave(fsm, isShutdown);
  // HaveModule may give null, in which case there is no timer module left to tell.
  if (auto* time = GameFrameEntry::HaveModule<TimeModule>()) time->RemoveLoopTimer(playTimeTimerId_);
  MsgDispatcher::RemoveEventListener(GameFramework::GlobalEventType::ReadyExitGame, readyExit_);
}

}  // namespace Tolvane
