/*
 * Gives game code one object to send analytics through, as plain text events by static calls or as
 * typed record events by way of the component. For a record event, a caller asks
 * GetNewReportJsonData for a record, fills its fields and hands it to a sender; the senders
 * generated by the macros pass it through OnNewEvent to SendRecord. Records belong to this
 * component and are reused, so a caller borrows one just long enough to fill and send it. Level
 * timing is left to the LevelReport held inside.
 */
#pragma once
// The SDK's analytics front, one component on the SDK object: old-style label
// events and new-style record events, the record cache (one record per
// event class), the current game mode, the whole-game, mode and level play
// clocks that report every 30 seconds, and the level report order check.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/MsgDispatcher.h"
#include "framework/settings/AppSetting.h"
#include "sdk/core/util/Timer.h"
#include "sdk/services/report/LevelReport.h"
#include "sdk/services/report/NewReportRecords.h"
#include "sdk/services/report/ReportDefine.h"

namespace ZanthSDK {

namespace JP = NewReport::JsonProperties;

class ReportManager : public engine::Behaviour {
 public:
  static constexpr int InvalidValue = -9999;
  static constexpr const char* FilterheadJar = "jar";
  static constexpr const char* FilterheadFile = "file";

  // A plain pointer that owns nothing and starts null, so code that may run before the component
  // exists has to test it.
  static inline ReportManager* Instance = nullptr;
  static inline int mode_Level = 0;
  static inline UseReportType useReportType = UseReportType::ALL;
  // Each check rules out just the opposite style, so ALL passes both, while OldReport passes this
  // one and fails the next. The style is read at each call, so a change counts from the next
  // check.
  static bool isUseOldReport() { return useReportType != UseReportType::NewReport; }
  static bool isUseNewReport() { return useReportType != UseReportType::OldReport; }

  ReportManager();
  ~ReportManager() override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  // One frame of the three clocks with the given frame time (tests).
  void Tick(float unscaledDelta);

  // --- routed primitives ---
  static void OnEvent(const std::string& event_id, const std::string& label);
  static void OnEvent(const std::string& event_id, const std::string& label, int n);
  static void OnEventDuration(const std::string& event_id, int ms);
  static void OnEventDuration(const std::string& event_id, const std::string& label, int ms);
  static void OnEventOnlyOnce(const std::string& event_id, const std::string& label);
  static void OnEventOnlyOnce(const std::string& event_id, const std::string& label, int n);
  static void TrackVideoStatic(int type);
  static void OnEventHomeApp();
  static void OnNewEvent(const std::string& eventId);
  static void OnNewEvent(const std::string& eventId, const std::string& jsonProperties);
  static void OnNewEventOnlyOnce(const std::string& eventId);
  static void OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties);

  // --- records ---
  template <class T>
  T& GetNewReportJsonData(bool ClearProperties = true, bool IsNew = false);
  // The game an event belongs to: the name the start-up gave it; before that
  // the game this build hosts, never the name of the data folder.
  static std::string ReportGameName();
  // T has to derive from NewReportJsonPropertiesBase, since SendRecord takes a reference to that
  // base. The non-const reference means a temporary can't be passed.
  template <class T>
  void OnNewEvent(T& record) {
    SendRecord(record, false);
  }
  template <class T>
  void OnNewEventOnlyOnce(T& record) {
    SendRecord(record, true);
  }
  template <class T>
  void NewReportCustomize(T& record) {
    SendRecord(record, false);
  }

