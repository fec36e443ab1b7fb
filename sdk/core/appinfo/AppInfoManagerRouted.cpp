#include "sdk/core/appinfo/AppInfoManager.h"

#include "sdk/core/android/AppInfoAndroid.h"
#include "sdk/core/root/SdkRoute.h"

namespace ZanthSDK {

// Operations that only pass the call on by the routing rule.

std::string AppInfoManager::GetPackageName() {
  return Routed([](ISDK& sdk) { return sdk.GetPackageName(); }, [] { return AppInfoAndroid::GetPackageName(); });
}

std::string AppInfoManager::GetVersionName() {
  return Routed([](ISDK& sdk) { return sdk.GetVersionName(); }, [] { return AppInfoAndroid::GetVersionName(); });
}

std::string AppInfoManager::GetInstallVersion() {
  return Routed([](ISDK& sdk) { return sdk.GetInstallVersion(); }, [] { return AppInfoAndroid::GetInstallVersion(); });
}

bool AppInfoManager::IsInstallVersion() {
  return Routed([](ISDK& sdk) { return sdk.IsInstallVersion(); }, [] { return AppInfoAndroid::IsInstallVersion(); });
}

std::string AppInfoManager::GetAppChannel() {
  return Routed([](ISDK& sdk) { return sdk.GetAppChannel(); }, [] { return AppInfoAndroid::GetAppChannel(); });
}

int AppInfoManager::GetAppChannelId() {
  return Routed([](ISDK& sdk) { return sdk.GetAppChannelId(); }, [] { return AppInfoAndroid::GetAppChannelId(); });
}

void AppInfoManager::SetAppChannelId(int channelId) {
  Routed([&](ISDK& sdk) { return sdk.SetAppChannelId(channelId); }, [&] { return AppInfoAndroid::SetAppChannelId(channelId); });
}

bool AppInfoManager::IsFirstStartVer() {
  return Routed([](ISDK& sdk) { return sdk.IsFirstStartVer(); }, [] { return AppInfoAndroid::IsFirstStartVer(); });
}

int AppInfoManager::GetStartNum() {
  return Routed([](ISDK& sdk) { return sdk.GetStartNum(); }, [] { return AppInfoAndroid::GetStartNum(); });
}

std::int64_t AppInfoManager::GetFirstInstallTime() {
  return Routed([](ISDK& sdk) { return sdk.GetFirstInstallTime(); }, [] { return AppInfoAndroid::GetFirstInstallTime(); });
}

int AppInfoManager::GetScreenWidth() {
  return Routed([](ISDK& sdk) { return sdk.GetScreenWidth(); }, [] { return AppInfoAndroid::GetScreenWidth(); });
}

int AppInfoManager::GetScreenHeight() {
  return Routed([](ISDK& sdk) { return sdk.GetScreenHeight(); }, [] { return AppInfoAndroid::GetScreenHeight(); });
}

int AppInfoManager::GetSystemLanguage() {
  return Routed([](ISDK& sdk) { return sdk.GetSystemLanguage(); }, [] { return AppInfoAndroid::GetSystemLanguage(); });
}

std::string AppInfoManager::GetDeviceId() {
  return Routed([](ISDK& sdk) { return sdk.GetDeviceId(); }, [] { return AppInfoAndroid::GetDeviceId(); });
}

std::string AppInfoManager::GetUUID() {
  return Routed([](ISDK& sdk) { return sdk.GetUUID(); }, [] { return AppInfoAndroid::GetUUID(); });
}

bool AppInfoManager::IsWifi() {
  return Routed([](ISDK& sdk) { return sdk.IsWifi(); }, [] { return AppInfoAndroid::IsWifi(); });
}

bool AppInfoManager::IsRootSystem() {
  return Routed([](ISDK& sdk) { return sdk.IsRootSystem(); }, [] { return AppInfoAndroid::IsRootSystem(); });
}

std::string AppInfoManager::GetOsCountryCode() {
  return Routed([](ISDK& sdk) { return sdk.GetOsCountryCode(); }, [] { return AppInfoAndroid::GetOsCountryCode(); });
}

int AppInfoManager::GetPublishCountryCode() {
  return Routed([](ISDK& sdk) { return sdk.GetPublishCountryCode(); }, [] { return AppInfoAndroid::GetPublishCountryCode(); });
}

std::string AppInfoManager::GetPhoneInfo() {
  return Routed([](ISDK& sdk) { return sdk.GetPhoneInfo(); }, [] { return AppInfoAndroid::GetPhoneInfo(); });
}

std::string AppInfoManager::GetLocalMacAddress() {
  return Routed([](ISDK& sdk) { return sdk.GetLocalMacAddress(); }, [] { return AppInfoAndroid::GetLocalMacAddress(); });
}

std::int64_t AppInfoManager::GetAppBuildTime() {
  return Routed([](ISDK& sdk) { return sdk.GetAppBuildTime(); }, [] { return AppInfoAndroid::GetAppBuildTime(); });
}

void AppInfoManager::ShowPreferences() {
  Routed([](ISDK& sdk) { return sdk.ShowPreferences(); }, [] { return AppInfoAndroid::ShowPreferences(); });
}

int AppInfoManager::GetSDAvailableSizeStatic() {
  return Routed([](ISDK& sdk) { return sdk.GetSDAvailableSizeStatic(); }, [] { return AppInfoAndroid::GetSDAvailableSizeStatic(); });
}

int AppInfoManager::GetDesignModeStatic() {
  return Routed([](ISDK& sdk) { return sdk.GetDesignModeStatic(); }, [] { return AppInfoAndroid::GetDesignModeStatic(); });
}

bool AppInfoManager::ShowMoreGameStatic() {
  return Routed([](ISDK& sdk) { return sdk.ShowMoreGameStatic(); }, [] { return AppInfoAndroid::ShowMoreGameStatic(); });
}

std::string AppInfoManager::GetOnlineConfigParamsByAppVer(const std::string& param) {
  return Routed([&](ISDK& sdk) { return sdk.GetOnlineConfigParamsByAppVer(param); }, [&] { return AppInfoAndroid::GetOnlineConfigParamsByAppVer(param); });
}

int AppInfoManager::GetDeviceLocalStatic() {
  return Routed([](ISDK& sdk) { return sdk.GetDeviceLocalStatic(); }, [] { return AppInfoAndroid::GetDeviceLocalStatic(); });
}

void AppInfoManager::JumpToAppSetting() {
  Routed([](ISDK& sdk) { return sdk.JumpToAppSetting(); }, [] { return AppInfoAndroid::JumpToAppSetting(); });
}

int AppInfoManager::GetLocaleLanguageCode() {
  return Routed([](ISDK& sdk) { return sdk.GetLocaleLanguageCode(); }, [] { return AppInfoAndroid::GetLocaleLanguageCode(); });
}

std::int64_t AppInfoManager::GetAppLastLaunchTimeStatic() {
  return Routed([](ISDK& sdk) { return sdk.GetAppLastLaunchTimeStatic(); }, [] { return AppInfoAndroid::GetAppLastLaunchTimeStatic(); });
}

std::string AppInfoManager::GetAllOnlineConfigParamsStatic() {
  return Routed([](ISDK& sdk) { return sdk.GetAllOnlineConfigParamsStatic(); }, [] { return AppInfoAndroid::GetAllOnlineConfigParamsStatic(); });
}

void AppInfoManager::OpenPrivacyRecallActStatic() {
  Routed([](ISDK& sdk) { return sdk.OpenPrivacyRecallActStatic(); }, [] { return AppInfoAndroid::OpenPrivacyRecallActStatic(); });
}

void AppInfoManager::JumpToPermissionSettingStatic() {
  Routed([](ISDK& sdk) { return sdk.JumpToPermissionSettingStatic(); }, [] { return AppInfoAndroid::JumpToPermissionSettingStatic(); });
}

bool AppInfoManager::ShowPrivacyRecallStatic() {
  return Routed([](ISDK& sdk) { return sdk.ShowPrivacyRecallStatic(); }, [] { return AppInfoAndroid::ShowPrivacyRecallStatic(); });
}

int AppInfoManager::GetLocaleCountryCode() {
  return Routed([](ISDK& sdk) { return sdk.GetLocaleCountryCode(); }, [] { return AppInfoAndroid::GetLocaleCountryCode(); });
}

std::string AppInfoManager::GetChannelInfoStatic() {
  return Routed([](ISDK& sdk) { return sdk.GetChannelInfoStatic(); }, [] { return AppInfoAndroid::GetChannelInfoStatic(); });
}

}  // namespace ZanthSDK
