#pragma once
// What the framework core calls in the SDK: start-up, app information,
// permissions, ads, reports and tools. Least form: nothing happens, logging is
// allowed, the platform's game home is not an engine game.

#include <string>

namespace GameFramework {

class ISdkServices {
 public:
  virtual ~ISdkServices() = default;
  virtual void InitSDK() {}                                     // ZanthSDKManager.InitSDK
  virtual void SetGameId(int gameId) {}                         // AppInfoManager.SetGameId
  virtual void TryRequestPermission(int homeEntries, float gameSeconds) {}  // PermissionMgr
  virtual void ClearPermissions() {}                            // PermissionMgr.ClearPermissions
  // AdsManager: false while the manager does not exist.
  virtual bool HasAdsManager() { return false; }
  virtual void SetAdsGameName(const std::string& name) {}
  virtual void HideBanner() {}
  virtual void ShowUpdateDialog() {}                            // AppUserManager.ShowUpdateDalogStatic
  virtual void ReportGMLogOpen() {}                             // ReportManager
  virtual void StartMineGame() {}                               // ReportManager.StartMineGame
  virtual bool IsSupportLog() { return true; }                  // SDKToolManager.IsSupportLogStatic
  virtual void ShowToast(const std::string& msg) {}             // SDKToolManager.ShowToast
  virtual void NotifyGameStarted() {}                           // SDKToolManager game-started notice
  virtual bool IsGameHomeEngineGame() { return false; }         // SDKToolManager game-home query
};

}  // namespace GameFramework
