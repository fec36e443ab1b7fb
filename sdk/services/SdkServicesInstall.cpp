#include "sdk/services/SdkServicesInstall.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/services/SdkServices.h"
#include "framework/settings/AppSetting.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "sdk/core/appinfo/AppInfoManager.h"
#include "sdk/core/root/ZanthSDKManager.h"
#include "sdk/core/tools/SDKToolManager.h"
#include "ui/lang/LangServices.h"
#include "framework/CLog.h"
#include "game/level/services/LevelAdServices.h"
#include "sdk/core/services/SdkServiceManagers.h"
#include "sdk/services/ads/AdsManager.h"
#include "sdk/services/notice/AntiAddiction.h"
#include "sdk/services/report/ReportManager.h"
#include "sdk/services/user/AppUserManager.h"

namespace ZanthSDK {

namespace {

ReportManager* RM() { return ReportManager::Instance; }
AdsManager* Ads() { return AdsManager::Instance; }
AppUserManager* Users() { return AppUserManager::Instance; }

// What the SDK root asks of its service managers.
class ServiceManagers final : public ISdkServiceManagers {
 public:
  void AddAdsAndReportManagers(engine::GameObject& root) override {
    if (!root.GetComponent<AdsManager>()) root.AddComponent<AdsManager>();
    if (!root.GetComponent<ReportManager>()) root.AddComponent<ReportManager>();
  }
  void AddAppUserManager(engine::GameObject& root) override {
    if (!root.GetComponent<AppUserManager>()) root.AddComponent<AppUserManager>();
  }
  void OnLaterInit() override {
    if (RM()) RM()->InitReportManager();
    if (Ads()) Ads()->IsOpenAdsRepory = false;
    if (Users()) Users()->driveEvaluate.reset();
  }
  bool IsCanShowVideo() override { return Ads() && Ads()->IsCanShowVideo(); }
  bool IsVideoReady() override { return Ads() && Ads()->isVideoReady(); }
  int GetDrawVideoButtonStatusStatic() override { return Ads() ? Ads()->GetDrawVideoButtonStatusStatic() : 0; }
  void ShowDrawVideoStatic() override {
    if (Ads()) Ads()->ShowDrawVideoStatic();
  }
  void NotifyScreenSizeChanged() override {
    if (Ads()) Ads()->NotifyScreenSizeChanged();
  }
  bool IsShowShare_Override() override { return Users() && Users()->IsShowShare_Override(); }
  bool ShowLogin_Override() override { return Users() && Users()->ShowLogin_Override(); }
  void LoginComStatic(int inOrOut) override {
    if (Users()) Users()->LoginComStatic(inOrOut);
  }
  bool IsShowFeedback() override { return Users() && Users()->IsShowFeedback(); }
  void ShowFeedback() override {
    if (Users()) Users()->ShowFeedback();
  }
  bool IsRequestLocationInEeaOrUnknownStatic() override { return Users() && Users()->IsRequestLocationInEeaOrUnknownStatic(); }
  void ShowGDPRDialogStatic() override {
    if (Users()) Users()->ShowGDPRDialogStatic();
  }
  bool IsShowEvaluate() override { return Users() && Users()->IsShowEvaluate(); }
  bool HasReportManager() override { return RM() != nullptr; }
  void ReportOnlineConfigParams(const std::string& k, const std::string& r, const std::string& s) override {
    if (RM()) RM()->ReportOnlineConfigParams(k, r, s);
  }
  void OnEventOnlyOnce(const std::string& e, const std::string& l) override { ReportManager::OnEventOnlyOnce(e, l); }
  void ReportGetDType() override {
    if (RM()) RM()->ReportGetDType();
  }
  void ReportGMLogOpen() override {
    if (RM()) RM()->ReportGMLogOpen();
  }
};

// The SDK's app information, tool answers and reports, as the framework and
// the stored settings ask for them.
class AppServices final : public GameFramework::ISdkAppServices {
 public:
  std::string GetVersionName() override { return Info() ? Info()->GetVersionName() : std::string(); }
  std::string GetPackageName() override { return Info() ? Info()->GetPackageName() : std::string(); }
  std::string GetZanthId() override { return Info() ? Info()->GetZanthId() : std::string(); }
  std::string GetDeviceId() override { return Info() ? Info()->GetDeviceId() : std::string(); }
  std::optional<std::string> GetGameNetGroup() override {
    if (!Tool()) return std::nullopt;
    return Tool()->GetGameNetGroup();
  }
  int GetDaysByFirstLaunch() override { return Tool() ? Tool()->GetDaysByFirstLaunch() : 0; }
  bool IsDebugVer() override { return !Tool() || Tool()->IsDebugVer; }
  bool IsAdsVideoOpen() override { return SDKExtension::IsOpen(SDKOpenFunction::AdsVideo); }
  void Reportclient_error(int errorId, const std::string& errorMsg) override {
    if (RM()) RM()->Reportclient_error(errorId, errorMsg);
  }
  void ReportLoginUserIDChange(const std::string& pre, const std::string& now) override {
    if (RM()) RM()->ReportLoginUserIDChange(pre, now);
  }

