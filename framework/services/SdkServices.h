#pragma once
// What the framework core needs of the SDK: start-up, app information,
// permissions, ads, reports and tools. The SDK installs its implementation on
// the start-up road (a desktop without the SDK installs one that says so).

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

}  // namespace GameFramework