  // --- the game's and framework's reports ---
  void InitReportManager();
  void StartMineGame();
  void StartGameModel(GameFramework::MineGameModel model);
  void StartGameModel(const std::string& name);
  // The empty body accepts the call and sends nothing.
  void ReportGamePlayTime(int) {}
  void NewReportGameStart(JP::game_start* record, std::optional<int> LevelId);
  void NewReportGameFail(JP::game_fail* record, std::optional<int> LevelId);
  void NewReportGameComplete(JP::game_complete* record, std::optional<int> LevelId);
  void NewReportGameRevive(JP::game_revive* record);
  void NewReportGameProgress(JP::game_progress* record);
  void NewReportGameFoul(JP::game_foul* record);
  void NewReportGameDraw(JP::game_draw* record);
  void NewReportGameSkip(JP::game_skip* record);
  void NewReportGamePause(JP::game_pause* record);
  void NewReportGameContinue(JP::game_continue* record);
  void NewReportGameQuit();
  void NewReportGameLevelTime(JP::level_gaming* record);
  // The family senders: with the mode name, or unchanged.
  template <class T>
  void NewReportWithMode(T& record) {
    // The mode name is read at the moment of sending and written into the caller's own record.
    // Setting mode_name beforehand therefore has no effect; an event that needs its own value
    // belongs in the unchanged family.
    record.mode_name = GameFramework::AppSetting::mineGameModelName;
    OnNewEvent(record);
  }
// The one argument serves as both method suffix and record class: game_click yields
// NewReport_game_click(JP::game_click& r). The class needs a mode_name member that accepts the
// setting's value, or the generated method stops the build.
#define TOLVANE_REPORT_WITH_MODE(e) \
  void NewReport_##e(JP::e& r) { NewReportWithMode(r); }
// For records that go out just as the caller filled them, so a mode name they carry has to be set
// by the caller.
#define TOLVANE_REPORT_UNCHANGED(e) \
  void NewReport_##e(JP::e& r) { OnNewEvent(r); }
  // An event belongs in one list or the other, not both: a second line with the same name would
  // define the same method twice.
  TOLVANE_REPORT_WITH_MODE(game_unlock)
  TOLVANE_REPORT_WITH_MODE(game_loadstart)
  TOLVANE_REPORT_WITH_MODE(game_loadover)
  TOLVANE_REPORT_WITH_MODE(game_loadfail)
  TOLVANE_REPORT_WITH_MODE(game_click)
  TOLVANE_REPORT_WITH_MODE(game_round_start)
  TOLVANE_REPORT_WITH_MODE(game_round_complete)
  TOLVANE_REPORT_WITH_MODE(item_get)
  TOLVANE_REPORT_WITH_MODE(item_cost)
  TOLVANE_REPORT_WITH_MODE(item_use)
  TOLVANE_REPORT_WITH_MODE(tools_fail)
  TOLVANE_REPORT_WITH_MODE(tools_use)
  TOLVANE_REPORT_WITH_MODE(activity_warmup)
  TOLVANE_REPORT_WITH_MODE(activity_unlock)
  TOLVANE_REPORT_WITH_MODE(activity_enter)
  TOLVANE_REPORT_WITH_MODE(activity_start)
  TOLVANE_REPORT_WITH_MODE(activity_fail)
  TOLVANE_REPORT_WITH_MODE(activity_success)
  TOLVANE_REPORT_WITH_MODE(activity_reward)
  TOLVANE_REPORT_WITH_MODE(activity_reset)
  TOLVANE_REPORT_WITH_MODE(activity_giveup)
  TOLVANE_REPORT_WITH_MODE(activity_complete)
  TOLVANE_REPORT_WITH_MODE(develop_levelup)
  TOLVANE_REPORT_WITH_MODE(element_use)
  TOLVANE_REPORT_WITH_MODE(element_result)
  TOLVANE_REPORT_WITH_MODE(insert_all)
  TOLVANE_REPORT_WITH_MODE(insert_nonet)
  TOLVANE_REPORT_WITH_MODE(insert_select)
  TOLVANE_REPORT_WITH_MODE(insert_show)
  TOLVANE_REPORT_WITH_MODE(insert_close)
  TOLVANE_REPORT_UNCHANGED(tools_unlock)
  TOLVANE_REPORT_UNCHANGED(live_activity_start)
  TOLVANE_REPORT_UNCHANGED(live_activity_click)
  TOLVANE_REPORT_UNCHANGED(live_activity_update)
  TOLVANE_REPORT_UNCHANGED(live_activity_complete)
  TOLVANE_REPORT_UNCHANGED(develop_trail)
  TOLVANE_REPORT_UNCHANGED(develop_unlock)
  TOLVANE_REPORT_UNCHANGED(develop_use)
  TOLVANE_REPORT_UNCHANGED(element_show)
  TOLVANE_REPORT_UNCHANGED(game_ui_sort)
  TOLVANE_REPORT_UNCHANGED(res_downloadstart)
  TOLVANE_REPORT_UNCHANGED(res_downloadover)
  TOLVANE_REPORT_UNCHANGED(res_downloadfail)
  TOLVANE_REPORT_UNCHANGED(res_read_fail)
  TOLVANE_REPORT_UNCHANGED(mail_check)
  TOLVANE_REPORT_UNCHANGED(mail_delete)
  TOLVANE_REPORT_UNCHANGED(mail_receive)
  TOLVANE_REPORT_UNCHANGED(inters_click)
  TOLVANE_REPORT_UNCHANGED(insert_show_level)
  TOLVANE_REPORT_UNCHANGED(tcp_delay)
  TOLVANE_REPORT_UNCHANGED(login_register)
  TOLVANE_REPORT_UNCHANGED(login_bind)
  TOLVANE_REPORT_UNCHANGED(login_request)
  TOLVANE_REPORT_UNCHANGED(login_success)
  TOLVANE_REPORT_UNCHANGED(login_fail)
  TOLVANE_REPORT_UNCHANGED(login_enterfsm)
  TOLVANE_REPORT_UNCHANGED(login_leavefsm)
  TOLVANE_REPORT_UNCHANGED(login_sdk)
  TOLVANE_REPORT_UNCHANGED(login_startserver)
  TOLVANE_REPORT_UNCHANGED(login_server)
  TOLVANE_REPORT_UNCHANGED(login_startsyndata)
  TOLVANE_REPORT_UNCHANGED(login_SynDatachangeuser)
  TOLVANE_REPORT_UNCHANGED(login_focusupdate)
  TOLVANE_REPORT_UNCHANGED(login_focusupload)
  TOLVANE_REPORT_UNCHANGED(login_synData_needUpdateData)
  TOLVANE_REPORT_UNCHANGED(login_syndata_needuploaddata)
  TOLVANE_REPORT_UNCHANGED(login_syndata_actionsuccess)
  TOLVANE_REPORT_UNCHANGED(login_syndata_fsmsuccess)
  TOLVANE_REPORT_UNCHANGED(login_nethttperror)
  TOLVANE_REPORT_UNCHANGED(login_download_request)
  TOLVANE_REPORT_UNCHANGED(login_download_success)
  TOLVANE_REPORT_UNCHANGED(login_download_fail)
  TOLVANE_REPORT_UNCHANGED(login_upload_request)
  TOLVANE_REPORT_UNCHANGED(login_upload_success)
  TOLVANE_REPORT_UNCHANGED(login_upload_fail)
  TOLVANE_REPORT_UNCHANGED(user_level_update)
  TOLVANE_REPORT_UNCHANGED(engine_online_config_params)
#undef TOLVANE_REPORT_WITH_MODE
#undef TOLVANE_REPORT_UNCHANGED
  // The level report sends these itself.
  void NewReport_game_foreground(JP::game_foreground&) {}
  // Empty like the one above, so a caller that sends this event here doesn't add a second copy
  // beside the level report's.
  void NewReport_game_background(JP::game_background&) {}
  void NewReportSkinUnlock(JP::skin_unlock& r) { OnNewEvent(r); }
  void NewReportSkinUse(JP::skin_use& r) { OnNewEvent(r); }

