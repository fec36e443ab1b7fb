#pragma once
// The order check behind the new-style level events: a level runs from start
// to complete, draw, skip or stop; a report out of order is not sent and a
// violation event goes in its place. Its own clock measures playing time.

#include <string>

#include "sdk/core/util/Timer.h"
#include "sdk/services/report/NewReportRecords.h"

namespace ZanthSDK {

enum class LvReportState { LvNoStart = 0, LvCanRevive = 1, LvQuit = 2, TempNone = 100, LvRunning = 101, LvPause = 102 };
const char* LvReportStateName(LvReportState s);

class LevelReport {
 public:
  using R = NewReport::JsonProperties::game_start;
  LevelReport();

  void Start(NewReport::JsonProperties::game_start& record);
  void Progress(NewReport::JsonProperties::game_progress& record);
  void Foul(NewReport::JsonProperties::game_foul& record);
  void Fail(NewReport::JsonProperties::game_fail& record);
  void Revive(NewReport::JsonProperties::game_revive& record);
  void Complete(NewReport::JsonProperties::game_complete& record);
  void GameDraw(NewReport::JsonProperties::game_draw& record);
  void Pause(NewReport::JsonProperties::game_pause& record);
  void Continue(NewReport::JsonProperties::game_continue& record);
  void Skip(NewReport::JsonProperties::game_skip& record);
  void Quit();
  void GamePause(bool IsPause);
  void GameFocus(bool IsFocus);
  void Update();
  // The frame time given (tests).
  void Update(float unscaledDelta);
  void Stop();

  bool m_IsActivePause = false;
  LvReportState m_LvReportState = LvReportState::LvNoStart;
  int m_LevelId = 0;
  int LevelTime() const { return m_LevelTimer.TotalTime(); }

 private:
  void Pause();
  void Continue();
  void LVGameForeground();
  void LVGameBackground();
  bool CheckLvRunning();
  void ReportError(const std::string& ErrorMsg);
  void ReportGameLvTimes(int time, int TotleTimes);
  template <class T>
  void Finish(T& record);

  Timer m_LevelTimer;
};

}  // namespace ZanthSDK
