#pragma once
// The base of level modes that run as a recurring limited-time activity:
// waiting for the announcement, the announcement count-down and the running
// phase, with a count-down that keeps running while the game is paused or
// closed. The derived modes supply the lengths, the levels and the hooks.

#include <cstdint>
#include <string>

#include "framework/MsgDispatcher.h"
#include "game/foundation/services/ActivityRecords.h"
#include "game/level/LevelModeBase.h"
#include "game/level/modes/ModeControl.h"

namespace Tolvane {

class LimTimeModeBase : public LevelModeBase {
 public:
  ~LimTimeModeBase() override;

  // --- properties (in memory here; the derived modes map them onto their records) ---
  virtual int CurLevelIndex() { return curLevelIndex_; }
  virtual void SetCurLevelIndex(int v) { curLevelIndex_ = v; }
  virtual bool IsAlreadyUnlock() { return isAlreadyUnlock_; }
  virtual void SetIsAlreadyUnlock(bool v) { isAlreadyUnlock_ = v; }
  virtual int CurTimeDown() { return curTimeDown_; }
  virtual void SetCurTimeDown(int v) { curTimeDown_ = v; }
  virtual int FirstPreTime() { return 0; }
  virtual int PreTime() { return 0; }
  virtual int RunTime() { return 0; }
  virtual bool IsFirstPre() { return isFirstPre_; }
  virtual void SetIsFirstPre(bool v) { isFirstPre_ = v; }
  virtual DairlyState curDairlyState() { return state_; }
  virtual void SetCurDairlyState(DairlyState v) { state_ = v; }
  virtual bool LevelIsCom() { return false; }
  bool IsMaskLevel() override { return CheckIsMaskLevel(); }

  // --- hooks ---
  virtual bool IsOpenModel() { return true; }
  virtual void ResetAcitivity() {}
  virtual void PreHoting() {}
  virtual void StartActivity() {}
  virtual void InActiviting() {}
  virtual void ActivityComplete() {}
  virtual void RefreshDairlyTimeDown() {}
  virtual void WaitPreing() {}

  virtual void UnlockDairlyModel();
  int GetLevelReportIndex() override { return 0; }
  void EnterModel() override;
  void OnEnterModel() override;
  // Start-up: listen to pauses, catch the count-down up, start the phases.
  void LimTimeOnInit();
  // Every frame: the current phase's second tick and its step.
  void StepPhases(float realElapse);
  bool PhasesBuilt() const { return phasesBuilt_; }
  void OnGamePause(const GameFramework::ArgList& args);
  void LimTimeOnDispose();

 protected:
  virtual int64_t ExitTimeSpan() { return exitTimeSpan_; }
  virtual void SetExitTimeSpan(int64_t v) { exitTimeSpan_ = v; }
  virtual bool CheckIsMaskLevel() { return false; }
  virtual void InitStateFsm();
  void ResumeTimeDown();

 private:
  void EnterPhase(DairlyState s);
  int curLevelIndex_ = 1;
  bool isAlreadyUnlock_ = false;
  int curTimeDown_ = 0;
  bool isFirstPre_ = true;
  DairlyState state_ = DairlyState::WaitPre;
  int64_t exitTimeSpan_ = 0;
  bool phasesBuilt_ = false;
  DairlyState phase_ = DairlyState::WaitPre;
  float tempT_ = 0;
  GameFramework::MsgDispatcher::EventHandler pauseHandler_;
};

template <class T>
class LimTimeALevelCtrlBase : public ModeControl<T, LimTimeModeBase> {
 public:
  void OnInit() override { this->LimTimeOnInit(); }
  void Updata(float, float realElapse) override { this->StepPhases(realElapse); }
  void OnDispose() override {
    this->LimTimeOnDispose();
    ModeControl<T, LimTimeModeBase>::OnDispose();
  }
};

}  // namespace Tolvane