  void NewReportVideoUnable(const std::string& video_name);
  void NewReportVideoNoAds(const std::string& video_name);
  void NewReportVideoShow(const std::string& video_name, const std::string& p1, const std::string& p2);
  void NewReportVideoClick(const std::string& video_name, const std::string& p1, const std::string& p2);
  void NewReportVideoSuccess(const std::string& video_name, const std::string& p1, const std::string& p2);
  void NewReportVideoFail(const std::string& video_name, const std::string& p1, const std::string& p2);
  void NewReportVideoPlay(const std::string& video_name, const std::string& p1, const std::string& p2);
  void TrackVideo(int type) { TrackVideoStatic(type); }
  void ReportEvent(const std::string& key, const std::string& label, int count);
  void ReportVideo(const std::string& videFlag);
  void OnEvenToOnlyOnce(const std::string& event_id, const std::string& label);
  void OnEvenToOnlyOnce(const std::string& event_id, const std::string& label, int n);
  void ReportGameTimes(const std::string& key, int ms, const std::string& label);

  void ReportGMToolOpen();
  void ReportGMLogOpen();
  void ReportGetDType();
  void ReportLoginUserIDChange(const std::string& preUserId, const std::string& userId);
  void Reportclient_error(int errorId, const std::string& errorMsg);
  void ReportSaveUserData(const std::string& Info);
  void ReportOnlineConfigParams(const std::string& key, const std::string& result, const std::string& serial_num);
  void ReportGameNetInfo(int netType, const std::string& url, const std::string& result, int errorCode,
                         const std::string& errorMsg, int time);
  void NewReportOpenUI(const std::string& UIName, const std::string& UImode, const std::string& LastUIName,
                       const std::string& LastUIMode);
  void NewReportCloseUI(const std::string& UIName, int _duration, const std::string& UImode);
  // An attribution (install-source) record, written whole and sent whatever
  // the report style says.
  void ReportAttEvent(AFReportBaseData& record);
  void StartLevel(int LevelId);
  void OverLevel(int LevelId, bool IsSuccess);
  void ReportGameStartTimes();

