/*
 * Follows one level through its states and reports each step with the time played. Callers pass a
 * partly filled record; the method checks the state, adjusts the clock and state, and Finish adds
 * mode and duration before sending. Steps that come in the wrong state are mostly dropped and
 * reported as errors instead. The overloads without a record serve app pause and quitting, and
 * fill in the level remembered by Start. Update must be called regularly for the clock to advance.
 */
#include "sdk/services/report/LevelReport.h"

#include "framework/CLog.h"
#include "framework/settings/AppSetting.h"
#include "sdk/services/report/ReportManager.h"

namespace ZanthSDK {

using GameFramework::CLog;
using S = LvReportState;

const char* LvReportStateName(LvReportState s) {
  switch (s) {
    case S::LvNoStart: return "LvNoStart";
    case S::LvCanRevive: return "LvCanRevive";
    case S::LvQuit: return "LvQuit";
    case S::TempNone: return "TempNone";
    case S::LvRunning: return "LvRunning";
    case S::LvPause: return "LvPause";
  }
  return "?";
}

namespace {
const std::string& ModeName() { return GameFramework::AppSetting::mineGameModelName; }
ReportManager* RM() { return ReportManager::Instance; }
// The numeric values of the enum carry meaning: states from 100 up react to app pause and focus,
// so a new state's number decides its side.
bool Acting(LvReportState s) { return static_cast<int>(s) >= 100; }
}  // namespace

// The timer's callback captures this, so the object must stay at the same address while the timer
// can fire.
LevelReport::LevelReport() : m_LevelTimer([this](int t, int total) { ReportGameLvTimes(t, total); }) {}

// Reads LevelTime at the moment of the call, so methods that halt the clock do so first. Without a
// ReportManager the record is filled but not sent.
template <class T>
void LevelReport::Finish(T& record) {
  record.mode_name = ModeName();
  record._duration = LevelTime();
  if (RM()) RM()->OnNewEvent(record);
}

// Accepted in any state, so it also restarts a running level. A record without a level number
// counts as level 0.
void LevelReport::Start(JP::game_start& record) {
  CLog::ReportLog("上报关卡开始");
  m_IsActivePause = false;
  if (m_LvReportState == S::LvRunning) m_LevelTimer.Pause();
  m_LevelTimer.Start();
  m_LvReportState = S::LvRunning;
  m_LevelId = record.mode_level.value_or(0);
  record.mode_name = ModeName();
  if (RM()) RM()->OnNewEvent(record);
}

// On refusal the error text names the current state, and callers must return without sending their
// own event.
bool LevelReport::CheckLvRunning() {
  if (m_LvReportState == S::LvRunning) return true;
  ReportError(std::string("上报不合规：关卡未开始") + LvReportStateName(m_LvReportState));
  return false;
}

void LevelReport::Progress(JP::game_progress& record) {
  CLog::ReportLog("上报关卡进度");
  if (!CheckLvRunning()) return;
  Finish(record);
}

void LevelReport::Foul(JP::game_foul& record) {
  CLog::ReportLog("上报关卡Foul");
  if (!CheckLvRunning()) return;
  Finish(record);
}

void LevelReport::Fail(JP::game_fail& record) {
  CLog::ReportLog("上报关卡失败");
  if (!CheckLvRunning()) return;
  m_LevelTimer.Pause();
  // The one state from which Revive is accepted; Progress, Pause and the like are refused until
  // then.
  m_LvReportState = S::LvCanRevive;
  Finish(record);
}

void LevelReport::Complete(JP::game_complete& record) {
  CLog::ReportLog("上报关卡完成");
  if (!CheckLvRunning()) return;
  m_LevelTimer.Pause();
  // The level is over: further steps are refused until the next Start.
  m_LvReportState = S::LvNoStart;
  Finish(record);
}

void LevelReport::GameDraw(JP::game_draw& record) {
  CLog::ReportLog("上报关卡平局");
  if (!CheckLvRunning()) return;
  m_LevelTimer.Pause();
  m_LvReportState = S::LvNoStart;
  Finish(record);
}

void LevelReport::Pause(JP::game_pause& record) {
  CLog::ReportLog("上报关卡暂停");
  // Only a running level can pause, so a second pause in a row is reported as an error.
  if (!CheckLvRunning()) {
    m_IsActivePause = false;
    return;
  }
  m_LvReportState = S::LvPause;
  m_LevelTimer.Pause();
  Finish(record);
}

void LevelReport::Revive(JP::game_revive& record) {
  CLog::ReportLog("上报关卡复活");
  if (m_LvReportState != S::LvCanRevive) {
    ReportError("上报不合规：复活必须在失败上报后面");
    return;
  }
  m_IsActivePause = false;
  m_LvReportState = S::LvRunning;
  // The clock is continued rather than started anew, so the duration carries on from before the
  // failure.
  m_LevelTimer.Continue();
  Finish(record);
}

void LevelReport::Continue(JP::game_continue& record) {
  CLog::ReportLog("上报关卡继续");
  // Accepts both a pause and a quit, so a level that was left can be resumed with its clock.
  if (m_LvReportState != S::LvQuit && m_LvReportState != S::LvPause) {
    ReportError(std::string("上报不合规：继续上报 状态不对[") + LvReportStateName(m_LvReportState) + "]");
    return;
  }
  m_LvReportState = S::LvRunning;
  m_LevelTimer.Continue();
  Finish(record);
}

void LevelReport::Skip(JP::game_skip& record) {
  if (m_LvReportState == S::LvRunning) {
    m_LevelTimer.Pause();
    m_IsActivePause = false;
    m_LvReportState = S::LvNoStart;
    record.mode_name = ModeName();
    record._duration = LevelTime();
  } else {
    // A skip is sent in any state; a level that is not running counts as zero time and keeps its
    // clock and state.
    record._duration = 0;
  }
  if (RM()) RM()->OnNewEvent(record);
}

void LevelReport::Quit() {
  if (m_LvReportState != S::LvRunning && m_LvReportState != S::LvPause) return;
  CLog::ReportLog("上报关卡离开");
  // Leaving a running level sends a pause event first; a paused one has already sent it. LvQuit is
  // set last because Pause sets LvPause.
  if (m_LvReportState != S::LvPause) Pause();
  m_LvReportState = S::LvQuit;
}

void LevelReport::Pause() {
  // Without a ReportManager there is no record to fill, so this overload leaves state and clock as
  // they are.
  if (!RM()) return;
  auto& r = RM()->GetNewReportJsonData<JP::game_pause>(false);
  r.mode_level = m_LevelId;
  Pause(r);
}

void LevelReport::Continue() {
  if (!RM()) return;
  auto& r = RM()->GetNewReportJsonData<JP::game_continue>(false);
  r.mode_level = m_LevelId;
  Continue(r);
}

void LevelReport::GamePause(bool IsPause) {
  if (!Acting(m_LvReportState)) return;
  if (IsPause)
    Pause();
  else
    Continue();
}

// Focus changes are only reported: unlike GamePause, they alter neither the state nor the clock.
void LevelReport::GameFocus(bool IsFocus) {
  if (!Acting(m_LvReportState)) return;
  if (IsFocus)
    LVGameForeground();
  else
    LVGameBackground();
}

void LevelReport::LVGameForeground() {
  CLog::ReportLog(std::string("m_LvReportState=") + LvReportStateName(m_LvReportState));
  CLog::ReportLog("上报关卡前台");
  if (!RM()) return;
  auto& r = RM()->GetNewReportJsonData<JP::game_foreground>(false);
  r.mode_level = m_LevelId;
  Finish(r);
}

void LevelReport::LVGameBackground() {
  CLog::ReportLog("上报关卡后台");
  if (!RM()) return;
  auto& r = RM()->GetNewReportJsonData<JP::game_background>(false);
  r.mode_level = m_LevelId;
  Finish(r);
}

void LevelReport::Update() {
  // The clock is fed only while running, so time spent paused, failed or after quitting is not
  // counted.
  if (m_LvReportState == S::LvRunning) m_LevelTimer.Update();
}

void LevelReport::Update(float unscaledDelta) {
  if (m_LvReportState == S::LvRunning) m_LevelTimer.Update(unscaledDelta);
}

// Ends the level without sending any event.
void LevelReport::Stop() {
  m_LevelTimer.Stop();
  m_LvReportState = S::LvNoStart;
}

// Called by the timer; the duration is the time the timer passes in, not LevelTime, and the total
// is ignored.
void LevelReport::ReportGameLvTimes(int time, int) {
  if (!RM()) return;
  auto& r = RM()->GetNewReportJsonData<JP::level_gaming>(false);
  r.mode_level = m_LevelId;
  r._duration = time;
  r.mode_name = ModeName();
  RM()->OnNewEvent(r);
}

// The message travels in the login_uid field of a login_nethttperror record, so rule violations
// appear under that event.
void LevelReport::ReportError(const std::string& ErrorMsg) {
  if (!RM()) return;
  auto& r = RM()->GetNewReportJsonData<JP::login_nethttperror>(true);
  r.login_uid = ErrorMsg;
  RM()->NewReport_login_nethttperror(r);
}

}  // namespace ZanthSDK
