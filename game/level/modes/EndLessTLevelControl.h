/*
 * Holds the run's clock and tube count in plain fields, and gives access to the window, the totals
 * and the unlock flag in the manager's data. The setters change that data in memory only;
 * SaveRecord hands it to the manager to be saved. The run's own fields are not part of that data.
 */
#pragma once
// The timed endless mode: each run lasts a fixed number of seconds, offered
// in wall-clock windows. The run clock stops on a pause and catches up on
// resume; the window catches up with the time the game was closed.

#include <cstdint>

#include "framework/MsgDispatcher.h"
#include "game/level/modes/EndlessModeBase.h"
#include "game/level/modes/ModeControl.h"
#include "game/level/modes/ModeManagers.h"

namespace Tolvane {

class EndLessTLevelControl : public ModeControl<EndLessTLevelControl, EndlessModeBase> {
 public:
  ~EndLessTLevelControl() override;
  void OnInit() override;
  void Updata(float elapse, float realElapse) override;
  void OnDispose() override;

  EndLessTLevelManager* endlessTManager = nullptr;
  void SaveRecord() override {
    Data();  // looks the manager up again
    if (endlessTManager) endlessTManager->OnSave();
  }
  // Lengths in seconds of a run, of the window and of the gap between windows, filled in by
  // OnInit.
  int endLessLevelTime = 0;
  int endLessShowTime = 0;
  int endLessShowGapTime = 0;
  // Seconds left in the run; 0 means no run is going, and pause and resume then leave the run
  // clock alone.
  int curLevelTimeCount = 0;
  // When the run was paused; 0 means no pause is waiting to be caught up.
  int64_t levelPauseStamp = 0;
  // Tubes of this run only, while CulComCupNum adds up the runs of a window.
  int curComCupNum = 0;
  bool hasRecordAtStart = false;
  bool tickCounted = false;
  // Part of a second collected for the window clock, apart from the run's levelTimerAccum_.
  float showTickAccum = 0;

  EndlessRunFields& Run() override { return run_; }
  bool IsAlreadyUnlock() override { return Data().isAlreadyUnlock; }
  void SetIsAlreadyUnlock(bool v) override { Data().isAlreadyUnlock = v; }
  int CulComCupNum() override { return Data().culComCupNum; }
  void SetCulComCupNum(int v) override { Data().culComCupNum = v; }
  int MaxComCupNum() override { return Data().maxComCupNum; }
  void SetMaxComCupNum(int v) override { Data().maxComCupNum = v; }
  int CurShowTimeCount() { return Data().curTimeCount; }
  void SetCurShowTimeCount(int v);
  int64_t LastEndTimeStamp() { return Data().lastEndTimeStamp; }
  int64_t LevelShowLastStamp() { return Data().lastTimeStamp; }

  void AddLevelTimeCount();
  // Stops the ticks but keeps the seconds left, so AddLevelTimeCount goes on from there.
  void RemoveLevelTimeCount() { levelTimerOn_ = false; }
  bool LevelTimerRunning() const { return levelTimerOn_; }

  void EnterModel() override;
  void ResetLevelData() override;
  void AddComCupNum(int n) override;
  void InitLevelConfigs() override { EndlessModeBase::InitLevelConfigs(); }
  bool CheckIsNeedRefreshDoub() override;
  // Opens a full window at once, without waiting for the gap.
  void Unlock() override { SetCurShowTimeCount(endLessShowTime); }
  int GetRewardCoinNum(bool atEnd) override;
  int GetRewardCoinRatio(bool atEnd) override;
  void GetRewardRationCoin(bool atEnd) override;
  void OnGamePause(const GameFramework::ArgList& args);

 protected:
  void EndlessGameOver() override;
  bool IsNextFifLevel() override { return false; }

 private:
  friend class GameFramework::ControlBase<EndLessTLevelControl>;
  // Private, so instances come only through the befriended ControlBase.
  EndLessTLevelControl() = default;
  EndLessTLevelData& Data();
  bool IsShowGapOver();
  void ResumeClocks();
  void OnLevelTimeTick();
  void CloseWindow();
  EndlessRunFields run_;
  // Stands in while there is no manager; what is written to it is never saved.
  EndLessTLevelData fallback_;
  bool levelTimerOn_ = false;
  float levelTimerAccum_ = 0;
  GameFramework::MsgDispatcher::EventHandler pauseHandler_;
};

}  // namespace Tolvane
