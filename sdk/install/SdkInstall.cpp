#include "sdk/install/SdkInstall.h"

#include <memory>

#include "framework/services/SdkServices.h"
#include "game/foundation/services/SdkCoreServices.h"
#include "game/foundation/services/SdkSettingServices.h"
#include "game/foundation/services/SdkToolServices.h"
#include "sdk/core/appinfo/AppInfoManager.h"
#include "sdk/core/cache/CashDataUtility.h"
#include "sdk/core/host/WXSdkManager.h"
#include "sdk/core/permission/PermissionMgr.h"
#include "sdk/core/root/ZanthSDKManager.h"
#include "sdk/core/tools/SDKToolManager.h"
#include "sdk/core/services/RoutedServiceCalls.h"
#include "sdk/services/SdkServicesInstall.h"
#include "sdk/services/ads/AdsManager.h"
#include "sdk/services/notice/AntiAddiction.h"
#include "sdk/services/notice/UnderAgeLimitLevel.h"
#include "sdk/services/report/ReportManager.h"
#include "sdk/services/user/AppUserManager.h"

namespace ZanthSDK {

namespace {

SDKToolManager* Tool() { return SDKToolManager::Instance; }

// What the framework core asks of the SDK.
class FrameworkSdk final : public GameFramework::ISdkServices {
 public:
  void InitSDK() override { ZanthSDKManager::InitSDK(); }
  void SetGameId(int gameId) override {
    if (AppInfoManager::Instance) AppInfoManager::Instance->SetGameId(gameId);
  }
  void TryRequestPermission(int homeEntries, float gameSeconds) override {
    PermissionMgr::TryRequestPermission(homeEntries, gameSeconds);
  }
  void ClearPermissions() override { PermissionMgr::ClearPermissions(); }
  bool HasAdsManager() override { return AdsManager::Instance != nullptr; }
  void SetAdsGameName(const std::string& name) override {
    if (AdsManager::Instance) AdsManager::Instance->GameName = name;
  }
  void HideBanner() override {
    if (AdsManager::Instance) AdsManager::Instance->HideBanner();
  }
  void ShowUpdateDialog() override {
    if (AppUserManager::Instance) AppUserManager::Instance->ShowUpdateDalogStatic();
  }
  void ReportGMLogOpen() override { SdkServiceManagers()->ReportGMLogOpen(); }
  // The per-game records start with the cache files.
  void StartMineGame() override {
    if (ReportManager::Instance)
      ReportManager::Instance->StartMineGame();
    else
      CashDataUtility::LoadCashData();
  }
  bool IsSupportLog() override { return Tool() ? Tool()->IsSupportLogStatic() : false; }
  void ShowToast(const std::string& msg) override {
    if (Tool()) Tool()->ShowToast(msg);
  }
  void NotifyGameStarted() override {
    if (Tool()) Tool()->EngineGameStart_Override();
  }
  bool IsGameHomeEngineGame() override { return Tool() && Tool()->IsGameHomeEngine(); }
};

// What the game's start-up and sound front ask of the SDK core.
class GameSdkCore final : public Tolvane::ISdkCoreServices {
 public:
  void InitSDK() override { ZanthSDKManager::InitSDK(); }
  void AdddStartGameAction(std::function<void(const std::string&)> cb) override {
    ZanthSDKManager::Instance().AdddStartGameAction(std::move(cb));
  }
  bool IsInstallVersion() override { return AppInfoManager::Instance && AppInfoManager::Instance->IsInstallVersion(); }
  std::pair<int, int> GetAppChannel_Override() override {
    return AppInfoManager::Instance ? AppInfoManager::Instance->GetAppChannel_Override() : std::pair<int, int>{0, 0};
  }
  int GetAppChannelId() override { return AppInfoManager::Instance ? AppInfoManager::Instance->GetAppChannelId() : -1; }
  void SetAppChannelId(int channelId) override {
    if (AppInfoManager::Instance) AppInfoManager::Instance->SetAppChannelId(channelId);
  }
  std::string GetVersionName() override {
    return AppInfoManager::Instance ? AppInfoManager::Instance->GetVersionName() : std::string();
  }
};

// What the game asks of the SDK's tools and reports: the hosting lobby,
// platform sounds and vibration, the report style and the game model.
class GameSdkTools final : public Tolvane::ISdkToolServices {
 public:
  void GoUnionGameHomeStatic() override {
    if (Tool()) Tool()->GoUnionGameHomeStatic();
  }
  void ShowUnionGameStatic(int type, const std::string& name) override {
    if (Tool()) Tool()->ShowUnionGameStatic(type, name);
  }
  void SetReportStyle(int style) override { ReportManager::useReportType = static_cast<UseReportType>(style); }
  void ReportGamePlayTime(int times) override {
    if (ReportManager::Instance) ReportManager::Instance->ReportGamePlayTime(times);
  }
  void StartGameModel(int model) override {
    if (ReportManager::Instance) ReportManager::Instance->StartGameModel(static_cast<GameFramework::MineGameModel>(model));
  }
  void PreloadEffect(const std::string& paths) override {
    if (Tool()) Tool()->PreloadEffect(paths);
  }
  void End() override {
    if (Tool()) Tool()->End();
  }
  int PlayEffect(const std::string& path, float gain) override {
    return Tool() ? Tool()->PlayEffect(path, false, 1.0f, 0.0f, gain) : 0;
  }
  void StopEffect(int id) override {
    if (Tool()) Tool()->StopEffect(id);
  }
  void SetEffectsVolume(float v) override {
    if (Tool()) Tool()->SetEffectsVolume(v);
  }
  void VibrateStatic_Override(long long ms, int level) override {
    if (Tool()) Tool()->VibrateStatic_Override(ms, level);
  }
  void ShowAntiAddiction(bool isTop, float offsetY, const std::string& colour, const std::string& text) override {
    if (AppUserManager::Instance) AppUserManager::Instance->ShowAntiAddiction(isTop, offsetY, colour, text);
  }
  void CloseAntiAddiction() override {
    if (AppUserManager::Instance) AppUserManager::Instance->CloseAntiAddiction();
  }
};

// The settings pop-up's platform links, share request and account log-off.
class GameSdkSettings final : public Tolvane::ISdkSettingServices {
 public:
  void BindFunctionBtn(Tolvane::SettingSdkFunction function, engine::Button* button) override {
    SDKExtension::BindFunctionBtn(static_cast<SDKOpenFunction>(function), std::vector<engine::Button*>{button});
  }
  bool IsShowMoreSettingStatic() override { return Tool() && Tool()->IsShowMoreSettingStatic(); }
  void StartSettingStatic(const std::string& pageTitle) override {
    if (Tool()) Tool()->StartSettingStatic_M(pageTitle);
  }
  void ShowShareApp(int type, const std::string& title, const std::string& content) override {
    if (AppUserManager::Instance) AppUserManager::Instance->ShowShareApp(type, title, content);
  }
  void JumpToPermissionSettingStatic() override {
    if (AppInfoManager::Instance) AppInfoManager::Instance->JumpToPermissionSettingStatic();
  }
  void DoAccountLoginOffStatic() override {
    if (AppUserManager::Instance) AppUserManager::Instance->DoAccountLoginOffStatic();
  }
  void DoAccountLoginOffSuccessStatic() override {
    if (AppUserManager::Instance) AppUserManager::Instance->DoAccountLoginOffSuccessStatic();
  }
  int AddSDKLoginOutUserOver(std::function<void()> fn) override {
    return AppUserManager::Instance ? AppUserManager::Instance->AddSDKLoginOutUserOver(std::move(fn)) : 0;
  }
  void RemoveSDKLoginOutUserOver(int id) override {
    if (AppUserManager::Instance) AppUserManager::Instance->RemoveSDKLoginOutUserOver(id);
  }
};

}  // namespace

void SdkInstall::Install() {
  SdkServicesInstall::Install();
  AppBuildVersion::ShowAppBuildVersion();
  UnderAgeLimitLevel::RegisterType();
  if (!SdkGameServices().IsInstalled()) SdkGameServices().Install(std::make_unique<NoVideoBtnTable>());
  GameFramework::SdkServices().Install(std::make_unique<FrameworkSdk>());
  Tolvane::SdkCoreServices().Install(std::make_unique<GameSdkCore>());
  Tolvane::SdkToolServices().Install(std::make_unique<GameSdkTools>());
  Tolvane::SdkSettingServices().Install(std::make_unique<GameSdkSettings>());
  InstallDesktopMiniGameHost();
}

}  // namespace ZanthSDK