  int lvTimes() const { return m_levelReport.LevelTime(); }
  // Hands out a reference to a member, so changes made through it reach the report used here, and
  // it mustn't be kept beyond this component's life.
  LevelReport& levelReport() { return m_levelReport; }
  bool IsalreadyAddListener = false;
  float netReportInterval = 10;
  float netReportWeekTime = 0;
  std::unique_ptr<Timer> gameTimer;
  std::unique_ptr<Timer> modeTimer;

  // The bus handlers.
  void GamePause(const GameFramework::ArgList& args);
  void GameFocus(const GameFramework::ArgList& args);
  void MineGameExitLogic(const GameFramework::ArgList& args);

 private:
  void SendRecord(NewReportJsonPropertiesBase& record, bool onlyOnce);
  void NewStartMineGame();
  void NewStartGameModel(const std::string& name);
  void NewReportGamePlayTime(int times, int TotleTimes);
  void NewReportGameModelPlayTime(int times, int TotleTimes);
  void OldEvent(const std::string& id, const std::string& label);
  // Just declared in this header, so the definition has to be visible in each source file that
  // instantiates it.
  template <class T>
  void SendVideo(const std::string& video_name, const std::string& p1, const std::string& p2);

  // Keyed by each class's kEventKey. The map owns the records through pointers, so adding an event
  // class doesn't move existing records and references already handed out stay valid.
  std::map<std::string, std::unique_ptr<NewReportJsonPropertiesBase>> dicJsonData;
  // Records asked for fresh while one is cached: kept alive until the next ask.
  std::unique_ptr<NewReportJsonPropertiesBase> freshRecord;
  LevelReport m_levelReport;
  GameFramework::MsgDispatcher::EventHandler onExit, onFocus, onPause;
};

// Two ordinary asks for the same class return the same object. With the defaults, the second ask
// clears what the first caller had filled in, so a record should be sent before its class is asked
// for again. A caller that needs two at once passes IsNew.
template <class T>
T& ReportManager::GetNewReportJsonData(bool ClearProperties, bool IsNew) {
  auto& slot = dicJsonData[T::kEventKey];
  T* record = nullptr;
  if (!slot) {
    // A first ask lands here even with IsNew set, so the new record goes into the cache and a
    // later ordinary ask returns this same object.
    slot = std::make_unique<T>();
    record = static_cast<T*>(slot.get());
  } else if (IsNew) {
    // One slot serves all classes: assigning it destroys the previous fresh record, even one of
    // another class, so references to that record end here. The cached record is untouched.
    freshRecord = std::make_unique<T>();
    record = static_cast<T*>(freshRecord.get());
  } else {
    // The cast is unchecked and rests on the key alone, so no two record classes may share a
    // kEventKey.
    record = static_cast<T*>(slot.get());
  }
  // Stamped on each ask, not just at creation, so a record cached before the game name was set
  // picks up the current one. Clearing comes after, so a ClearProperties that reset game_name
  // would undo this.
  record->game_name = ReportGameName();
  // Passing false keeps the values of the previous use, which suits a record filled over several
  // steps.
  if (ClearProperties) record->ClearProperties();
  return *record;
}

}  // namespace ZanthSDK
