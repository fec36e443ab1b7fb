#pragma once
// The answers of the phone's SDK on a desktop, which has none: no ads,
// purchases, sharing, permissions or platform pages. The start-up road installs
// them until the SDK layer installs its own over them; each says once in the
// log that it answers.

#include <optional>
#include <string>

#include "framework/services/SdkServices.h"
#include "ui/lang/LangAppInfoServices.h"
#include "game/foundation/services/SdkCoreServices.h"
#include "game/foundation/services/SdkSettingServices.h"
#include "game/foundation/services/SdkToolServices.h"

namespace Tolvane {

// Writes "desktop without the SDK: <what> answers" the first time it is asked.
class DesktopAnswerNote {
 public:
  explicit DesktopAnswerNote(const char* what) : what_(what) {}
  void operator()();

 private:
  const char* what_;
  bool said_ = false;
};

// The framework's SDK needs: no ads, reports or permissions; logging allowed;
// toasts written to the log.
class DesktopWithoutSdkServices : public GameFramework::ISdkServices {
 public:
  void InitSDK() override;
  void SetGameId(int) override { note_(); }
  void TryRequestPermission(int, float) override { note_(); }
  void ClearPermissions() override { note_(); }
  bool HasAdsManager() override { return note_(), false; }
  void SetAdsGameName(const std::string&) override { note_(); }
  void HideBanner() override { note_(); }
  void ShowUpdateDialog() override { note_(); }
  void ReportGMLogOpen() override { note_(); }
  void StartMineGame() override { note_(); }
  bool IsSupportLog() override { return note_(), true; }
  void ShowToast(const std::string& msg) override;
  void NotifyGameStarted() override { note_(); }
  bool IsGameHomeEngineGame() override { return note_(), false; }

 private:
  DesktopAnswerNote note_{"the SDK's ads, permissions and toasts"};
};

// No app information or device id, no tool manager (a debug build, no net
// group, install day 0), the rewarded video off; reports written to the log.
class DesktopWithoutSdkAppServices : public GameFramework::ISdkAppServices {
 public:
  std::string GetVersionName() override { return note_(), std::string(); }
  std::string GetPackageName() override { return note_(), std::string(); }
  std::string GetZanthId() override { return note_(), std::string(); }
  std::string GetDeviceId() override { return note_(), std::string(); }
  std::optional<std::string> GetGameNetGroup() override { return note_(), std::nullopt; }
  int GetDaysByFirstLaunch() override { return note_(), 0; }
  bool IsDebugVer() override { return note_(), true; }
  bool IsAdsVideoOpen() override { return note_(), false; }
  void Reportclient_error(int errorId, const std::string& errorMsg) override;
  void ReportLoginUserIDChange(const std::string& preUserId, const std::string& userId) override;
  void ReportSaveUserData(const std::string& info) override;

 private:
  DesktopAnswerNote note_{"the SDK's app information and reports"};
};

// The platform layer's language answers without the SDK: English, no region.
class DesktopWithoutSdkLangInfo : public GameFramework::ILangAppInfoServices {
 public:
  int GetLocaleLanguageCode() override { return note_(), 0; }
  int GetSystemLanguage() override { return note_(), 0; }

 private:
  DesktopAnswerNote note_{"the SDK's language"};
};

// The SDK's manager object on a desktop: the start road's own receiver; no
// channel and no version name (no A/B test).
class DesktopWithoutSdkCoreServices : public ISdkCoreServices {
 public:
  void InitSDK() override;
  void AdddStartGameAction(std::function<void(const std::string&)> callback) override;
  bool IsInstallVersion() override { return note_(), true; }
  std::pair<int, int> GetAppChannel_Override() override { return note_(), std::pair<int, int>{0, 0}; }
  int GetAppChannelId() override { return note_(), -1; }
  void SetAppChannelId(int) override { note_(); }
  std::string GetVersionName() override { return note_(), std::string(); }

 private:
  DesktopAnswerNote note_{"the SDK's manager"};
};

// Every platform link of the settings is closed (its button hides); the page,
// share and log-off requests are logged.
class DesktopWithoutSdkSettingServices : public ISdkSettingServices {
 public:
  void BindFunctionBtn(SettingSdkFunction function, engine::Button* button) override;
  bool IsShowMoreSettingStatic() override { return note_(), false; }
  void StartSettingStatic(const std::string& pageTitle) override;
  void ShowShareApp(int shareType, const std::string& title, const std::string& content) override;
  void JumpToPermissionSettingStatic() override;
  void DoAccountLoginOffStatic() override;
  void DoAccountLoginOffSuccessStatic() override;
  int AddSDKLoginOutUserOver(std::function<void()>) override { return note_(), 0; }
  void RemoveSDKLoginOutUserOver(int) override { note_(); }

 private:
  DesktopAnswerNote note_{"the SDK's settings links and sharing"};
};

// Installs every one of the above, the SDK's tools as absent (NoSdkTools) and
// no login (every save writes its local file).
void InstallStandInServices();

}  // namespace Tolvane
