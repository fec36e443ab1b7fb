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

  static inline ReportManager* Instance = nullptr;
  static inline int mode_Level = 0;
  static inline UseReportType useReportType = UseReportType::ALL;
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
    record.mode_name = GameFramework::AppSetting::mineGameModelName;
    OnNewEvent(record);
  }
  void NewReport_item_get(JP::item_get& r) { NewReportWithMode(r); }
  void NewReport_item_cost(JP::item_cost& r) { NewReportWithMode(r); }
  void NewReport_item_use(JP::item_use& r) { NewReportWithMode(r); }
  void NewReport_activity_start(JP::activity_start& r) { NewReportWithMode(r); }
  void NewReport_activity_enter(JP::activity_enter& r) { NewReportWithMode(r); }
  void NewReport_activity_fail(JP::activity_fail& r) { NewReportWithMode(r); }
  void NewReport_activity_success(JP::activity_success& r) { NewReportWithMode(r); }
  void NewReport_activity_complete(JP::activity_complete& r) { NewReportWithMode(r); }
  void NewReport_insert_show(JP::insert_show& r) { NewReportWithMode(r); }
  void NewReport_insert_all(JP::insert_all& r) { NewReportWithMode(r); }
  void NewReport_insert_close(JP::insert_close& r) { NewReportWithMode(r); }
  void NewReport_tools_use(JP::tools_use& r) { NewReportWithMode(r); }
  void NewReport_res_downloadstart(JP::res_downloadstart& r) { OnNewEvent(r); }
  void NewReport_res_downloadover(JP::res_downloadover& r) { OnNewEvent(r); }
  void NewReport_res_downloadfail(JP::res_downloadfail& r) { OnNewEvent(r); }
  void NewReport_login_nethttperror(JP::login_nethttperror& r) { OnNewEvent(r); }
  void NewReport_login_request(JP::login_request& r) { OnNewEvent(r); }
  void NewReport_engine_online_config_params(JP::engine_online_config_params& r) { OnNewEvent(r); }
  void NewReport_game_foreground(JP::game_foreground&) {}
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
  void StartLevel(int LevelId);
  void OverLevel(int LevelId, bool IsSuccess);
  void ReportGameStartTimes();

  int lvTimes() const { return m_levelReport.LevelTime(); }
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

  static void ResetForTests();

 private:
  void SendRecord(NewReportJsonPropertiesBase& record, bool onlyOnce);
  void NewStartMineGame();
  void NewReportGamePlayTime(int times, int TotleTimes);
  void NewReportGameModelPlayTime(int times, int TotleTimes);
  void OldEvent(const std::string& id, const std::string& label);
  template <class T>
  void SendVideo(const std::string& video_name, const std::string& p1, const std::string& p2);

  std::map<std::string, std::unique_ptr<NewReportJsonPropertiesBase>> dicJsonData;
  // Records asked for fresh while one is cached: kept alive until the next ask.
  std::unique_ptr<NewReportJsonPropertiesBase> freshRecord;
  LevelReport m_levelReport;
  GameFramework::MsgDispatcher::EventHandler onExit, onFocus, onPause;
};

template <class T>
T& ReportManager::GetNewReportJsonData(bool ClearProperties, bool IsNew) {
  auto& slot = dicJsonData[T::kEventKey];
  T* record = nullptr;
  if (!slot) {
    slot = std::make_unique<T>();
    record = static_cast<T*>(slot.get());
  } else if (IsNew) {
    freshRecord = std::make_unique<T>();
    record = static_cast<T*>(freshRecord.get());
  } else {
    record = static_cast<T*>(slot.get());
  }
  record->game_name = GameFramework::AppSetting::MineGameName();
  if (ClearProperties) record->ClearProperties();
  return *record;
}

}  // namespace ZanthSDK
