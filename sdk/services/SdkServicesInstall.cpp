/*
 * Connects the SDK's service managers to the interfaces through which the SDK root, the framework,
 * the language start-up and the save rules ask their questions. Install hands over small stateless
 * adapter objects. Their methods look up the live manager at the moment of the call and pass the
 * question on, or give a neutral answer while that manager is absent. The adapters can therefore
 * be installed before the manager components exist. The components themselves are added later,
 * when the SDK root hands its game object to the add methods.
 */
#include "sdk/services/SdkServicesInstall.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/services/SdkServices.h"
#include "framework/settings/AppSetting.h"
#include "sdk/core/appinfo/AppInfoManager.h"
#include "sdk/core/root/ZanthSDKManager.h"
#include "sdk/core/tools/SDKToolManager.h"
#include "ui/lang/LangAppInfoServices.h"
#include "framework/CLog.h"
#include "game/foundation/services/AccountServices.h"
#include "sdk/core/services/SdkServiceManagers.h"
#include "sdk/services/ads/AdsManager.h"
#include "sdk/services/notice/AntiAddiction.h"
#include "sdk/services/report/ReportManager.h"
#include "sdk/services/user/AppUserManager.h"

namespace ZanthSDK {

namespace {

// Read the instance afresh on each call and never keep the pointer: the managers come and go with
// the SDK object, so a stored copy could dangle. The result may be null and has to be tested
// before use.
ReportManager* RM() { return ReportManager::Instance; }
AdsManager* Ads() { return AdsManager::Instance; }
AppUserManager* Users() { return AppUserManager::Instance; }

// What the SDK root asks of its service managers.
class ServiceManagers final : public ISdkServiceManagers {
 public:
  // The component check makes a repeated call harmless. A second AdsManager would take over the
  // static Instance in its Awake and leave the first one attached but no longer reached.
  void AddAdsAndReportManagers(engine::GameObject& root) override {
    if (!root.GetComponent<AdsManager>()) root.AddComponent<AdsManager>();
    if (!root.GetComponent<ReportManager>()) root.AddComponent<ReportManager>();
  }
  void AddAppUserManager(engine::GameObject& root) override {
    if (!root.GetComponent<AppUserManager>()) root.AddComponent<AppUserManager>();
  }
  // Works on the managers that exist by now and skips the others, so the add methods must have run
  // first for this step to take effect. It also puts the ad service's video reporting flag to off,
  // whatever was set before.
  void OnLaterInit() override {
    if (RM()) RM()->InitReportManager();
    if (Ads()) Ads()->IsOpenAdsRepory = false;
    if (Users()) Users()->driveEvaluate.reset();
  }
  // The answers combine the null test with the question: without the manager the result is false,
  // and the second half is not evaluated.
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
  // Lets the root tell a missing report manager from a report that was sent, since the report
  // calls below drop their data silently when there is none.
  bool HasReportManager() override { return RM() != nullptr; }
  void ReportOnlineConfigParams(const std::string& k, const std::string& r, const std::string& s) override {
    if (RM()) RM()->ReportOnlineConfigParams(k, r, s);
  }
  // Goes to a static function of the report manager, so unlike its neighbours it is passed on even
  // while no instance exists.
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
  // The text answers fall back to an empty string while the app information manager is absent, so
  // a caller that stores one of them should expect empty text early in the start-up.
  std::string GetVersionName() override { return Info() ? Info()->GetVersionName() : std::string(); }
  std::string GetPackageName() override { return Info() ? Info()->GetPackageName() : std::string(); }
  std::string GetZanthId() override { return Info() ? Info()->GetZanthId() : std::string(); }
  std::string GetDeviceId() override { return Info() ? Info()->GetDeviceId() : std::string(); }
  // Uses an empty optional for "no tool manager yet", which keeps that case apart from a real
  // answer that happens to be an empty group name.
  std::optional<std::string> GetGameNetGroup() override {
    if (!Tool()) return std::nullopt;
    return Tool()->GetGameNetGroup();
  }
  int GetDaysByFirstLaunch() override { return Tool() ? Tool()->GetDaysByFirstLaunch() : 0; }
  // Here the fallback is true: without a tool manager the build counts as a debug one. With the
  // manager present its own flag decides.
  bool IsDebugVer() override { return !Tool() || Tool()->IsDebugVer; }
  bool IsAdsVideoOpen() override { return SDKExtension::IsOpen(SDKOpenFunction::AdsVideo); }
  void Reportclient_error(int errorId, const std::string& errorMsg) override {
    if (RM()) RM()->Reportclient_error(errorId, errorMsg);
  }
  void ReportLoginUserIDChange(const std::string& pre, const std::string& now) override {
    if (RM()) RM()->ReportLoginUserIDChange(pre, now);
  }
  void ReportSaveUserData(const std::string& info) override {
    if (RM()) RM()->ReportSaveUserData(info);
  }
  // Drops the value when there is no other-platform SDK, so a write made then cannot be read back;
  // the matching read returns the caller's default.
  void WebGlSetStringSync(const std::string& key, const std::string& value) override {
    if (ISDK* sdk = OtherSdk()) sdk->WebGlSetStringSync(key, value);
  }
  std::string WebGlGetStringSync(const std::string& key, const std::string& defaultValue) override {
    ISDK* sdk = OtherSdk();
    return sdk ? sdk->WebGlGetStringSync(key, defaultValue) : defaultValue;
  }

 private:
  static AppInfoManager* Info() { return AppInfoManager::Instance; }
  static SDKToolManager* Tool() { return SDKToolManager::Instance; }
  // Null when the root is absent, and also when the root has no other-platform SDK, so callers
  // need just one test.
  static ISDK* OtherSdk() {
    ZanthSDKManager* root = ZanthSDKManager::Existing();
    return root ? root->OtherPlatformSdk() : nullptr;
  }
};

// Both answers are 0 until the app information manager exists.
class AppLangInfo final : public GameFramework::ILangAppInfoServices {
 public:
  int GetLocaleLanguageCode() override {
    return AppInfoManager::Instance ? AppInfoManager::Instance->GetLocaleLanguageCode() : 0;
  }
  int GetSystemLanguage() override { return AppInfoManager::Instance ? AppInfoManager::Instance->GetSystemLanguage() : 0; }
};

// The save rules read the login flow of the user services.
class SaveLogin final : public GameFramework::ISaveLoginServices {
 public:
  // All three must hold: the user manager exists, it has a login procedure, and the login has not
  // been marked invalid. The invalid mark is static, so it is shared and not tied to one procedure
  // object.
  bool HasLoginFlow() override { return Users() && Users()->LoginProcedure && !ILoginProcedure::IsLoginInvalid; }
  // Read from static login state, so it answers even without a user manager. A caller that needs a
  // live login has to ask HasLoginFlow as well.
  int AccountType() override { return static_cast<int>(ILoginProcedure::accountType); }
  bool IsUseServer() override { return Users() && Users()->IsUseServer(); }
};

}  // namespace

// Ownership of the adapters moves into the service slots. Nothing here touches a manager, so this
// can run before the SDK object has its components.
void SdkServicesInstall::Install() {
  SdkServiceManagers().Install(std::make_unique<ServiceManagers>());
  AntiAddiction::InstallAsNotice();
  GameFramework::SdkAppServices().Install(std::make_unique<AppServices>());
  // The phone's language decides the start-up language and whether the minors' notice shows.
  GameFramework::LangAppInfoServices().Install(std::make_unique<AppLangInfo>());
  GameFramework::SaveLoginServices().Install(std::make_unique<SaveLogin>());
}

}  // namespace ZanthSDK
