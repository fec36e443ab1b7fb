#include "sdk/services/SdkServicesInstall.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/settings/AppSetting.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "sdk/core/appinfo/AppInfoManager.h"
#include "sdk/core/tools/SDKToolManager.h"
#include "ui/lang/LangServices.h"
#include "framework/CLog.h"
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

}  // namespace

void SdkServicesInstall::Install() {
  SdkServiceManagers().Install(std::make_unique<ServiceManagers>());
  AntiAddiction::InstallAsNotice();
  // The stored settings' neighbours: the install day, the build kind and the
  // login id reports.
  auto& hooks = GameFramework::GlobalData::Hooks();
  hooks.installDay = [] { return SDKToolManager::Instance ? SDKToolManager::Instance->GetDaysByFirstLaunch() : 0; };
  hooks.sdkIsDebugBuild = [] { return !SDKToolManager::Instance || SDKToolManager::Instance->IsDebugVer; };
  hooks.reportLoginUserIDChange = [](const std::string& pre, const std::string& now) {
    if (RM()) RM()->ReportLoginUserIDChange(pre, now);
  };
  // The phone's language decides whether the minors' notice shows.
  GameFramework::LangServices::Instance().systemLanguage = [] {
    return AppInfoManager::Instance ? AppInfoManager::Instance->GetSystemLanguage() : 0;
  };
  GameFramework::UserDataPrefs::ReportSaveUserData() = [](const std::string& info) {
    if (RM()) RM()->ReportSaveUserData(info);
  };
}

}  // namespace ZanthSDK
