#pragma once
// Tool calls on the Android route: one static Java call each, logged with
// the SDK tag after it returns (the sound-id and server-time calls write no line).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ZanthSDK {

class SDKToolAndroid {
 public:
  static void VibrateStatic(std::int64_t milliseconds, int shakeLevel);
  static void ShowToast(const std::string& msg);
  static void ShowExitDialog();
  static void OpenUrl(const std::string& url);
  static void CopyMsgToClipboard(const std::string& msg);
  static std::string GetClipboardMsg();
  static void Copy2SystemDCIM(const std::string& copyFile);
  static void GotoAppStore(const std::string& packageName);
  static std::string GetNetworkTypeStatic();
  static bool IsShowPolicy();
  static void GotoTermsServiceStatic();
  static void GotoPrivacyPolicyStatic();
  static void OpenApp(int id);
  static bool IsAppInstalled(int id);
  static bool IsShowRealNameRegistration();
  static bool IsShowContactInformation();
  static int GetDurationTimeStatic();
  static bool OnlineResStatic();
  static void EngineGameStart();
  static void PreloadEffect(const std::string& path);
  static int PlayEffect(const std::string& path, bool isLoop);
  static int PlayEffect(const std::string& path, bool isLoop, float pitch, float pan, float gain);
  static void PauseEffect(int soundId);
  static void ResumeEffect(int soundId);
  static void StopEffect(int soundId);
  static float GetEffectsVolume();
  static void SetEffectsVolume(float volume);
  static void UnloadEffect(const std::string& path);
  static void PauseAllEffects();
  static void ResumeAllEffects();
  static void StopAllEffects();
  static void SetAudioFocus(bool isAudioFocus);
  static void End();
  static int GetDaysByFirstLaunch();
  static bool IsDebugVersion();
  static int GetGameBanHaoType();
  static void ShowGameBanHao();
  static std::string CreateQRcodeSyncStatic(const std::string& content, int widthPix, int heightPix, int padding);
  static void CreateQRcodeAsyncStatic(const std::string& content, int widthPix, int heightPix, int padding);
  static std::string CheckSensitiveWord(const std::string& content);
  static void ShowUnionGameStatic(int gameType, const std::string& gameName);
  static void GoUnionGameHomeStatic();
  static int GetGameHomePageEngineStatic();
  static std::string GetPreviousVersion();
  static int GetNetworkingStateStatic();
  static std::string GetShiLingTiShiStatic();
  static void SetAppDebugStatic(int debug);
  static int GetAppDebugStatic(int debugLevel);
  static bool CanShowOppoGameCenterStatic();
  static void OpenOppoGameCenterStatic();
  static int GetKeyboardHeightStatic();
  static int GetPhotoCameraAuthorizationStateStatic(int ptype);
  static void ShowPhotoCameraAuthorizationStatic(int ptype);
  static std::int64_t GetServerTimeByServerTimeZoneStatic();
  static int GetAppInfoPageVersion();
  static void DownloadGoogleAsset(const std::string& moduleName);
  static std::string GetGoogleAssetPath(const std::string& moduleName);
  static void GameShowDelayNotify(const std::string& jsonStr);
  static void GameClearLocalNotify(const std::string& notifyId);
  static bool GameGetNotificationOpenState();
  static std::string GetGlobeIntent();
  static bool IsAutoTestStatic();
  static void SetUserProperty(const std::string& jsonString, bool isSaveToLocal);
  static void CheckSensitiveWordByUrlStatic(const std::string& value);
  static void RedeemGetAllInfoStatic();
  static void RedeemGetCodeStatic(const std::string& InfoId);
  static void RedeemVerifyCodeStatic(const std::string& CdkCode);
  static void RedeemOffCodeStatic(const std::string& InfoId, const std::string& CdkCode);
  static std::string GetGameCDNDomainStatic(const std::string& key);
  static std::string GetGameBizDomainStatic(const std::string& gamename, const std::string& businessName);
  static std::string GetGameBizIpStatic(const std::string& gamename, const std::string& businessName);
  static bool CheckCanOpenAppStatic(const std::string& packageName, const std::string& appleUrl);
  static bool OpenJumpAppActionStatic(const std::string& packageName, const std::string& appleUrl);
  static void CheckTestModeStatic();
  static bool IsSupportLogStatic();
  static void SetForbiddenBackPressStatic(bool forbidden);
  static void FileSelectorStatic(const std::string& fileFormat);
  static std::int64_t GetServerTimeStatic();
  static bool IsCurrentVersionOnlineParam();
  static void StartSettingStatic(const std::string& pageTitle);
  static bool IsShowMoreSettingStatic();
  static void SetGlobeIntent(const std::string& value);
  static void CheckThirdSensitiveInfoStatic(int etype, const std::string& checkInfo, const std::string& scenestr);
  static std::int64_t GetGoogleAssetTotalSize(const std::string& moduleName);
  static std::int64_t GetGoogleAssetDownloadSize(const std::string& moduleName);
  static int GameGetDevicePerformanceScore();
  static std::string GameGetDevicePerformanceJson();
  static std::string GetGameNetGroup();
};

}  // namespace ZanthSDK
