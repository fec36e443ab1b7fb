#include "sdk/core/android/AppInfoAndroid.h"

#include "sdk/core/android/AndroidClass.h"
#include "sdk/core/android/JavaCall.h"

namespace ZanthSDK {

using platform::JavaType;
using platform::JavaValue;

std::string AppInfoAndroid::GetPackageName() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getPackageName", {}, JavaType::String, JavaLog::SDK).AsString();
}

std::string AppInfoAndroid::GetVersionName() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getVersionName", {}, JavaType::String, JavaLog::SDK).AsString();
}

std::string AppInfoAndroid::GetInstallVersion() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getInstallVersion", {}, JavaType::String, JavaLog::SDK).AsString();
}

bool AppInfoAndroid::IsInstallVersion() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "isInstallVersion", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

std::string AppInfoAndroid::GetAppChannel() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getAppChannel", {}, JavaType::String, JavaLog::SDK).AsString();
}

int AppInfoAndroid::GetAppChannelId() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getAppChannelId", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

void AppInfoAndroid::SetAppChannelId(int channelId) {
  JavaCall::Call(AndroidClass::GameActHelper(), "setAppChannelId", {{"channelId", JavaValue::Int(channelId)}}, JavaType::Void, JavaLog::SDK);
}

bool AppInfoAndroid::IsFirstStartVer() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "isFirstStartVer", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

int AppInfoAndroid::GetStartNum() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getStartNum", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

std::int64_t AppInfoAndroid::GetFirstInstallTime() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getFirstInstallTime", {}, JavaType::Long, JavaLog::SDK).AsLong();
}

int AppInfoAndroid::GetScreenWidth() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getScreenWidth", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

int AppInfoAndroid::GetScreenHeight() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getScreenHeight", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

int AppInfoAndroid::GetSystemLanguage() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getSystemLanguage", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

std::string AppInfoAndroid::GetDeviceId() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getDeviceId", {}, JavaType::String, JavaLog::SDK).AsString();
}

std::string AppInfoAndroid::GetUUID() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getUUID", {}, JavaType::String, JavaLog::SDK).AsString();
}

bool AppInfoAndroid::IsWifi() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "isWifi", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

bool AppInfoAndroid::IsRootSystem() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "isRootSystem", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

std::string AppInfoAndroid::GetOsCountryCode() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getOsCountryCode", {}, JavaType::String, JavaLog::SDK).AsString();
}

int AppInfoAndroid::GetPublishCountryCode() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getPublishCountryCode", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

std::string AppInfoAndroid::GetPhoneInfo() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getPhoneInfo", {}, JavaType::String, JavaLog::SDK).AsString();
}

std::string AppInfoAndroid::GetLocalMacAddress() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getLocalMacAddress", {}, JavaType::String, JavaLog::SDK).AsString();
}

std::string AppInfoAndroid::GetAndroidId() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getAndroidId", {}, JavaType::String, JavaLog::SDK).AsString();
}

std::string AppInfoAndroid::GetIMEI() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getIMEI", {}, JavaType::String, JavaLog::SDK).AsString();
}

std::string AppInfoAndroid::GetIMSI() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getIMSI", {}, JavaType::String, JavaLog::SDK).AsString();
}

std::int64_t AppInfoAndroid::GetAppBuildTime() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getAppBuildTime", {}, JavaType::Long, JavaLog::SDK).AsLong();
}

void AppInfoAndroid::ShowPreferences() {
  JavaCall::Call(AndroidClass::GameActHelper(), "showPreferences", {}, JavaType::Void, JavaLog::SDK);
}

int AppInfoAndroid::GetSDAvailableSizeStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getSDAvailableSizeStatic", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

int AppInfoAndroid::GetDesignModeStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getDesignModeStatic", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

bool AppInfoAndroid::ShowMoreGameStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "showMoreGameStatic", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

std::string AppInfoAndroid::GetOnlineConfigParams(const std::string& param) {
  return JavaCall::Call(AndroidClass::BaseActivityHelper(), "getOnlineConfigParams", {{"param", JavaValue::String(param)}}, JavaType::String, JavaLog::SDK).AsString();
}

std::string AppInfoAndroid::GetOnlineConfigParamsByAppVer(const std::string& param) {
  return JavaCall::Call(AndroidClass::BaseActivityHelper(), "getOnlineConfigParamsByAppVer", {{"param", JavaValue::String(param)}}, JavaType::String, JavaLog::SDK).AsString();
}

void AppInfoAndroid::SetGameId(int gameId) {
  JavaCall::Call(AndroidClass::GameActHelper(), "setGameId", {{"gameId", JavaValue::Int(gameId)}}, JavaType::Void, JavaLog::SDK);
}

int AppInfoAndroid::GetDeviceLocalStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getDeviceLocalStatic", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

void AppInfoAndroid::JumpToAppSetting() {
  JavaCall::Call(AndroidClass::GameActHelper(), "jumpToAppSetting", {}, JavaType::Void, JavaLog::SDK);
}

void AppInfoAndroid::GetOnlineOsCountryCode() {
  JavaCall::Call(AndroidClass::GameActHelper(), "getOnlineOsCountryCode", {}, JavaType::Void, JavaLog::SDK);
}

int AppInfoAndroid::GetLocaleLanguageCode() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getLocaleLanguageCode", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

std::int64_t AppInfoAndroid::GetAppLastLaunchTimeStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getAppLastLaunchTimeStatic", {}, JavaType::Long, JavaLog::SDK).AsLong();
}

std::string AppInfoAndroid::GetUmengAppKey() {
  return JavaCall::Call(AndroidClass::UserAppHelper(), "getUmengAppKey", {}, JavaType::String, JavaLog::SDK).AsString();
}

std::string AppInfoAndroid::GetAllOnlineConfigParamsStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getAllOnlineConfigParamsStatic", {}, JavaType::String, JavaLog::SDK).AsString();
}

void AppInfoAndroid::OpenPrivacyRecallActStatic() {
  JavaCall::Call(AndroidClass::GameActHelper(), "openPrivacyRecallActStatic", {}, JavaType::Void, JavaLog::SDK);
}

void AppInfoAndroid::JumpToPermissionSettingStatic() {
  JavaCall::Call(AndroidClass::GameActHelper(), "jumpToPermissionSettingStatic", {}, JavaType::Void, JavaLog::SDK);
}

bool AppInfoAndroid::ShowPrivacyRecallStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "showPrivacyRecallStatic", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

int AppInfoAndroid::GetLocaleCountryCode() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getLocaleCountryCode", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

std::string AppInfoAndroid::GetChannelInfoStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getChannelInfoStatic", {}, JavaType::String, JavaLog::SDK).AsString();
}

}  // namespace ZanthSDK