 private:
  static AppInfoManager* Info() { return AppInfoManager::Instance; }
  static SDKToolManager* Tool() { return SDKToolManager::Instance; }
};

// The level hub's reports: level start and fail, coin and item records, the
// game model and the banner's size.
class LevelReports final : public Tolvane::ILevelAdServices {
 public:
  void ReportStartLeve(int level) override {
    if (!RM()) return;
    auto& r = RM()->GetNewReportJsonData<JP::game_start>(true);
    r.mode_level = level;
    RM()->NewReportGameStart(&r, level);
  }
  void ReportLevelFail(int level) override {
    if (!RM()) return;
    auto& r = RM()->GetNewReportJsonData<JP::game_fail>(true);
    r.mode_level = level;
    RM()->NewReportGameFail(&r, level);
  }
  void ReportItemGet(int itemType, int amount, int balance, int level) override {
    Tolvane::ItemReport i{"item_get", itemType, itemType, amount, balance, level};
    NewReport(i);
  }
  void ReportItemCost(int itemType, int amount, int balance, int level) override {
    Tolvane::ItemReport i{"item_cost", itemType, itemType, amount, balance, level};
    NewReport(i);
  }
  void NewReport(const Tolvane::ItemReport& i) override {
    if (!RM()) return;
    if (i.eventName == "item_cost") {
      auto& r = RM()->GetNewReportJsonData<JP::item_cost>(true);
      Fill(r, i);
      RM()->NewReport_item_cost(r);
    } else {
      auto& r = RM()->GetNewReportJsonData<JP::item_get>(true);
      Fill(r, i);
      RM()->NewReport_item_get(r);
    }
  }
  void StartGameModel(int model) override {
    if (RM()) RM()->StartGameModel(static_cast<GameFramework::MineGameModel>(model));
  }
  float GetBannerSizeScale(int position) override { return Ads() ? Ads()->GetBannerSizeScale(position) : 0.0f; }
  // The ad pacing installs its own answers over these on the start-up road;
  // without it an interstitial is shown at once and pacing reports are logged.
  void StartGameModelByName(const std::string& name) override {
    GameFramework::CLog::Log("level reports: game mode by name without the ad pacing: " + name);
  }
  void ShowInsertAD(bool restart, bool) override {
    if (Ads()) Ads()->ShowInterst(!restart);
  }
  void ShowQyxEndlessInsertInsertAD() override {
    if (Ads()) Ads()->ShowInterst(true);
  }
  void ReportActivityStart(int kind, int a, int b) override {
    GameFramework::CLog::Log("level reports: activity start without the ad pacing: " + std::to_string(kind) + "," +
                             std::to_string(a) + "," + std::to_string(b));
  }
  void ReportActivityCom(int kind) override {
    GameFramework::CLog::Log("level reports: activity complete without the ad pacing: " + std::to_string(kind));
  }
  void ReportActivityReward(int kind, int value) override {
    GameFramework::CLog::Log("level reports: activity reward without the ad pacing: " + std::to_string(kind) + "," +
                             std::to_string(value));
  }

 private:
  template <class T>
  static void Fill(T& r, const Tolvane::ItemReport& i) {
    r.mode_level = i.level;
    r.item_id = i.itemId;
    r.item_type1 = i.itemType;
    r.item_number = i.num;
    r.item_count = i.count;
  }
};

}  // namespace

void SdkServicesInstall::Install() {
  SdkServiceManagers().Install(std::make_unique<ServiceManagers>());
  Tolvane::LevelAdServices().Install(std::make_unique<LevelReports>());
  AntiAddiction::InstallAsNotice();
  GameFramework::SdkAppServices().Install(std::make_unique<AppServices>());
  // The phone's language decides whether the minors' notice shows.
  GameFramework::LangServices::Instance().systemLanguage = [] {
    return AppInfoManager::Instance ? AppInfoManager::Instance->GetSystemLanguage() : 0;
  };
  GameFramework::UserDataPrefs::ReportSaveUserData() = [](const std::string& info) {
    if (RM()) RM()->ReportSaveUserData(info);
  };
}

}  // namespace ZanthSDK
