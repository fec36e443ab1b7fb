/*
 * Connects the SDK managers to the framework core and to the startup code. Install fills the two
 * service holders if they are still empty, hands the core a FrameworkSdk, and then assigns the
 * startup hooks. Adapter and hooks look up the tool and app-info managers at the moment of each
 * call, so Install may run before those managers exist; until then such calls do nothing or give a
 * neutral answer.
 */
#include "sdk/core/SdkInstall.h"

#include <memory>

#include "framework/services/CoreServices.h"
#include "game/startup/seams/StartupServices.h"
#include "sdk/core/appinfo/AppInfoManager.h"
#include "sdk/core/cache/CashDataUtility.h"
#include "sdk/core/permission/PermissionMgr.h"
#include "sdk/core/root/ZanthSDKManager.h"
#include "sdk/core/services/RoutedServiceCalls.h"
#include "sdk/core/tools/SDKToolManager.h"

namespace ZanthSDK {

namespace {

// Reads Instance afresh on each call instead of caching it, so a manager created after Install is
// still found.
SDKToolManager* Tool() { return SDKToolManager::Instance; }

// What the framework core asks of the SDK.
class FrameworkSdk final : public GameFramework::ISdkServices {
 public:
  void InitSDK() override { ZanthSDKManager::InitSDK(); }
  void SetGameId(int gameId) override {
    // An id that arrives before the manager exists is dropped, not stored for later.
    if (AppInfoManager::Instance) AppInfoManager::Instance->SetGameId(gameId);
  }
  void TryRequestPermission(int homeEntries, float gameSeconds) override {
    PermissionMgr::TryRequestPermission(homeEntries, gameSeconds);
  }
  void ClearPermissions() override { PermissionMgr::ClearPermissions(); }
  bool HasAdsManager() override { return false; }  // no ads manager on the SDK object yet
  void SetAdsGameName(const std::string&) override {}
  void HideBanner() override {}
  void ShowUpdateDialog() override {}
  // Uses the holder without a check, relying on Install having filled it before this adapter is
  // registered.
  void ReportGMLogOpen() override { SdkServiceManagers()->ReportGMLogOpen(); }
  // The per-game records start with the cache files.
  void StartMineGame() override { CashDataUtility::LoadCashData(); }
  bool IsSupportLog() override { return Tool() ? Tool()->IsSupportLogStatic() : false; }
  void ShowToast(const std::string& msg) override {
    if (Tool()) Tool()->ShowToast(msg);
  }
  void NotifyGameStarted() override {
    if (Tool()) Tool()->EngineGameStart_Override();
  }
  bool IsGameHomeEngineGame() override { return Tool() && Tool()->IsGameHomeEngine(); }
};

}  // namespace

void SdkInstall::Install() {
  // The check keeps a table that was installed earlier. The adapter and hooks below have no such
  // check and are set again on each call.
  if (!SdkServiceManagers().IsInstalled()) SdkServiceManagers().Install(std::make_unique<RoutedServiceCalls>());
  if (!SdkGameServices().IsInstalled()) SdkGameServices().Install(std::make_unique<NoVideoBtnTable>());
  GameFramework::CoreServices::InstallSdk(std::make_unique<FrameworkSdk>());

  // Must stay a reference, or the hooks would be assigned to a local copy.
  auto& s = Tolvane::StartupServices::Get();
  s.initSDK = [] { ZanthSDKManager::InitSDK(); };
  s.addStartGameAction = [](std::function<void(const std::string&)> cb) {
    ZanthSDKManager::Instance().AdddStartGameAction(std::move(cb));
  };
  s.goUnionGameHome = [] {
    if (Tool()) Tool()->GoUnionGameHomeStatic();
  };
  s.showUnionGame = [](int type, const std::string& name) {
    if (Tool()) Tool()->ShowUnionGameStatic(type, name);
  };
  s.isInstallVersion = [] { return AppInfoManager::Instance && AppInfoManager::Instance->IsInstallVersion(); };
  // The pair type is spelled out because a bare {0, 0} isn't allowed in a conditional expression.
  s.appChannel = [] {
    return AppInfoManager::Instance ? AppInfoManager::Instance->GetAppChannel_Override() : std::pair<int, int>{0, 0};
  };
  s.preloadEffect = [](const std::string& paths) {
    if (Tool()) Tool()->PreloadEffect(paths);
  };
  s.endEffects = [] {
    if (Tool()) Tool()->End();
  };
  s.vibrate = [](long long ms, int level) {
    if (Tool()) Tool()->VibrateStatic_Override(ms, level);
  };
  // Only the path and gain vary: a gain of 0.5 becomes PlayEffect(path, false, 1.0, 0.0, 0.5).
  // Without a manager the result is 0.
  s.playPlatformEffect = [](const std::string& path, float gain) {
    return Tool() ? Tool()->PlayEffect(path, false, 1.0f, 0.0f, gain) : 0;
  };
  s.stopPlatformEffect = [](int id) {
    if (Tool()) Tool()->StopEffect(id);
  };
  s.setPlatformEffectsVolume = [](float v) {
    if (Tool()) Tool()->SetEffectsVolume(v);
  };
}

}  // namespace ZanthSDK
