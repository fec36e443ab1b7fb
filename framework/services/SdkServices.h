#pragma once
// What the framework core needs of the SDK: start-up, app information,
// permissions, ads, reports and tools. The SDK installs its implementation on
// the start-up road (a desktop without the SDK installs one that says so).

#include <optional>
#include <string>

#include "framework/services/Seam.h"

namespace GameFramework {

class ISdkServices {
 public:
  virtual ~ISdkServices() = default;
  virtual void InitSDK() = 0;                                      // ZanthSDKManager.InitSDK
  virtual void SetGameId(int gameId) = 0;                          // AppInfoManager.SetGameId
  virtual void TryRequestPermission(int homeEntries, float gameSeconds) = 0;  // PermissionMgr
  virtual void ClearPermissions() = 0;                             // PermissionMgr.ClearPermissions
  // AdsManager: false while the manager does not exist.
  virtual bool HasAdsManager() = 0;
  virtual void SetAdsGameName(const std::string& name) = 0;
  virtual void HideBanner() = 0;
  virtual void ShowUpdateDialog() = 0;                             // AppUserManager.ShowUpdateDalogStatic
  virtual void ReportGMLogOpen() = 0;                              // ReportManager
  virtual void StartMineGame() = 0;                                // ReportManager.StartMineGame
  virtual bool IsSupportLog() = 0;                                 // SDKToolManager.IsSupportLogStatic
  virtual void ShowToast(const std::string& msg) = 0;              // SDKToolManager.ShowToast
  virtual void NotifyGameStarted() = 0;                            // SDKToolManager game-started notice
  virtual bool IsGameHomeEngineGame() = 0;                         // SDKToolManager game-home query
};

Seam<ISdkServices>& SdkServices();

// What the framework's logs and files and the stored settings need of the SDK:
// its app information, its reports and the tool manager's answers.
class ISdkAppServices {
 public:
  virtual ~ISdkAppServices() = default;
  // AppInfoManager: empty until known.
  virtual std::string GetVersionName() = 0;
  virtual std::string GetPackageName() = 0;
  virtual std::string GetZanthId() = 0;
  virtual std::string GetDeviceId() = 0;
  // SDKToolManager.GetGameNetGroup: none while the tool manager does not exist.
  virtual std::optional<std::string> GetGameNetGroup() = 0;
  // SDKToolManager.GetDaysByFirstLaunch: days since the first launch.
  virtual int GetDaysByFirstLaunch() = 0;
  // SDKToolManager.IsDebugVer: true while the tool manager does not exist.
  virtual bool IsDebugVer() = 0;
  // SDKExtension.IsOpen(5): the rewarded-video function.
  virtual bool IsAdsVideoOpen() = 0;
  // ReportManager
  virtual void Reportclient_error(int errorId, const std::string& errorMsg) = 0;
  virtual void ReportLoginUserIDChange(const std::string& preUserId, const std::string& userId) = 0;
  // After each save of the stored settings: the login id, "userId空" or "空".
  virtual void ReportSaveUserData(const std::string& info) = 0;
  // The alternative platform SDK's key-value storage, called past every SDK
  // switch; with no such SDK set nothing is stored and a read gives the default.
  virtual void WebGlSetStringSync(const std::string& /*key*/, const std::string& /*value*/) {}
  virtual std::string WebGlGetStringSync(const std::string& /*key*/, const std::string& defaultValue) {
    return defaultValue;
  }
};

Seam<ISdkAppServices>& SdkAppServices();

}  // namespace GameFramework
