#pragma once
// The start-up road's answers for what a desktop lacks or the road has not
// reached yet: no SDK, a fresh player before the level hub and the home, no
// online parameters. The SDK, level control and the home install their own over
// these. The owners above the road (ads, skins, rewards, debug overlay, ...)
// have one install line each in app/GameLaunch.cpp instead.

#include <optional>
#include <string>

#include "framework/services/SdkServices.h"
#include "ui/lang/LangAppInfoServices.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/LevelHubServices.h"
#include "game/foundation/services/OnlineParamServices.h"
#include "game/foundation/services/SdkCoreServices.h"
#include "game/foundation/services/SdkSettingServices.h"
#include "game/foundation/services/SdkToolServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/pictures/LoadSpriteCtrl.h"

namespace Tolvane {

// The framework's SDK needs: no ads, reports or permissions; logging allowed;
// toasts written to the log.
class DesktopWithoutSdkServices : public GameFramework::ISdkServices {
 public:
  void InitSDK() override;
  void SetGameId(int) override {}
  void TryRequestPermission(int, float) override {}
  void ClearPermissions() override {}
  bool HasAdsManager() override { return false; }
  void SetAdsGameName(const std::string&) override {}
  void HideBanner() override {}
  void ShowUpdateDialog() override {}
  void ReportGMLogOpen() override {}
  void StartMineGame() override {}
  bool IsSupportLog() override { return true; }
  void ShowToast(const std::string& msg) override;
  void NotifyGameStarted() override {}
  bool IsGameHomeEngineGame() override { return false; }
};

// No app information or device id yet, no tool manager (a debug build, no net
// group, install day 0), the rewarded video off; reports written to the log.
class DesktopWithoutSdkAppServices : public GameFramework::ISdkAppServices {
 public:
  std::string GetVersionName() override { return {}; }
  std::string GetPackageName() override { return {}; }
  std::string GetZanthId() override { return {}; }
  std::string GetDeviceId() override { return {}; }
  std::optional<std::string> GetGameNetGroup() override { return std::nullopt; }
  int GetDaysByFirstLaunch() override { return 0; }
  bool IsDebugVer() override { return true; }
  bool IsAdsVideoOpen() override { return false; }
  void Reportclient_error(int errorId, const std::string& errorMsg) override;
  void ReportLoginUserIDChange(const std::string& preUserId, const std::string& userId) override;
  void ReportSaveUserData(const std::string& info) override;
};

// The platform layer's answers while the SDK is ignored: English, no region.
class DesktopWithoutSdkLangInfo : public GameFramework::ILangAppInfoServices {
 public:
  int GetLocaleLanguageCode() override { return 0; }
  int GetSystemLanguage() override { return 0; }
};

// The desktop's start road stands in for the SDK's manager object; no
// channel and no version name (no A/B test).
class DesktopWithoutSdkCoreServices : public ISdkCoreServices {
 public:
  void InitSDK() override;
  void AdddStartGameAction(std::function<void(const std::string&)> callback) override;
  bool IsInstallVersion() override { return true; }
  std::pair<int, int> GetAppChannel_Override() override { return {0, 0}; }
  int GetAppChannelId() override { return -1; }
  void SetAppChannelId(int) override {}
  std::string GetVersionName() override { return {}; }
};

// A desktop without the SDK: every platform link of the settings is closed
// (its button hides), the page and log-off requests are logged.
class DesktopWithoutSdkSettingServices : public ISdkSettingServices {
 public:
  void BindFunctionBtn(SettingSdkFunction function, engine::Button* button) override;
  bool IsShowMoreSettingStatic() override { return false; }
  void StartSettingStatic(const std::string& pageTitle) override;
  void ShowShareApp(int shareType, const std::string& title, const std::string& content) override;
  void JumpToPermissionSettingStatic() override;
  void DoAccountLoginOffStatic() override;
  void DoAccountLoginOffSuccessStatic() override;
  int AddSDKLoginOutUserOver(std::function<void()>) override { return 0; }
  void RemoveSDKLoginOutUserOver(int) override {}
};

// A player is new while no sound volume has ever been stored (the first-install
// defaults store one); there is no level line, pool or coin balance yet.
class FreshPlayerLevelServices : public NoLevelHub {
 public:
  bool IsFirstEnterGame() override;
  void EnterNormalLevel() override;
};

// The usual home; until its screens exist a request for one is only written down.
class FreshPlayerHomeServices : public IHomeServices {
 public:
  bool NHomeMenuIsOpen() override { return false; }
  std::string GetHomeUINamespace() override { return "Tolvane.UI.MainMenu"; }
  void OpenHomeScreen(const std::string& nameSpace, const std::string& className,
                      const std::vector<std::any>& args) override;
  // No home controller to hold it yet: kept here.
  void SetSpuzzleUnlockLv(int lv) override { spuzzleUnlockLv = lv; }
  int spuzzleUnlockLv = 0;
};

// A player who has chosen nothing wears the first tube skin of the tables on
// the first background; frames and insides are loose pictures under
// "SkinImgs/". The name shown is the game's word for the player.
class FreshPlayerSkins final : public NoSkins {
 public:
  int CurUseSkinId() override;
  void SetCurCupFrameSprite(std::function<void(engine::Sprite*)> done) override;
  void SetCurCupInsideSprite(std::function<void(engine::Sprite*)> done) override;
  std::string GetCurCapName() override;
  float GetCupInsideAph() override;
  std::string RankPlayerName() override;

 private:
  LoadSpriteCtrl pictures_;
};

// No online parameters: the flow row's level table stays.
class OfflineParamServices : public IOnlineParamServices {
 public:
  std::optional<int> LevelListTypeIndex() override { return std::nullopt; }
};

// Installs every one of the above.
void InstallStandInServices();

}  // namespace Tolvane
