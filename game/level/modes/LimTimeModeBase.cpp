/*
 * Drives a recurring activity through three phases: waiting, announcement and running. StepPhases
 * takes a second off the count-down, then lets the current phase act or hand over through
 * EnterPhase, which stores the new state and loads a length when no time is left. Pauses stamp the
 * clock and ResumeTimeDown later subtracts the absence, at start-up too. LimTimeOnInit has to run
 * first, because StepPhases does nothing until the phases are built.
 */
#include "game/level/modes/LimTimeModeBase.h"

#include <algorithm>

#include "framework/CLog.h"
#include "game/level/modes/ModeTime.h"
#include "game/foundation/services/AdServices.h"
#include "game/level/services/LevelUiServices.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::MsgDispatcher;

LimTimeModeBase::~LimTimeModeBase() { LimTimeOnDispose(); }

void LimTimeModeBase::LimTimeOnInit() {
  isInModelState = false;
  if (!IsOpenModel()) return;
  // Drops the handler of an earlier init, so that a second call does not leave two listeners on
  // the event.
  if (pauseHandler_) MsgDispatcher::RemoveEventListener("GamePause", pauseHandler_);
  pauseHandler_ = MsgDispatcher::EventHandler::Bind(this, &LimTimeModeBase::OnGamePause);
  MsgDispatcher::AddEventListener("GamePause", pauseHandler_);
  // Must come before the phases are built: EnterPhase loads a full length when it finds the
  // count-down at zero.
  ResumeTimeDown();
  phasesBuilt_ = false;
  if (IsAlreadyUnlock()) UnlockDairlyModel();
}

void LimTimeModeBase::LimTimeOnDispose() {
  phasesBuilt_ = false;
  if (pauseHandler_) MsgDispatcher::RemoveEventListener("GamePause", pauseHandler_);
  pauseHandler_ = {};
}

// With 300 seconds left and 120 away, 180 remain; with 500 away the result stops at 0.
void LimTimeModeBase::ResumeTimeDown() {
  if (CurTimeDown() > 0 && ExitTimeSpan() > 0) {
    // Time away counts as at least 0: a clock set back cannot lengthen the phase.
    const int64_t away = ModeTime::SecondsBetween(ExitTimeSpan(), ModeTime::Now());
    SetCurTimeDown(static_cast<int>(std::max<int64_t>(0, CurTimeDown() - away)));
  }
  // Clearing the stamp keeps a second resume from subtracting the same absence again.
  SetExitTimeSpan(0);
}

void LimTimeModeBase::OnGamePause(const GameFramework::ArgList& args) {
  if (!IsOpenModel()) return;
  // An event without arguments, or whose first one is not a bool, counts as a pause.
  bool paused = true;
  if (!args.empty()) {
    if (const bool* b = std::any_cast<bool>(&args[0])) paused = *b;
  }
  if (!paused) {
    ResumeTimeDown();
  } else if (CurTimeDown() > 0) {
    SetExitTimeSpan(ModeTime::Now());
  }
}

void LimTimeModeBase::UnlockDairlyModel() {
  if (!IsOpenModel()) return;
  SetIsAlreadyUnlock(true);
  InitStateFsm();
}

void LimTimeModeBase::InitStateFsm() {
  phasesBuilt_ = true;
  switch (curDairlyState()) {
    case DairlyState::Run:
      CLog::Log("开始进行状态");
      EnterPhase(DairlyState::Run);
      break;
    case DairlyState::Pre:
      EnterPhase(DairlyState::Pre);
      break;
    case DairlyState::WaitPre:
      EnterPhase(DairlyState::WaitPre);
      break;
    default:
      // A state outside the three phases leaves StepPhases switched off.
      phasesBuilt_ = false;
  }
}

void LimTimeModeBase::EnterPhase(DairlyState s) {
  phase_ = s;
  tempT_ = 0;
  switch (s) {
    case DairlyState::WaitPre:
      CLog::Log("限时活动进入等待预热状态！！！");
      SetCurDairlyState(DairlyState::WaitPre);
      // Zero makes the next announcement load a new length.
      SetCurTimeDown(0);
      break;
    case DairlyState::Pre:
      CLog::Log("限时活动进入预热状态！！！:" + std::to_string(CurTimeDown()) + ":" + std::to_string(CurLevelIndex()));
      SetCurDairlyState(DairlyState::Pre);
      // This also runs when a saved announcement is re-entered at start-up, so an override must
      // bear repeated calls.
      ResetAcitivity();
      if (CurTimeDown() == 0) {
        if (IsFirstPre()) {
          SetIsFirstPre(false);
          SetCurTimeDown(FirstPreTime());
        } else {
          SetCurTimeDown(PreTime());
        }
      }
      CLog::Log("进入预热状态！！！:" + std::to_string(CurTimeDown()) + ":" + std::to_string(CurLevelIndex()));
      break;
    case DairlyState::Run:
      CLog::Log("限时活动进入活动进行状态！！！：" + std::to_string(CurTimeDown()));
      SetCurDairlyState(DairlyState::Run);
      if (CurTimeDown() == 0) SetCurTimeDown(RunTime());
      StartActivity();
      break;
  }
}

void LimTimeModeBase::StepPhases(float realElapse) {
  if (!phasesBuilt_) return;
  if (IsOpenModel() && CurTimeDown() > 0) {
    tempT_ += realElapse;
    if (tempT_ >= 1.0f) {
      tempT_ = 0;
      SetCurTimeDown(CurTimeDown() - 1);
      RefreshDairlyTimeDown();
    }
  }
  // The tick above comes first, so a count-down that reaches zero moves the announcement to the
  // running phase in the same call.
  switch (phase_) {
    case DairlyState::WaitPre:
      if (!LevelIsCom()) EnterPhase(DairlyState::Pre);
      break;
    case DairlyState::Pre:
      if (LevelIsCom()) {
        EnterPhase(DairlyState::WaitPre);
      } else if (CurTimeDown() != 0) {
        PreHoting();
      } else {
        EnterPhase(DairlyState::Run);
      }
      break;
    case DairlyState::Run:
      if (!LevelIsCom()) {
        InActiviting();
      } else {
        // The hook runs before EnterPhase clears the count-down, so it can still read the time
        // left.
        ActivityComplete();
        EnterPhase(DairlyState::WaitPre);
      }
      break;
  }
}

void LimTimeModeBase::EnterModel() {
  if (!IsOpenModel()) return;
  LevelModeBase::EnterModel();
  LevelUiServices()->Close("HomeMenuUI");
}

void LimTimeModeBase::OnEnterModel() { AdServices()->StartGameModelByName(LevelModelName); }

}  // namespace Tolvane
