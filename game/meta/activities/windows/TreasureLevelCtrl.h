#pragma once
// The timed treasure: reaching the box level announces a box whose key lies
// BoxStartToKey levels on; the player then has BoxKeyTime seconds (counted on
// UTC stamps, pauses taken off on return) to pass the key level. A lost key
// moves the key level past the player's progress with a fresh count-down.

#include <cstdint>
#include <memory>

#include "framework/MsgDispatcher.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/level/modes/ActivityLevelCtrl.h"
#include "game/meta/activities/windows/WindowRecords.h"

namespace Tolvane {

class ActivityLevelFactory;

class TreasureLevelCtrl : public ActivityLevelCtrl<TreasureLevelData> {
 public:
  explicit TreasureLevelCtrl(ActivityLevelFactory& owner);
  ~TreasureLevelCtrl() override;

  void PreStartActivity() override;
  void StartActivity() override;
  void OnStartActivityLevel() override;
  void EndActivity(bool placeNext) override;
  void UpdateActivityLevelIndex() override;
  void Disable() override;

  // The player accepted the box: a full count-down from now.
  void InitStartTreasureLevel();
  // The player accepted a lost key: the key level moves on (the caller restarts the count-down).
  void ResetLevel();
  void UpdateOldData();
  void FinishTreasureLevel(bool keyFound, bool placeNext);
  // The box was opened in the gift screen.
  void OpenBox();

  int CurTimeCount();
  void SetCurTimeCount(int seconds);
  std::int64_t StartTimeSpan();
  void SetStartTimeSpan(std::int64_t stamp);
  bool TimerRunning() const { return timer_.timeId() >= 0; }

  int initTimeCount = 0;
  std::int64_t LastTimeSpan_M = 0;

 private:
  TreasureLevelData* Record();
  void RestoreTimeCount();
  void ResumeTimeCount();
  void Tick();
  void OnGamePause(const GameFramework::ArgList& args);
  void OccupyForKey();

  ActivityLevelFactory& owner_;
  NormalTimeHelper timer_;
  // The timer's ticks reach this control only while it lives.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  GameFramework::MsgDispatcher::EventHandler pauseHandler_;
};

}  // namespace Tolvane
