#include "sdk/core/android/SDKToolAndroid.h"

#include "sdk/core/android/AndroidClass.h"
#include "sdk/core/android/JavaCall.h"

namespace ZanthSDK {

using platform::JavaType;
using platform::JavaValue;

void SDKToolAndroid::VibrateStatic(std::int64_t milliseconds, int shakeLevel) {
  JavaCall::Call(AndroidClass::GameActHelper(), "vibrateStatic", {{"milliseconds", JavaValue::Long(milliseconds)}, {"shakeLevel", JavaValue::Int(shakeLevel)}}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::ShowToast(const std::string& msg) {
  JavaCall::Call(AndroidClass::GameActHelper(), "showToast", {{"msg", JavaValue::String(msg)}}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::ShowExitDialog() {
  JavaCall::Call(AndroidClass::GameActHelper(), "showExitDialog", {}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::OpenUrl(const std::string& url) {
  JavaCall::Call(AndroidClass::GameActHelper(), "openUrl", {{"url", JavaValue::String(url)}}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::CopyMsgToClipboard(const std::string& msg) {
  JavaCall::Call(AndroidClass::GameActHelper(), "copyMsgToClipboard", {{"msg", JavaValue::String(msg)}}, JavaType::Void, JavaLog::SDK);
}

std::string SDKToolAndroid::GetClipboardMsg() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getClipboardMsg", {}, JavaType::String, JavaLog::SDK).AsString();
}

void SDKToolAndroid::Copy2SystemDCIM(const std::string& copyFile) {
  JavaCall::Call(AndroidClass::GameActHelper(), "copy2SystemDCIM", {{"copyFile", JavaValue::String(copyFile)}}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::GotoAppStore(const std::string& packageName) {
  JavaCall::Call(AndroidClass::GameActHelper(), "gotoAppStore", {{"packageName", JavaValue::String(packageName)}}, JavaType::Void, JavaLog::SDK);
}

std::string SDKToolAndroid::GetNetworkTypeStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getNetworkTypeStatic", {}, JavaType::String, JavaLog::SDK).AsString();
}

bool SDKToolAndroid::IsShowPolicy() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "isShowPolicy", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

void SDKToolAndroid::GotoTermsServiceStatic() {
  JavaCall::Call(AndroidClass::GameActHelper(), "gotoTermsServiceStatic", {}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::GotoPrivacyPolicyStatic() {
  JavaCall::Call(AndroidClass::GameActHelper(), "gotoPrivacyPolicyStatic", {}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::OpenApp(int id) {
  JavaCall::Call(AndroidClass::GameActHelper(), "openApp", {{"id", JavaValue::Int(id)}}, JavaType::Void, JavaLog::SDK);
}

bool SDKToolAndroid::IsAppInstalled(int id) {
  return JavaCall::Call(AndroidClass::GameActHelper(), "isAppInstalled", {{"id", JavaValue::Int(id)}}, JavaType::Bool, JavaLog::SDK).AsBool();
}

bool SDKToolAndroid::IsShowRealNameRegistration() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "isShowRealNameRegistration", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

bool SDKToolAndroid::IsShowContactInformation() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "isShowContactInformation", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

int SDKToolAndroid::GetDurationTimeStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getDurationTimeStatic", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

bool SDKToolAndroid::OnlineResStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "onlineResStatic", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

void SDKToolAndroid::EngineGameStart() {
  JavaCall::Call(AndroidClass::GameActHelper(), "engineGameStart", {}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::PreloadEffect(const std::string& path) {
  JavaCall::Call(AndroidClass::GameActHelper(), "preloadEffect", {{"path", JavaValue::String(path)}}, JavaType::Void, JavaLog::SDK);
}

int SDKToolAndroid::PlayEffect(const std::string& path, bool isLoop) {
  return JavaCall::Call(AndroidClass::GameActHelper(), "playEffect", {{"path", JavaValue::String(path)}, {"isLoop", JavaValue::Bool(isLoop)}}, JavaType::Int, JavaLog::None).AsInt();
}

int SDKToolAndroid::PlayEffect(const std::string& path, bool isLoop, float pitch, float pan, float gain) {
  return JavaCall::Call(AndroidClass::GameActHelper(), "playEffect", {{"path", JavaValue::String(path)}, {"isLoop", JavaValue::Bool(isLoop)}, {"pitch", JavaValue::Float(pitch)}, {"pan", JavaValue::Float(pan)}, {"gain", JavaValue::Float(gain)}}, JavaType::Int, JavaLog::None).AsInt();
}

void SDKToolAndroid::PauseEffect(int soundId) {
  JavaCall::Call(AndroidClass::GameActHelper(), "pauseEffect", {{"soundId", JavaValue::Int(soundId)}}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::ResumeEffect(int soundId) {
  JavaCall::Call(AndroidClass::GameActHelper(), "resumeEffect", {{"soundId", JavaValue::Int(soundId)}}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::StopEffect(int soundId) {
  JavaCall::Call(AndroidClass::GameActHelper(), "stopEffect", {{"soundId", JavaValue::Int(soundId)}}, JavaType::Void, JavaLog::None);
}

float SDKToolAndroid::GetEffectsVolume() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getEffectsVolume", {}, JavaType::Float, JavaLog::SDK).AsFloat();
}

void SDKToolAndroid::SetEffectsVolume(float volume) {
  JavaCall::Call(AndroidClass::GameActHelper(), "setEffectsVolume", {{"volume", JavaValue::Float(volume)}}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::UnloadEffect(const std::string& path) {
  JavaCall::Call(AndroidClass::GameActHelper(), "unloadEffect", {{"path", JavaValue::String(path)}}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::PauseAllEffects() {
  JavaCall::Call(AndroidClass::GameActHelper(), "pauseAllEffects", {}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::ResumeAllEffects() {
  JavaCall::Call(AndroidClass::GameActHelper(), "resumeAllEffects", {}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::StopAllEffects() {
  JavaCall::Call(AndroidClass::GameActHelper(), "stopAllEffects", {}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::SetAudioFocus(bool isAudioFocus) {
  JavaCall::Call(AndroidClass::GameActHelper(), "setAudioFocus", {{"isAudioFocus", JavaValue::Bool(isAudioFocus)}}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::End() {
  JavaCall::Call(AndroidClass::GameActHelper(), "end", {}, JavaType::Void, JavaLog::SDK);
}

int SDKToolAndroid::GetDaysByFirstLaunch() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getDaysByFirstLaunch", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

bool SDKToolAndroid::IsDebugVersion() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "isDebugVersion", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

int SDKToolAndroid::GetGameBanHaoType() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getGameBanHaoType", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

void SDKToolAndroid::ShowGameBanHao() {
  JavaCall::Call(AndroidClass::GameActHelper(), "showGameBanHao", {}, JavaType::Void, JavaLog::SDK);
}

std::string SDKToolAndroid::CreateQRcodeSyncStatic(const std::string& content, int widthPix, int heightPix, int padding) {
  return JavaCall::Call(AndroidClass::GameActHelper(), "createQRcodeSyncStatic", {{"content", JavaValue::String(content)}, {"widthPix", JavaValue::Int(widthPix)}, {"heightPix", JavaValue::Int(heightPix)}, {"padding", JavaValue::Int(padding)}}, JavaType::String, JavaLog::SDK).AsString();
}

void SDKToolAndroid::CreateQRcodeAsyncStatic(const std::string& content, int widthPix, int heightPix, int padding) {
  JavaCall::Call(AndroidClass::GameActHelper(), "createQRcodeAsyncStatic", {{"content", JavaValue::String(content)}, {"widthPix", JavaValue::Int(widthPix)}, {"heightPix", JavaValue::Int(heightPix)}, {"padding", JavaValue::Int(padding)}}, JavaType::Void, JavaLog::SDK);
}

std::string SDKToolAndroid::CheckSensitiveWord(const std::string& content) {
  return JavaCall::Call(AndroidClass::GameActHelper(), "checkSensitiveWord", {{"content", JavaValue::String(content)}}, JavaType::String, JavaLog::SDK).AsString();
}

void SDKToolAndroid::ShowUnionGameStatic(int gameType, const std::string& gameName) {
  JavaCall::Call(AndroidClass::GameActHelper(), "showUnionGameStatic", {{"gameType", JavaValue::Int(gameType)}, {"gameName", JavaValue::String(gameName)}}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::GoUnionGameHomeStatic() {
  JavaCall::Call(AndroidClass::GameActHelper(), "goUnionGameHomeStatic", {}, JavaType::Void, JavaLog::SDK);
}

int SDKToolAndroid::GetGameHomePageEngineStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getGameHomePageEngineStatic", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

std::string SDKToolAndroid::GetPreviousVersion() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getPreviousVersion", {}, JavaType::String, JavaLog::SDK).AsString();
}

int SDKToolAndroid::GetNetworkingStateStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getNetworkingStateStatic", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

std::string SDKToolAndroid::GetShiLingTiShiStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getShiLingTiShiStatic", {}, JavaType::String, JavaLog::SDK).AsString();
}

void SDKToolAndroid::SetAppDebugStatic(int debug) {
  JavaCall::Call(AndroidClass::BaseActivityHelper(), "setAppDebugStatic", {{"debug", JavaValue::Int(debug)}}, JavaType::Void, JavaLog::SDK);
}

int SDKToolAndroid::GetAppDebugStatic(int debugLevel) {
  return JavaCall::Call(AndroidClass::BaseActivityHelper(), "getAppDebugStatic", {{"debugLevel", JavaValue::Int(debugLevel)}}, JavaType::Int, JavaLog::SDK).AsInt();
}

bool SDKToolAndroid::CanShowOppoGameCenterStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "canShowOppoGameCenterStatic", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

void SDKToolAndroid::OpenOppoGameCenterStatic() {
  JavaCall::Call(AndroidClass::GameActHelper(), "openOppoGameCenterStatic", {}, JavaType::Void, JavaLog::SDK);
}

int SDKToolAndroid::GetKeyboardHeightStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getKeyboardHeightStatic", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

int SDKToolAndroid::GetPhotoCameraAuthorizationStateStatic(int ptype) {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getPhotoCameraAuthorizationStateStatic", {{"ptype", JavaValue::Int(ptype)}}, JavaType::Int, JavaLog::SDK).AsInt();
}

void SDKToolAndroid::ShowPhotoCameraAuthorizationStatic(int ptype) {
  JavaCall::Call(AndroidClass::GameActHelper(), "showPhotoCameraAuthorizationStatic", {{"ptype", JavaValue::Int(ptype)}}, JavaType::Void, JavaLog::SDK);
}

std::int64_t SDKToolAndroid::GetServerTimeByServerTimeZoneStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getServerTimeByServerTimeZoneStatic", {}, JavaType::Long, JavaLog::None).AsLong();
}

int SDKToolAndroid::GetAppInfoPageVersion() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getAppInfoPageVersion", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

void SDKToolAndroid::DownloadGoogleAsset(const std::string& moduleName) {
  JavaCall::Call(AndroidClass::GameActHelper(), "downloadGoogleAsset", {{"moduleName", JavaValue::String(moduleName)}}, JavaType::Void, JavaLog::SDK);
}

std::string SDKToolAndroid::GetGoogleAssetPath(const std::string& moduleName) {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getGoogleAssetPath", {{"moduleName", JavaValue::String(moduleName)}}, JavaType::String, JavaLog::SDK).AsString();
}

void SDKToolAndroid::GameShowDelayNotify(const std::string& jsonStr) {
  JavaCall::Call(AndroidClass::GameActHelper(), "gameShowDelayNotify", {{"jsonStr", JavaValue::String(jsonStr)}}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::GameClearLocalNotify(const std::string& notifyId) {
  JavaCall::Call(AndroidClass::GameActHelper(), "gameClearLocalNotify", {{"notifyId", JavaValue::String(notifyId)}}, JavaType::Void, JavaLog::SDK);
}

bool SDKToolAndroid::GameGetNotificationOpenState() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "gameGetNotificationOpenState", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

std::string SDKToolAndroid::GetGlobeIntent() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getGlobeIntent", {}, JavaType::String, JavaLog::SDK).AsString();
}

bool SDKToolAndroid::IsAutoTestStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "IsAutoTestStatic", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

void SDKToolAndroid::SetUserProperty(const std::string& jsonString, bool isSaveToLocal) {
  JavaCall::Call(AndroidClass::GameActHelper(), "setUserProperty", {{"jsonString", JavaValue::String(jsonString)}, {"isSaveToLocal", JavaValue::Bool(isSaveToLocal)}}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::CheckSensitiveWordByUrlStatic(const std::string& value) {
  JavaCall::Call(AndroidClass::GameActHelper(), "checkSensitiveWordByUrlStatic", {{"value", JavaValue::String(value)}}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::RedeemGetAllInfoStatic() {
  JavaCall::Call(AndroidClass::GameActHelper(), "redeemGetAllInfoStatic", {}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::RedeemGetCodeStatic(const std::string& InfoId) {
  JavaCall::Call(AndroidClass::GameActHelper(), "redeemGetCodeStatic", {{"InfoId", JavaValue::String(InfoId)}}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::RedeemVerifyCodeStatic(const std::string& CdkCode) {
  JavaCall::Call(AndroidClass::GameActHelper(), "redeemVerifyCodeStatic", {{"CdkCode", JavaValue::String(CdkCode)}}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::RedeemOffCodeStatic(const std::string& InfoId, const std::string& CdkCode) {
  JavaCall::Call(AndroidClass::GameActHelper(), "redeemOffCodeStatic", {{"InfoId", JavaValue::String(InfoId)}, {"CdkCode", JavaValue::String(CdkCode)}}, JavaType::Void, JavaLog::SDK);
}

std::string SDKToolAndroid::GetGameCDNDomainStatic(const std::string& key) {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getGameCDNDomainStatic", {{"key", JavaValue::String(key)}}, JavaType::String, JavaLog::SDK).AsString();
}

std::string SDKToolAndroid::GetGameBizDomainStatic(const std::string& gamename, const std::string& businessName) {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getGameBizDomainStatic", {{"gamename", JavaValue::String(gamename)}, {"businessName", JavaValue::String(businessName)}}, JavaType::String, JavaLog::SDK).AsString();
}

std::string SDKToolAndroid::GetGameBizIpStatic(const std::string& gamename, const std::string& businessName) {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getGameBizIpStatic", {{"gamename", JavaValue::String(gamename)}, {"businessName", JavaValue::String(businessName)}}, JavaType::String, JavaLog::SDK).AsString();
}

bool SDKToolAndroid::CheckCanOpenAppStatic(const std::string& packageName, const std::string& appleUrl) {
  return JavaCall::Call(AndroidClass::GameActHelper(), "checkCanOpenAppStatic", {{"packageName", JavaValue::String(packageName)}, {"appleUrl", JavaValue::String(appleUrl)}}, JavaType::Bool, JavaLog::SDK).AsBool();
}

bool SDKToolAndroid::OpenJumpAppActionStatic(const std::string& packageName, const std::string& appleUrl) {
  return JavaCall::Call(AndroidClass::GameActHelper(), "openJumpAppActionStatic", {{"packageName", JavaValue::String(packageName)}, {"appleUrl", JavaValue::String(appleUrl)}}, JavaType::Bool, JavaLog::SDK).AsBool();
}

void SDKToolAndroid::CheckTestModeStatic() {
  JavaCall::Call(AndroidClass::GameActHelper(), "checkTestModeStatic", {}, JavaType::Void, JavaLog::SDK);
}

bool SDKToolAndroid::IsSupportLogStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "isSupportLogStatic", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

void SDKToolAndroid::SetForbiddenBackPressStatic(bool forbidden) {
  JavaCall::Call(AndroidClass::GameActHelper(), "setForbiddenBackPressStatic", {{"forbidden", JavaValue::Bool(forbidden)}}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::FileSelectorStatic(const std::string& fileFormat) {
  JavaCall::Call(AndroidClass::GameActHelper(), "fileSelectorStatic", {{"fileFormat", JavaValue::String(fileFormat)}}, JavaType::Void, JavaLog::SDK);
}

std::int64_t SDKToolAndroid::GetServerTimeStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getServerTimeStatic", {}, JavaType::Long, JavaLog::SDK).AsLong();
}

bool SDKToolAndroid::IsCurrentVersionOnlineParam() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "isCurrentVersionOnlineParam", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

void SDKToolAndroid::StartSettingStatic(const std::string& pageTitle) {
  JavaCall::Call(AndroidClass::GameActHelper(), "startSettingStatic", {{"pageTitle", JavaValue::String(pageTitle)}}, JavaType::Void, JavaLog::SDK);
}

bool SDKToolAndroid::IsShowMoreSettingStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "isShowMoreSettingStatic", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

void SDKToolAndroid::SetGlobeIntent(const std::string& value) {
  JavaCall::Call(AndroidClass::GameActHelper(), "setGlobeIntent", {{"value", JavaValue::String(value)}}, JavaType::Void, JavaLog::SDK);
}

void SDKToolAndroid::CheckThirdSensitiveInfoStatic(int etype, const std::string& checkInfo, const std::string& scenestr) {
  JavaCall::Call(AndroidClass::GameActHelper(), "checkThirdSensitiveInfoStatic", {{"etype", JavaValue::Int(etype)}, {"checkInfo", JavaValue::String(checkInfo)}, {"scenestr", JavaValue::String(scenestr)}}, JavaType::Void, JavaLog::SDK);
}

std::int64_t SDKToolAndroid::GetGoogleAssetTotalSize(const std::string& moduleName) {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getGoogleAssetTotalSize", {{"moduleName", JavaValue::String(moduleName)}}, JavaType::Long, JavaLog::SDK).AsLong();
}

std::int64_t SDKToolAndroid::GetGoogleAssetDownloadSize(const std::string& moduleName) {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getGoogleAssetDownloadSize", {{"moduleName", JavaValue::String(moduleName)}}, JavaType::Long, JavaLog::SDK).AsLong();
}

int SDKToolAndroid::GameGetDevicePerformanceScore() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "gameGetDevicePerformanceScore", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

std::string SDKToolAndroid::GameGetDevicePerformanceJson() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "gameGetDevicePerformanceJson", {}, JavaType::String, JavaLog::SDK).AsString();
}

std::string SDKToolAndroid::GetGameNetGroup() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getGameNetGroup", {}, JavaType::String, JavaLog::SDK).AsString();
}

}  // namespace ZanthSDK
