#pragma once
// Quiet bases for the fakes of the framework core's seams: each answer is the
// plainest one, so a fake overrides only what its test watches.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneManager.h"
#include "framework/services/FoundationServices.h"
#include "framework/services/ResourceServices.h"
#include "framework/services/SdkServices.h"
#include "framework/services/UiServices.h"

namespace testsupport {

struct QuietFoundation : GameFramework::IFoundationServices {
  void UserDataPrefsOnInit() override {}
  void UserDataPrefsOnSave() override {}
  void DataManagerPoolSetAutoCreate(bool) override {}
  void DataManagerPoolOnInit() override {}
  void DataManagerPoolSaveData() override {}
  void DataManagerPoolOnRelease() override {}
  void AudioManagerInit() override {}
  void AudioManagerDestroy() override {}
  void ResetConfigReadJsonUtility() override {}
  bool IsLookVideo() override { return false; }
  bool IsReleaseVersion() override { return false; }
  std::string LoginUserID() override { return loginUserId; }
  std::string MineAppName() override { return appName; }
  void SetMineAppName(const std::string& name) override { appName = name; }
  void SetOtherEngineGame(int, const std::string&) override {}
  int LocalLangLibrary() override { return langLibrary; }
  int AppDefaultLangType() override { return defaultLang; }
  void SetLocalLangLibrary(int library, int lang) override {
    langLibrary = library;
    defaultLang = lang;
  }
  std::string appName = "-1";
  std::string loginUserId;
  int langLibrary = 1, defaultLang = 0;  // ZH_CN
};

struct QuietSdk : GameFramework::ISdkServices {
  void InitSDK() override {}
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
  void ShowToast(const std::string& msg) override { toasts.push_back(msg); }
  void NotifyGameStarted() override {}
  bool IsGameHomeEngineGame() override { return false; }
  std::vector<std::string> toasts;
};

// No app information, a debug build, install day 0; reports are kept.
struct QuietSdkApp : GameFramework::ISdkAppServices {
  std::string GetVersionName() override { return versionName; }
  std::string GetPackageName() override { return packageName; }
  std::string GetZanthId() override { return zanthId; }
  std::string GetDeviceId() override { return deviceId; }
  std::optional<std::string> GetGameNetGroup() override { return netGroup; }
  int GetDaysByFirstLaunch() override { return installDay; }
  bool IsDebugVer() override { return true; }
  bool IsAdsVideoOpen() override { return false; }
  void Reportclient_error(int errorId, const std::string& errorMsg) override {
    clientErrors.emplace_back(errorId, errorMsg);
  }
  void ReportLoginUserIDChange(const std::string& pre, const std::string& now) override {
    loginChanges.emplace_back(pre, now);
  }
  void ReportSaveUserData(const std::string& info) override { saveReports.push_back(info); }
  std::string versionName, packageName, zanthId, deviceId;
  std::optional<std::string> netGroup;
  int installDay = 0;
  std::vector<std::pair<int, std::string>> clientErrors;
  std::vector<std::pair<std::string, std::string>> loginChanges;
  std::vector<std::string> saveReports;
};

struct QuietResources : GameFramework::IResourceServices {
  void LoadAsset(const std::string&, std::function<void(GameFramework::ResourcesInfo*)>) override {}
  void LoadScene(const std::string& sceneName) override { engine::SceneManager::LoadScene(sceneName); }
};

struct QuietUi : GameFramework::IUiServices {
  void TransitionHide(std::function<void()> onOver) override {
    if (onOver) onOver();
  }
  void SetLocalLangLibrary(int, int) override {}
  std::string LangText(const std::string& key) override { return key; }
  bool IsPointerOverUI(engine::Vector2) override { return false; }
};

// The UI layer's texts: the key itself unless the test says otherwise.
struct FakeUiTexts : QuietUi {
  std::string LangText(const std::string& key) override { return text ? text(key) : key; }
  std::function<std::string(const std::string&)> text;
};

// Installs a fake and hands back the installed object, for a test to watch.
template <class Fake, class I>
Fake& InstallFake(GameFramework::Seam<I>& seam) {
  auto fake = std::make_unique<Fake>();
  Fake& ref = *fake;
  seam.Install(std::move(fake));
  return ref;
}

// The framework core's seams that the game's stored settings, files and texts
// reach: nobody logged in, texts are their keys, the SDK's reports are kept.
struct QuietCore {
  QuietFoundation* foundation;
  QuietSdk* sdk;
  QuietSdkApp* sdkApp;
  QuietUi* ui;
};
inline QuietCore InstallQuietCore() {
  return {&InstallFake<QuietFoundation>(GameFramework::FoundationServices()),
          &InstallFake<QuietSdk>(GameFramework::SdkServices()),
          &InstallFake<QuietSdkApp>(GameFramework::SdkAppServices()), &InstallFake<QuietUi>(GameFramework::UiServices())};
}

}  // namespace testsupport
