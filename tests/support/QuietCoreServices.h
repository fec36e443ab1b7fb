#pragma once
// Quiet bases for the fakes of the framework core's seams: each answer is the
// plainest one, so a fake overrides only what its test watches.

#include <functional>
#include <string>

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
  void ShowToast(const std::string&) override {}
  void NotifyGameStarted() override {}
  bool IsGameHomeEngineGame() override { return false; }
};

struct QuietResources : GameFramework::IResourceServices {
  void LoadAsset(const std::string&, std::function<void(GameFramework::ResourcesInfo*)>) override {}
  void LoadScene(const std::string& sceneName) override { engine::SceneManager::LoadScene(sceneName); }
  void CheckResourceCollection() override {}
};

struct QuietUi : GameFramework::IUiServices {
  void TransitionHide(std::function<void()> onOver) override {
    if (onOver) onOver();
  }
  void SetLocalLangLibrary(int, int) override {}
};

}  // namespace testsupport
