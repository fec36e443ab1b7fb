#pragma once
// App, device and channel questions on the Android route: one static Java
// call each, logged with the SDK tag after it returns.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ZanthSDK {

class AppInfoAndroid {
 public:
  static std::string GetPackageName();
  static std::string GetVersionName();
  static std::string GetInstallVersion();
  static bool IsInstallVersion();
  static std::string GetAppChannel();
  static int GetAppChannelId();
  static void SetAppChannelId(int channelId);
  static bool IsFirstStartVer();
  static int GetStartNum();
  static std::int64_t GetFirstInstallTime();
  static int GetScreenWidth();
  static int GetScreenHeight();
  static int GetSystemLanguage();
  static std::string GetDeviceId();
  static std::string GetUUID();
  static bool IsWifi();
  static bool IsRootSystem();
  static std::string GetOsCountryCode();
  static int GetPublishCountryCode();
  static std::string GetPhoneInfo();
  static std::string GetLocalMacAddress();
  static std::string GetAndroidId();
  static std::string GetIMEI();
  static std::string GetIMSI();
  static std::int64_t GetAppBuildTime();
  static void ShowPreferences();
  static int GetSDAvailableSizeStatic();
  static int GetDesignModeStatic();
  static bool ShowMoreGameStatic();
  static std::string GetOnlineConfigParams(const std::string& param);
  static std::string GetOnlineConfigParamsByAppVer(const std::string& param);
  static void SetGameId(int gameId);
  static int GetDeviceLocalStatic();
  static void JumpToAppSetting();
  static void GetOnlineOsCountryCode();
  static int GetLocaleLanguageCode();
  static std::int64_t GetAppLastLaunchTimeStatic();
  static std::string GetUmengAppKey();
  static std::string GetAllOnlineConfigParamsStatic();
  static void OpenPrivacyRecallActStatic();
  static void JumpToPermissionSettingStatic();
  static bool ShowPrivacyRecallStatic();
  static int GetLocaleCountryCode();
  static std::string GetChannelInfoStatic();
};

}  // namespace ZanthSDK
