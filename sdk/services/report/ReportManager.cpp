/*
 * Turns what happens in a game (start, mode change, play time, levels, videos, errors) into report
 * events of two styles: old ones made of key, label and count, and new ones made of a key and a
 * JSON record. Public methods check the style, fill in a record or build a key, and end in the
 * primitives, which pass the call to Routed with one action per route. Level records go to
 * m_levelReport, which Tick drives together with the game and mode timers. StartMineGame loads the
 * cached data and creates the game timer, StartGameModel creates the mode timer, and the exit
 * message stops both.
 */
#include "sdk/services/report/ReportManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/CLog.h"
#include "framework/services/TestResets.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "sdk/core/android/ReportAndroid.h"
#include "sdk/core/cache/CashDataUtility.h"
#include "sdk/core/root/SdkRoute.h"
#include "sdk/core/tools/SDKToolManager.h"
#include "sdk/core/util/SecretMask.h"
#include "sdk/services/ads/AdsManager.h"

namespace ZanthSDK {

using GameFramework::AppSetting;
using GameFramework::CLog;
using GameFramework::MineGameModel;

namespace {

const std::string& GameName() { return AppSetting::MineGameName(); }
const std::string& ModeName() { return AppSetting::mineGameModelName; }
// The size test comes first because the subtraction is unsigned and would wrap around for an s
// shorter than tail.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
// The variable exists for its initializer: at static initialization it registers a reset of the
// static members, and the comma operator then yields true.
[[maybe_unused]] const bool kReset = (GameFramework::TestResets::Add("ReportManager", [] {
  ReportManager::Instance = nullptr;
  ReportManager::mode_Level = 0;
  ReportManager::useReportType = UseReportType::ALL;
}), true);

// These texts become the stored mode name and are sent as labels, and the level methods look for
// the ending "LevelModel", so changing one changes reports and level detection. The return after
// the switch covers a value outside the enum.
const char* ModelName(MineGameModel m) {
  switch (m) {
    case MineGameModel::None: return "None";
    case MineGameModel::LevelModel: return "LevelModel";
    case MineGameModel::InterminableModel: return "InterminableModel";
    case MineGameModel::PVPModel: return "PVPModel";
    case MineGameModel::Customize: return "Customize";
  }
  return "None";
}

// Accepts the name or the enum value as decimal text, so "PVPModel" works and so does its number,
// while "7" gives no value. The loop bound is the highest enum value tried; a new mode needs a
// higher bound here and a case in ModelName.
std::optional<MineGameModel> ParseModel(const std::string& name) {
  for (int i = 0; i <= 4; ++i)
    if (name == ModelName(static_cast<MineGameModel>(i)) || name == std::to_string(i)) return static_cast<MineGameModel>(i);
  return std::nullopt;
}

}  // namespace

ReportManager::ReportManager() {
  onExit = GameFramework::MsgDispatcher::EventHandler::Bind(this, &ReportManager::MineGameExitLogic);
  onFocus = GameFramework::MsgDispatcher::EventHandler::Bind(this, &ReportManager::GameFocus);
  onPause = GameFramework::MsgDispatcher::EventHandler::Bind(this, &ReportManager::GamePause);
}

ReportManager::~ReportManager() {
  // Clears the pointer only while it still points here, so destroying an old manager does not drop
  // a newer one that has taken the slot.
  if (Instance == this) Instance = nullptr;
}

void ReportManager::Awake() {
  Instance = this;
  InitReportManager();
}

void ReportManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Unscaled time keeps play time counting at real speed when the game slows down or freezes its
// time scale.
void ReportManager::Update() { Tick(engine::Time::UnscaledDeltaTime()); }

void ReportManager::Tick(float dt) {
  // Either timer may still be null: one is created by StartMineGame, the other by the first
  // StartGameModel with a non-empty name.
  if (gameTimer) gameTimer->Update(dt);
  if (modeTimer) modeTimer->Update(dt);
  m_levelReport.Update(dt);
}

void ReportManager::InitReportManager() {
  // The flag keeps a repeated call from adding the same three handlers again.
  if (IsalreadyAddListener) return;
  IsalreadyAddListener = true;
  GameFramework::MsgDispatcher::AddEventListener("MineGameExitLogic", onExit);
  GameFramework::MsgDispatcher::AddEventListener("GF_GameFocus", onFocus);
  GameFramework::MsgDispatcher::AddEventListener("GF_NewGamePause", onPause);
}

// ---------------------------------------------------------------- primitives

void ReportManager::OnEvent(const std::string& id, const std::string& label) {
  // Routed gets both versions of the call, one for an ISDK and one for ReportAndroid. The lambdas
  // capture the arguments by reference, so they are valid only until this method returns and must
  // not be stored. The primitives below follow the same pattern and do not test the report style;
  // that is up to their callers.
  Routed([&](ISDK& s) { s.OnEvent(id, label); }, [&] { ReportAndroid::OnEvent(id, label); });
}
void ReportManager::OnEvent(const std::string& id, const std::string& label, int n) {
  Routed([&](ISDK& s) { s.OnEvent(id, label, n); }, [&] { ReportAndroid::OnEvent(id, label, n); });
}
void ReportManager::OnEventDuration(const std::string& id, int ms) {
  Routed([&](ISDK& s) { s.OnEventDuration(id, ms); }, [&] { ReportAndroid::OnEventDuration(id, ms); });
}
void ReportManager::OnEventDuration(const std::string& id, const std::string& label, int ms) {
  Routed([&](ISDK& s) { s.OnEventDuration(id, label, ms); }, [&] { ReportAndroid::OnEventDuration(id, label, ms); });
}
void ReportManager::OnEventOnlyOnce(const std::string& id, const std::string& label) {
  Routed([&](ISDK& s) { s.OnEventOnlyOnce(id, label); }, [&] { ReportAndroid::OnEventOnlyOnce(id, label); });
}
void ReportManager::OnEventOnlyOnce(const std::string& id, const std::string& label, int n) {
  Routed([&](ISDK& s) { s.OnEventOnlyOnce(id, label, n); }, [&] { ReportAndroid::OnEventOnlyOnce(id, label, n); });
}
void ReportManager::TrackVideoStatic(int type) {
  Routed([&](ISDK& s) { s.TrackVideoStatic(type); }, [&] { ReportAndroid::TrackVideoStatic(type); });
}
void ReportManager::OnEventHomeApp() {
  Routed([&](ISDK& s) { s.OnEventHomeApp(); }, [&] { ReportAndroid::OnEventHomeApp(); });
}
void ReportManager::OnNewEvent(const std::string& id) {
  Routed([&](ISDK& s) { s.OnNewEvent(id); }, [&] { ReportAndroid::OnNewEvent(id); });
}
void ReportManager::OnNewEvent(const std::string& id, const std::string& json) {
  Routed([&](ISDK& s) { s.OnNewEvent(id, json); }, [&] { ReportAndroid::OnNewEvent(id, json); });
}
void ReportManager::OnNewEventOnlyOnce(const std::string& id) {
  Routed([&](ISDK& s) { s.OnNewEventOnlyOnce(id); }, [&] { ReportAndroid::OnNewEventOnlyOnce(id); });
}
void ReportManager::OnNewEventOnlyOnce(const std::string& id, const std::string& json) {
  Routed([&](ISDK& s) { s.OnNewEventOnlyOnce(id, json); }, [&] { ReportAndroid::OnNewEventOnlyOnce(id, json); });
}

void ReportManager::SendRecord(NewReportJsonPropertiesBase& record, bool onlyOnce) {
  // Tested first, so that no JSON is built when the new style is off.
  if (!isUseNewReport()) return;
  const std::string key = record.GetEventKey();
  const std::string text = record.ToJson();
  const char* what = onlyOnce ? "上报：OnNewEventOnlyOnce:key[<b>" : "上报：OnNewEvent:key[<b>";
  // The report keeps its ids; its log line does not.
  CLog::ReportLog(what + key + "</b>]--JsonProperties[" + SecretMask::Blank(text) + "]");
  // Two strings select the primitive overloads, so this does not come back to a record overload.
  if (onlyOnce)
    OnNewEventOnlyOnce(key, text);
  else
    OnNewEvent(key, text);
}

// ---------------------------------------------------------------- old style

void ReportManager::OldEvent(const std::string& id, const std::string& label) {
  // The style test sits here, so callers such as NewReportGameFail can call this without testing
  // first.
  if (isUseOldReport()) OnEvent(id, label);
}

void ReportManager::ReportEvent(const std::string& key, const std::string& label, int count) {
  if (!isUseOldReport()) return;
  // A count of 0 means "no count" and sends the event with its label alone; a negative count is
  // passed on as it is.
  if (count != 0)
    OnEvent(key, label, count);
  else
    OnEvent(key, label);
}

void ReportManager::OnEvenToOnlyOnce(const std::string& id, const std::string& label) {
  // Calls the primitive directly with a count of 1, so unlike the overload below it writes no log
  // line.
  if (isUseOldReport()) OnEventOnlyOnce(id, label, 1);
}

void ReportManager::OnEvenToOnlyOnce(const std::string& id, const std::string& label, int n) {
  if (!isUseOldReport()) return;
  CLog::ReportLog("上报：OnEvenToOnlyOnce:key[<b>" + id + "</b>]--label[" + label + "]--count[" + std::to_string(n) + "]");
  OnEventOnlyOnce(id, label, n);
}

void ReportManager::ReportGameTimes(const std::string& key, int ms, const std::string& label) {
  if (!isUseOldReport()) return;
  // An empty label selects the event form without a label. The duration is in milliseconds, so
  // callers holding seconds multiply by 1000.
  if (label.empty())
    OnEventDuration(key, ms);
  else
    OnEventDuration(key, label, ms);
}

// ---------------------------------------------------------------- game and mode

void ReportManager::StartMineGame() {
  // Must come before NewStartMineGame, which reads and changes the global cached data.
  CashDataUtility::LoadCashData();
  OnEvenToOnlyOnce(ReportDefine::playpeople, GameName());
  NewStartMineGame();
  // Assigning a new timer destroys the one from an earlier start. The callback captures this,
  // which holds because the manager owns the timer.
  gameTimer = std::make_unique<Timer>([this](int t, int total) { NewReportGamePlayTime(t, total); });
  gameTimer->Start();
}

void ReportManager::NewStartMineGame() {
  auto& first = GetNewReportJsonData<JP::start_first>(true);
  auto& start = GetNewReportJsonData<JP::start>(true);
  auto& global = CashDataUtility::SDKGlobalCashData();
  // Read the previous name before the next line overwrites it, or the record would name the
  // current game as the last one.
  start.game_name_last = global.lastGameName;
  global.lastGameName = GameName();
  auto& played = global.GameIsplayed;
  // Each name is stored once, so the size counts different games, including this one. With A and B
  // stored and B last, starting C sends game_name_last B and game_total 3; starting A afterwards
  // leaves the total at 3.
  if (std::find(played.begin(), played.end(), GameName()) == played.end()) played.push_back(GameName());
  first.game_total = static_cast<int>(played.size());
  OnNewEventOnlyOnce(first);
  OnNewEvent(start);
  // Saves both changes made above, the last game name and the list of played games.
  CashDataUtility::SaveGlobalCashData();
}

// Goes through the text overload, so both ways of choosing a mode share the same parsing, reports
// and timer handling.
void ReportManager::StartGameModel(MineGameModel model) { StartGameModel(std::string(ModelName(model))); }

void ReportManager::StartGameModel(const std::string& name) {
  // Refused before anything is touched, so the current mode and its timer carry on.
  if (name.empty()) {
    CLog::Error("切换模式失败，模式名称为空字符串");
    return;
  }
  // Created once and reused for later modes. The callback takes no mode name;
  // NewReportGameModelPlayTime reads the current one when it runs.
  if (!modeTimer) modeTimer = std::make_unique<Timer>([this](int t, int total) { NewReportGameModelPlayTime(t, total); });
  // The timer is stopped while the old mode name is still set. If the name changed first, any time
  // reported during the stop would be booked to the new mode.
  if (ModeName() != "None") {
    CLog::ReportLog("离开模式[" + ModeName() + "]");
    modeTimer->Stop();
  }
  // A name that does not parse is still accepted: the enum becomes Customize while the text is
  // kept. "BossRush" is therefore stored and reported as "BossRush". A number such as "0" sets the
  // matching enum value, but the stored name stays "0".
  if (auto m = ParseModel(name)) {
    AppSetting::mineGameModel = *m;
  } else {
    AppSetting::mineGameModel = MineGameModel::Customize;
    CLog::ReportLog("不属于正常模式：[" + name + "]");
  }
  AppSetting::mineGameModelName = name;
  OnEvenToOnlyOnce(std::string(ReportDefine::playpeopleGameModel) + GameName(), name);
  NewStartGameModel(name);
  if (AdsManager::Instance) AdsManager::Instance->GameName = GameName() + "," + name;
  CLog::ReportLog("开始模式[" + name + "]");
  // "None" is reported as a mode but gets no timing, so going from "LevelModel" to "None" leaves
  // the timer stopped.
  if (name != "None") modeTimer->Start();
}

void ReportManager::NewStartGameModel(const std::string& name) {
  auto& r = GetNewReportJsonData<JP::mode_start>(true);
  r.mode_name = name;
  OnNewEvent(r);
}

void ReportManager::NewReportGamePlayTime(int times, int) {
  // The old style takes milliseconds and the record keeps seconds: 30 seconds go out as 30000
  // under "playtime" and as _duration 30.
  ReportGameTimes(ReportDefine::playtime, times * 1000, GameName());
  auto& r = GetNewReportJsonData<JP::gaming>(true);
  r._duration = times;
  OnNewEvent(r);
}

void ReportManager::NewReportGameModelPlayTime(int times, int) {
  auto& r = GetNewReportJsonData<JP::mode_gaming>(true);
  r.mode_name = ModeName();
  r._duration = times;
  OnNewEvent(r);
  ReportGameTimes(std::string(ReportDefine::playtimeGameModel) + GameName(), times * 1000, ModeName());
}

// ---------------------------------------------------------------- bus

namespace {
std::optional<bool> FirstBool(const GameFramework::ArgList& args) {
  if (args.empty()) return std::nullopt;
  // The pointer form of any_cast gives null for another type instead of throwing. Only a real bool
  // counts; an int 1 gives no value, and the callers then ignore the message.
  if (auto* b = std::any_cast<bool>(&args[0])) return *b;
  return std::nullopt;
}
}  // namespace

void ReportManager::GamePause(const GameFramework::ArgList& args) {
  auto paused = FirstBool(args);
  if (!paused) return;
  // Both timers follow each valid pause message, even when the level report is skipped below.
  for (auto* t : {gameTimer.get(), modeTimer.get()}) {
    if (!t) continue;
    if (*paused)
      t->Pause();
    else
      t->Continue();
  }
  // While the game itself holds the level paused, a general resume must not restart it. If the
  // game pauses a level and the app is then paused and resumed, the timers stop and go on, but the
  // level waits for NewReportGameContinue.
  if (m_levelReport.m_IsActivePause) {
    CLog::ReportLog("游戏主动暂停了关卡，暂时屏蔽通用暂停功能");
    return;
  }
  m_levelReport.GamePause(*paused);
}

void ReportManager::GameFocus(const GameFramework::ArgList& args) {
  // Focus reaches only the level report; the game and mode timers react to pause messages alone.
  if (auto focus = FirstBool(args)) m_levelReport.GameFocus(*focus);
}

void ReportManager::MineGameExitLogic(const GameFramework::ArgList&) {
  // The timers are stopped but kept: StartMineGame replaces the game timer, while StartGameModel
  // reuses the mode timer.
  if (gameTimer) gameTimer->Stop();
  if (modeTimer) modeTimer->Stop();
  m_levelReport.Stop();
  IsalreadyAddListener = false;
}

// ---------------------------------------------------------------- levels

void ReportManager::NewReportGameStart(JP::game_start* record, std::optional<int> LevelId) {
  // The level number: the record's when the new style is on too.
  std::optional<int> level = (isUseNewReport() && record) ? record->mode_level : LevelId;
  // With both styles on, a missing level returns here and skips the new style as well. With level
  // 5 in mode "LevelModel", the old style sends "starttimes", then its per-mode key, then
  // "levelstarttimes_" plus the game name with label "5", and the same label once under the
  // first-start key.
  if (isUseOldReport()) {
    if (!level) {
      CLog::Warning("上报关卡开始：缺少关卡数");
      return;
    }
    const std::string lv = std::to_string(*level);
    OldEvent(ReportDefine::starttimes, GameName());
    if (ModeName() != "None") OldEvent(ReportDefine::starttimesGameModel + GameName(), ModeName());
    // Testing the ending lets a custom mode such as "HardLevelModel" count as a level mode too.
    if (EndsWith(ModeName(), "LevelModel")) {
      OldEvent(ReportDefine::levelstarttimes + GameName(), lv);
      OnEvenToOnlyOnce(ReportDefine::levelFirsstarttimes + GameName(), lv);
    }
  }
  if (isUseNewReport() && record) {
    if (!record->mode_level) {
      CLog::Warning("上报关卡开始：缺少关卡数");
      return;
    }
    // Remembered for the video records, which carry the level but do not receive it as an
    // argument. StartLevel passes no record and so leaves this value alone.
    mode_Level = *record->mode_level;
    m_levelReport.Start(*record);
  }
}

void ReportManager::NewReportGameFail(JP::game_fail* record, std::optional<int>) {
  // Complete sends the same key, so "overtimes" counts finished rounds whatever their result. No
  // level is needed here, which is why the second parameter is unnamed.
  OldEvent(ReportDefine::overtimes, GameName());
  if (ModeName() != "None") OldEvent(ReportDefine::overtimesGameModel + GameName(), ModeName());
  if (isUseNewReport() && record) m_levelReport.Fail(*record);
}

void ReportManager::NewReportGameComplete(JP::game_complete* record, std::optional<int> LevelId) {
  // The record's level counts only when the new style is on; with the old style alone the caller
  // must pass LevelId, even if it has a record. Unlike a failure, a completion without a level
  // sends nothing in either style.
  std::optional<int> level = (isUseNewReport() && record) ? record->mode_level : LevelId;
  if (!level) {
    CLog::Warning("上报关卡完成：缺少关卡数");
    return;
  }
  OldEvent(ReportDefine::overtimes, GameName());
  if (ModeName() != "None") OldEvent(ReportDefine::overtimesGameModel + GameName(), ModeName());
  if (EndsWith(ModeName(), "LevelModel")) {
    const std::string lv = std::to_string(*level);
    OldEvent(ReportDefine::levelovertimes + GameName(), lv);
    OnEvenToOnlyOnce(ReportDefine::levelFirstovertimes + GameName(), lv);
  }
  if (isUseNewReport() && record) m_levelReport.Complete(*record);
}

void ReportManager::NewReportGameRevive(JP::game_revive* r) {
  // The level events from here on exist in the new style only, and a null record is ignored.
  if (isUseNewReport() && r) m_levelReport.Revive(*r);
}
void ReportManager::NewReportGameProgress(JP::game_progress* r) {
  if (isUseNewReport() && r) m_levelReport.Progress(*r);
}
void ReportManager::NewReportGameFoul(JP::game_foul* r) {
  if (isUseNewReport() && r) m_levelReport.Foul(*r);
}
void ReportManager::NewReportGameDraw(JP::game_draw* r) {
  if (isUseNewReport() && r) m_levelReport.GameDraw(*r);
}
void ReportManager::NewReportGameSkip(JP::game_skip* r) {
  if (isUseNewReport() && r) m_levelReport.Skip(*r);
}
void ReportManager::NewReportGamePause(JP::game_pause* r) {
  // Returning before the flag is set matters: with the new style off, m_IsActivePause stays as it
  // was and general pause messages still reach the level.
  if (!isUseNewReport() || !r) return;
  m_levelReport.m_IsActivePause = true;
  m_levelReport.Pause(*r);
}
void ReportManager::NewReportGameContinue(JP::game_continue* r) {
  if (!isUseNewReport() || !r) return;
  m_levelReport.m_IsActivePause = false;
  m_levelReport.Continue(*r);
}
void ReportManager::NewReportGameQuit() { m_levelReport.Quit(); }
void ReportManager::NewReportGameLevelTime(JP::level_gaming* r) {
  if (!isUseNewReport() || !r) return;
  // Writes into the caller's own record, replacing any mode name set there.
  r->mode_name = ModeName();
  OnNewEvent(*r);
}

void ReportManager::ReportAttEvent(AFReportBaseData& record) {
  const std::string key = record.GetEventKey();
  // Corrected before ToJson, so the text sent carries att as true even if the caller left it
  // unset.
  if (!record.att) {
    record.att = true;
    CLog::Warning("AF归因上报[" + key + "],att属性设置错误");
  }
  const std::string text = record.ToJson();
  CLog::ReportLog("AF归因上报：key[" + key + "]--JsonProperties[" + SecretMask::Blank(text) + "]");
  OnNewEvent(key, text);
}

// Without a record only the old-style events can go out; the same holds for OverLevel.
void ReportManager::StartLevel(int LevelId) { NewReportGameStart(nullptr, LevelId); }

void ReportManager::OverLevel(int LevelId, bool IsSuccess) {
  if (IsSuccess)
    NewReportGameComplete(nullptr, LevelId);
  else
    NewReportGameFail(nullptr, LevelId);
}

void ReportManager::ReportGameStartTimes() {
  const int n = static_cast<int>(engine::Time::RealtimeSinceStartup());
  // Despite the name, a value other than 0 means an earlier start was already recorded. The first
  // run finds 0, sends the "firstOpentimes_" label and sets the mark to 1, so later calls take
  // this branch.
  if (GameFramework::GlobalData::IsFirstStart() != 0) {
    OldEvent("OpenTime", ReportDefine::StartGametimes + std::to_string(n));
  } else {
    OldEvent("OpenTime", ReportDefine::FirsStartGametimes + std::to_string(n));
    GameFramework::GlobalData::SetIsFirstStart(1);
    GameFramework::UserDataPrefs::OnSave();
  }
}

// ---------------------------------------------------------------- videos

template <class T>
void ReportManager::SendVideo(const std::string& video_name, const std::string& p1, const std::string& p2) {
  // Shared by the five video events that carry two extra parameters. The level is the one
  // remembered by the last NewReportGameStart that had a record.
  if (!isUseNewReport()) return;
  auto& r = GetNewReportJsonData<T>(true);
  r.video_name = video_name;
  r.mode_level = mode_Level;
  r.video_param1 = p1;
  r.video_param2 = p2;
  r.mode_name = ModeName();
  OnNewEvent(r);
}

void ReportManager::NewReportVideoUnable(const std::string& name) {
  if (!isUseNewReport()) return;
  // Filled in here and not through SendVideo, because this event has no extra parameters to pass;
  // the next method does the same.
  auto& r = GetNewReportJsonData<JP::video_unable>(true);
  r.video_name = name;
  r.mode_level = mode_Level;
  r.mode_name = ModeName();
  OnNewEvent(r);
}
void ReportManager::NewReportVideoNoAds(const std::string& name) {
  if (!isUseNewReport()) return;
  auto& r = GetNewReportJsonData<JP::video_noAds>(true);
  r.video_name = name;
  r.mode_level = mode_Level;
  r.mode_name = ModeName();
  OnNewEvent(r);
}
void ReportManager::NewReportVideoShow(const std::string& n, const std::string& a, const std::string& b) { SendVideo<JP::video_show>(n, a, b); }
void ReportManager::NewReportVideoClick(const std::string& n, const std::string& a, const std::string& b) { SendVideo<JP::video_click>(n, a, b); }
void ReportManager::NewReportVideoSuccess(const std::string& n, const std::string& a, const std::string& b) { SendVideo<JP::video_success>(n, a, b); }
void ReportManager::NewReportVideoFail(const std::string& n, const std::string& a, const std::string& b) { SendVideo<JP::video_fail>(n, a, b); }
void ReportManager::NewReportVideoPlay(const std::string& n, const std::string& a, const std::string& b) { SendVideo<JP::video_play>(n, a, b); }

void ReportManager::ReportVideo(const std::string& videFlag) {
  if (!isUseOldReport()) return;
  const char* id = nullptr;
  // Each kind of video has two accepted spellings, a flag name and a number; an unknown flag sends
  // nothing.
  if (videFlag == "Flag1" || videFlag == "0") id = ReportDefine::Videoreward;
  else if (videFlag == "Flag2" || videFlag == "1") id = ReportDefine::Videoalive;
  else if (videFlag == "Flag3" || videFlag == "2") id = ReportDefine::VideoUnlock;
  if (!id) return;
  OnEvent(id, GameName());
  // Builds the per-mode key from the plain one, which gives the same text as the matching
  // GameModel constant. For "Flag2" in game G and mode "PVPModel", the events are "videoalive"
  // with label G, then "videoalive_G" with label "PVPModel".
  if (ModeName() != "None") OnEvent(std::string(id) + "_" + GameName(), ModeName());
}

// ---------------------------------------------------------------- diagnostics

void ReportManager::ReportGMToolOpen() {
  // The three methods here share one record type, and activity_name alone tells their events
  // apart.
  auto& r = GetNewReportJsonData<JP::activity_start>(true);
  r.activity_name = "gmtool_open";
  OnNewEvent(r);
}
void ReportManager::ReportGMLogOpen() {
  auto& r = GetNewReportJsonData<JP::activity_start>(true);
  r.activity_name = "gmtool_showlog";
  OnNewEvent(r);
}
void ReportManager::ReportGetDType() {
  auto& r = GetNewReportJsonData<JP::activity_start>(true);
  r.activity_name = "GetDomain_illegal";
  OnNewEvent(r);
}

void ReportManager::ReportLoginUserIDChange(const std::string& pre, const std::string& now) {
  // Only an unchanged, non-empty id is dropped. A first login from "" to "42" is sent, with the
  // previous id written as "空", meaning empty.
  if (!pre.empty() && pre == now) return;
  auto& r = GetNewReportJsonData<JP::login_userid_change>(true);
  r.login_lastuid = pre.empty() ? "空" : pre;
  r.login_uid = now.empty() ? "空" : now;
  OnNewEvent(r);
}

void ReportManager::Reportclient_error(int errorId, const std::string& errorMsg) {
  auto& r = GetNewReportJsonData<JP::engine_error>(true);
  r.engine_errormsg = errorMsg;
  r.engine_errorid = errorId;
  OnNewEvent(r);
}

void ReportManager::ReportSaveUserData(const std::string& Info) {
  auto& r = GetNewReportJsonData<JP::engine_save_userdata>(true);
  r.engine_data_info = Info;
  OnNewEvent(r);
}

std::string ReportManager::ReportGameName() {
  // The game's own name wins; otherwise the tool manager supplies one, and the result is empty if
  // there is no tool manager either.
  if (GameFramework::AppSetting::IsMineGameNamed()) return GameFramework::AppSetting::MineGameName();
  return SDKToolManager::Instance ? SDKToolManager::Instance->HostedGameName() : std::string();
}

void ReportManager::ReportOnlineConfigParams(const std::string& key, const std::string& result, const std::string& serial) {
  auto& r = GetNewReportJsonData<JP::engine_online_config_params>(true);
  r.result = result;
  r.parameter_name = key;
  r.serial_num = serial;
  OnNewEvent(r);
}

void ReportManager::ReportGameNetInfo(int netType, const std::string& url, const std::string& result, int errorCode,
                                      const std::string& errorMsg, int time) {
  if (url.empty()) return;
  // rfind with position 0 tests only the start of the text, so an address that contains the prefix
  // further on still passes. These checks come before the time limit, so a rejected address does
  // not use up the interval.
  if (url.rfind(FilterheadJar, 0) == 0 || url.rfind(FilterheadFile, 0) == 0) {
    if (CLog::IsShowLog()) CLog::Log("上报URL地址不合法：" + url);
    return;
  }
  const float now = engine::Time::UnscaledTime();
  // netReportWeekTime is the earliest time for the next report. With an interval of 10, a report
  // at 100 sets it to 110, so a call at 105 is dropped, not queued, and one at 110 goes out.
  if (now < netReportWeekTime) {
    CLog::FrameworkLog("网络上报时间间隔不满足要求");
    return;
  }
  netReportWeekTime = now + netReportInterval;
  auto& r = GetNewReportJsonData<JP::login_ReportGameNetInfo>(true);
  r.login_nettype = netType;
  r.result = result;
  r.login_url = url;
  r.login_errorcode = errorCode;
  r.login_errormsg = errorMsg;
  r.login_time = time;
  OnNewEvent(r);
}

void ReportManager::NewReportOpenUI(const std::string& UIName, const std::string&, const std::string& LastUIName,
                                    const std::string&) {
  if (!isUseNewReport()) return;
  auto& r = GetNewReportJsonData<JP::ui_open>(true);
  r.ui_name = UIName;
  // Left unset when there is no previous screen, so the record does not carry an empty name.
  if (!LastUIName.empty()) r.ui_name_last = LastUIName;
  OnNewEvent(r);
}

void ReportManager::NewReportCloseUI(const std::string& UIName, int, const std::string&) {
  if (!isUseNewReport()) return;
  auto& r = GetNewReportJsonData<JP::ui_close>(true);
  r.ui_name = UIName;
  OnNewEvent(r);
}

}  // namespace ZanthSDK
