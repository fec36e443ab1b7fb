/*
 * Forwards platform operations to one of two targets: an ISDK object or the static function of the
 * same name in SDKToolAndroid. Every method hands Routed two lambdas, one for each target, and
 * Routed decides between them; the choice is not made here. Arguments go on in the same order and
 * unchecked, and results come back unchanged. No member of the component is read or written, so
 * logic such as default values, bookkeeping and stored callbacks belongs in the other methods of
 * the class. To change an operation, keep the header, ISDK, SDKToolAndroid and both lambdas in
 * step.
 */
#include "sdk/core/tools/SDKToolManager.h"

#include "sdk/core/android/SDKToolAndroid.h"
#include "sdk/core/root/SdkRoute.h"

namespace ZanthSDK {

// Operations that only pass the call on by the routing rule.

void SDKToolManager::VibrateStatic(std::int64_t milliseconds, int shakeLevel) {
  // The lambdas capture the parameters by reference, so they are valid only until this method
  // returns and must not be kept for later. Returning a void call is legal C++ and lets void and
  // value operations share one form.
  Routed([&](ISDK& sdk) { return sdk.VibrateStatic(milliseconds, shakeLevel); }, [&] { return SDKToolAndroid::VibrateStatic(milliseconds, shakeLevel); });
}

void SDKToolManager::ShowToast(const std::string& msg) {
  // An empty message is not filtered out here; it reaches the target as it is.
  Routed([&](ISDK& sdk) { return sdk.ShowToast(msg); }, [&] { return SDKToolAndroid::ShowToast(msg); });
}

void SDKToolManager::ShowExitDialog() {
  // With no parameters there is nothing to capture. Adding a parameter means changing both capture
  // lists to [&].
  Routed([](ISDK& sdk) { return sdk.ShowExitDialog(); }, [] { return SDKToolAndroid::ShowExitDialog(); });
}

void SDKToolManager::OpenUrl(const std::string& url) {
  Routed([&](ISDK& sdk) { return sdk.OpenUrl(url); }, [&] { return SDKToolAndroid::OpenUrl(url); });
}

void SDKToolManager::CopyMsgToClipboard(const std::string& msg) {
  Routed([&](ISDK& sdk) { return sdk.CopyMsgToClipboard(msg); }, [&] { return SDKToolAndroid::CopyMsgToClipboard(msg); });
}

std::string SDKToolManager::GetClipboardMsg() {
  // The text is fetched anew on each call; nothing is cached in the component.
  return Routed([](ISDK& sdk) { return sdk.GetClipboardMsg(); }, [] { return SDKToolAndroid::GetClipboardMsg(); });
}

void SDKToolManager::Copy2SystemDCIM(const std::string& copyFile) {
  Routed([&](ISDK& sdk) { return sdk.Copy2SystemDCIM(copyFile); }, [&] { return SDKToolAndroid::Copy2SystemDCIM(copyFile); });
}

void SDKToolManager::GotoAppStore(const std::string& packageName) {
  Routed([&](ISDK& sdk) { return sdk.GotoAppStore(packageName); }, [&] { return SDKToolAndroid::GotoAppStore(packageName); });
}

std::string SDKToolManager::GetNetworkTypeStatic() {
  return Routed([](ISDK& sdk) { return sdk.GetNetworkTypeStatic(); }, [] { return SDKToolAndroid::GetNetworkTypeStatic(); });
}

bool SDKToolManager::IsShowPolicy() {
  return Routed([](ISDK& sdk) { return sdk.IsShowPolicy(); }, [] { return SDKToolAndroid::IsShowPolicy(); });
}

void SDKToolManager::GotoTermsServiceStatic() {
  Routed([](ISDK& sdk) { return sdk.GotoTermsServiceStatic(); }, [] { return SDKToolAndroid::GotoTermsServiceStatic(); });
}

void SDKToolManager::GotoPrivacyPolicyStatic() {
  Routed([](ISDK& sdk) { return sdk.GotoPrivacyPolicyStatic(); }, [] { return SDKToolAndroid::GotoPrivacyPolicyStatic(); });
}

void SDKToolManager::OpenApp(int id) {
  // The id is not range-checked, and IsAppInstalled is not asked first; a caller that cares has to
  // do that itself.
  Routed([&](ISDK& sdk) { return sdk.OpenApp(id); }, [&] { return SDKToolAndroid::OpenApp(id); });
}

bool SDKToolManager::IsAppInstalled(int id) {
  return Routed([&](ISDK& sdk) { return sdk.IsAppInstalled(id); }, [&] { return SDKToolAndroid::IsAppInstalled(id); });
}

bool SDKToolManager::IsShowRealNameRegistration() {
  return Routed([](ISDK& sdk) { return sdk.IsShowRealNameRegistration(); }, [] { return SDKToolAndroid::IsShowRealNameRegistration(); });
}

bool SDKToolManager::IsShowContactInformation() {
  return Routed([](ISDK& sdk) { return sdk.IsShowContactInformation(); }, [] { return SDKToolAndroid::IsShowContactInformation(); });
}

int SDKToolManager::GetDurationTimeStatic() {
  return Routed([](ISDK& sdk) { return sdk.GetDurationTimeStatic(); }, [] { return SDKToolAndroid::GetDurationTimeStatic(); });
}

bool SDKToolManager::OnlineResStatic() {
  return Routed([](ISDK& sdk) { return sdk.OnlineResStatic(); }, [] { return SDKToolAndroid::OnlineResStatic(); });
}

void SDKToolManager::EngineGameStart() {
  // Only forwards. EngineGameStart_Override is a separate method, and calling this one directly
  // goes past whatever it adds.
  Routed([](ISDK& sdk) { return sdk.EngineGameStart(); }, [] { return SDKToolAndroid::EngineGameStart(); });
}

void SDKToolManager::PreloadEffect(const std::string& path) {
  // The path goes on exactly as given, without normalising, so use the same spelling for
  // preloading, playing and unloading.
  Routed([&](ISDK& sdk) { return sdk.PreloadEffect(path); }, [&] { return SDKToolAndroid::PreloadEffect(path); });
}

int SDKToolManager::PlayEffect(const std::string& path, bool isLoop) {
  // No pitch, pan or gain is filled in here: the short form calls the short form of the target, so
  // the defaults are the target's own.
  return Routed([&](ISDK& sdk) { return sdk.PlayEffect(path, isLoop); }, [&] { return SDKToolAndroid::PlayEffect(path, isLoop); });
}

int SDKToolManager::PlayEffect(const std::string& path, bool isLoop, float pitch, float pan, float gain) {
  // Three floats in a row: swapped arguments still compile, so check the order at the call.
  // PlayEffect(p, false, 1.0f, 0.0f, 0.5f) means pitch 1, pan 0, gain 0.5.
  return Routed([&](ISDK& sdk) { return sdk.PlayEffect(path, isLoop, pitch, pan, gain); }, [&] { return SDKToolAndroid::PlayEffect(path, isLoop, pitch, pan, gain); });
}

void SDKToolManager::PauseEffect(int soundId) {
  // The component keeps no list of playing sounds, so a stale or unknown soundId is not caught at
  // this point.
  Routed([&](ISDK& sdk) { return sdk.PauseEffect(soundId); }, [&] { return SDKToolAndroid::PauseEffect(soundId); });
}

void SDKToolManager::ResumeEffect(int soundId) {
  Routed([&](ISDK& sdk) { return sdk.ResumeEffect(soundId); }, [&] { return SDKToolAndroid::ResumeEffect(soundId); });
}

void SDKToolManager::StopEffect(int soundId) {
  Routed([&](ISDK& sdk) { return sdk.StopEffect(soundId); }, [&] { return SDKToolAndroid::StopEffect(soundId); });
}

void SDKToolManager::SetEffectsVolume(float volume) {
  // The volume is not clamped: 1.5 or -1 would arrive at the target unchanged.
  Routed([&](ISDK& sdk) { return sdk.SetEffectsVolume(volume); }, [&] { return SDKToolAndroid::SetEffectsVolume(volume); });
}

void SDKToolManager::UnloadEffect(const std::string& path) {
  // Takes the path, not the soundId that PlayEffect returned. Sounds still playing from that path
  // are not stopped by a call from here.
  Routed([&](ISDK& sdk) { return sdk.UnloadEffect(path); }, [&] { return SDKToolAndroid::UnloadEffect(path); });
}

void SDKToolManager::PauseAllEffects() {
  Routed([](ISDK& sdk) { return sdk.PauseAllEffects(); }, [] { return SDKToolAndroid::PauseAllEffects(); });
}

void SDKToolManager::ResumeAllEffects() {
  Routed([](ISDK& sdk) { return sdk.ResumeAllEffects(); }, [] { return SDKToolAndroid::ResumeAllEffects(); });
}

void SDKToolManager::StopAllEffects() {
  Routed([](ISDK& sdk) { return sdk.StopAllEffects(); }, [] { return SDKToolAndroid::StopAllEffects(); });
}

void SDKToolManager::SetAudioFocus(bool isAudioFocus) {
  Routed([&](ISDK& sdk) { return sdk.SetAudioFocus(isAudioFocus); }, [&] { return SDKToolAndroid::SetAudioFocus(isAudioFocus); });
}

void SDKToolManager::End() {
  Routed([](ISDK& sdk) { return sdk.End(); }, [] { return SDKToolAndroid::End(); });
}

int SDKToolManager::GetDaysByFirstLaunch() {
  return Routed([](ISDK& sdk) { return sdk.GetDaysByFirstLaunch(); }, [] { return SDKToolAndroid::GetDaysByFirstLaunch(); });
}

bool SDKToolManager::IsDebugVersion() {
  // Asks the target on each call, and does not update the IsDebugVer field, which is a separate
  // copy.
  return Routed([](ISDK& sdk) { return sdk.IsDebugVersion(); }, [] { return SDKToolAndroid::IsDebugVersion(); });
}

int SDKToolManager::GetGameBanHaoType() {
  return Routed([](ISDK& sdk) { return sdk.GetGameBanHaoType(); }, [] { return SDKToolAndroid::GetGameBanHaoType(); });
}

void SDKToolManager::ShowGameBanHao() {
  Routed([](ISDK& sdk) { return sdk.ShowGameBanHao(); }, [] { return SDKToolAndroid::ShowGameBanHao(); });
}

std::string SDKToolManager::CreateQRcodeSyncStatic(const std::string& content, int widthPix, int heightPix, int padding) {
  // The caller waits until the target returns, and gets the string directly. Width, height and
  // padding are all int, so a wrong order compiles: (content, 300, 200, 10) is 300 wide, 200 high,
  // padding 10.
  return Routed([&](ISDK& sdk) { return sdk.CreateQRcodeSyncStatic(content, widthPix, heightPix, padding); }, [&] { return SDKToolAndroid::CreateQRcodeSyncStatic(content, widthPix, heightPix, padding); });
}

void SDKToolManager::CreateQRcodeAsyncStatic(const std::string& content, int widthPix, int heightPix, int padding) {
  // Nothing is returned and no function is taken. A caller that wants the outcome uses
  // createQRcodeAsyncStatic_Override, which accepts a callback.
  Routed([&](ISDK& sdk) { return sdk.CreateQRcodeAsyncStatic(content, widthPix, heightPix, padding); }, [&] { return SDKToolAndroid::CreateQRcodeAsyncStatic(content, widthPix, heightPix, padding); });
}

std::string SDKToolManager::CheckSensitiveWord(const std::string& content) {
  // Answers in the return value, unlike CheckSensitiveWordByUrlStatic, which returns nothing.
  return Routed([&](ISDK& sdk) { return sdk.CheckSensitiveWord(content); }, [&] { return SDKToolAndroid::CheckSensitiveWord(content); });
}

void SDKToolManager::ShowUnionGameStatic(int gameType, const std::string& gameName) {
  Routed([&](ISDK& sdk) { return sdk.ShowUnionGameStatic(gameType, gameName); }, [&] { return SDKToolAndroid::ShowUnionGameStatic(gameType, gameName); });
}

void SDKToolManager::GoUnionGameHomeStatic() {
  Routed([](ISDK& sdk) { return sdk.GoUnionGameHomeStatic(); }, [] { return SDKToolAndroid::GoUnionGameHomeStatic(); });
}

int SDKToolManager::GetGameHomePageEngineStatic() {
  return Routed([](ISDK& sdk) { return sdk.GetGameHomePageEngineStatic(); }, [] { return SDKToolAndroid::GetGameHomePageEngineStatic(); });
}

std::string SDKToolManager::GetPreviousVersion() {
  return Routed([](ISDK& sdk) { return sdk.GetPreviousVersion(); }, [] { return SDKToolAndroid::GetPreviousVersion(); });
}

int SDKToolManager::GetNetworkingStateStatic() {
  return Routed([](ISDK& sdk) { return sdk.GetNetworkingStateStatic(); }, [] { return SDKToolAndroid::GetNetworkingStateStatic(); });
}

std::string SDKToolManager::GetShiLingTiShiStatic() {
  return Routed([](ISDK& sdk) { return sdk.GetShiLingTiShiStatic(); }, [] { return SDKToolAndroid::GetShiLingTiShiStatic(); });
}

void SDKToolManager::SetAppDebugStatic(int debug) {
  Routed([&](ISDK& sdk) { return sdk.SetAppDebugStatic(debug); }, [&] { return SDKToolAndroid::SetAppDebugStatic(debug); });
}

int SDKToolManager::GetAppDebugStatic(int debugLevel) {
  // A getter with an argument: debugLevel is passed on too, and the answer is an int rather than a
  // bool.
  return Routed([&](ISDK& sdk) { return sdk.GetAppDebugStatic(debugLevel); }, [&] { return SDKToolAndroid::GetAppDebugStatic(debugLevel); });
}

void SDKToolManager::OpenOppoGameCenterStatic() {
  // Does not consult CanShowOppoGameCenterStatic; that test is left to the caller.
  Routed([](ISDK& sdk) { return sdk.OpenOppoGameCenterStatic(); }, [] { return SDKToolAndroid::OpenOppoGameCenterStatic(); });
}

int SDKToolManager::GetKeyboardHeightStatic() {
  return Routed([](ISDK& sdk) { return sdk.GetKeyboardHeightStatic(); }, [] { return SDKToolAndroid::GetKeyboardHeightStatic(); });
}

int SDKToolManager::GetPhotoCameraAuthorizationStateStatic(int ptype) {
  // Reports the state as an int straight away, whereas ShowPhotoCameraAuthorizationStatic returns
  // nothing.
  return Routed([&](ISDK& sdk) { return sdk.GetPhotoCameraAuthorizationStateStatic(ptype); }, [&] { return SDKToolAndroid::GetPhotoCameraAuthorizationStateStatic(ptype); });
}

void SDKToolManager::ShowPhotoCameraAuthorizationStatic(int ptype) {
  // Leaves ShowPhotoCameraAuthorizationCallback untouched, so calling it directly registers no
  // function for the answer.
  Routed([&](ISDK& sdk) { return sdk.ShowPhotoCameraAuthorizationStatic(ptype); }, [&] { return SDKToolAndroid::ShowPhotoCameraAuthorizationStatic(ptype); });
}

std::int64_t SDKToolManager::GetServerTimeByServerTimeZoneStatic() {
  // Keep the result in 64 bits; an int loses values above 2147483647. ServerTimeDifference is not
  // applied here, so the value is the target's own.
  return Routed([](ISDK& sdk) { return sdk.GetServerTimeByServerTimeZoneStatic(); }, [] { return SDKToolAndroid::GetServerTimeByServerTimeZoneStatic(); });
}

int SDKToolManager::GetAppInfoPageVersion() {
  return Routed([](ISDK& sdk) { return sdk.GetAppInfoPageVersion(); }, [] { return SDKToolAndroid::GetAppInfoPageVersion(); });
}

void SDKToolManager::DownloadGoogleAsset(const std::string& moduleName) {
  // Expects a module name, not a game name as DownGameAsset does. This call writes nothing to
  // downingGameAssets, so a download started directly leaves no entry there by itself.
  Routed([&](ISDK& sdk) { return sdk.DownloadGoogleAsset(moduleName); }, [&] { return SDKToolAndroid::DownloadGoogleAsset(moduleName); });
}

std::string SDKToolManager::GetGoogleAssetPath(const std::string& moduleName) {
  return Routed([&](ISDK& sdk) { return sdk.GetGoogleAssetPath(moduleName); }, [&] { return SDKToolAndroid::GetGoogleAssetPath(moduleName); });
}

void SDKToolManager::GameShowDelayNotify(const std::string& jsonStr) {
  // The JSON text is not parsed on the way, so malformed text goes unnoticed here. CreateNotify is
  // the entry that takes a NotifyData instead.
  Routed([&](ISDK& sdk) { return sdk.GameShowDelayNotify(jsonStr); }, [&] { return SDKToolAndroid::GameShowDelayNotify(jsonStr); });
}

void SDKToolManager::GameClearLocalNotify(const std::string& notifyId) {
  Routed([&](ISDK& sdk) { return sdk.GameClearLocalNotify(notifyId); }, [&] { return SDKToolAndroid::GameClearLocalNotify(notifyId); });
}

bool SDKToolManager::GameGetNotificationOpenState() {
  return Routed([](ISDK& sdk) { return sdk.GameGetNotificationOpenState(); }, [] { return SDKToolAndroid::GameGetNotificationOpenState(); });
}

std::string SDKToolManager::GetGlobeIntent() {
  // No copy of the value is kept by SetGlobeIntent, so what is read back is up to the target.
  return Routed([](ISDK& sdk) { return sdk.GetGlobeIntent(); }, [] { return SDKToolAndroid::GetGlobeIntent(); });
}

bool SDKToolManager::IsAutoTestStatic() {
  return Routed([](ISDK& sdk) { return sdk.IsAutoTestStatic(); }, [] { return SDKToolAndroid::IsAutoTestStatic(); });
}

void SDKToolManager::SetUserProperty(const std::string& jsonString, bool isSaveToLocal) {
  Routed([&](ISDK& sdk) { return sdk.SetUserProperty(jsonString, isSaveToLocal); }, [&] { return SDKToolAndroid::SetUserProperty(jsonString, isSaveToLocal); });
}

void SDKToolManager::CheckSensitiveWordByUrlStatic(const std::string& value) {
  Routed([&](ISDK& sdk) { return sdk.CheckSensitiveWordByUrlStatic(value); }, [&] { return SDKToolAndroid::CheckSensitiveWordByUrlStatic(value); });
}

void SDKToolManager::RedeemGetAllInfoStatic() {
  // Returns nothing; the class has redeemGetAllInfoCallback to take the answer as text. Listeners
  // should be on CDKActivityInfo before the request is made, or they can miss it.
  Routed([](ISDK& sdk) { return sdk.RedeemGetAllInfoStatic(); }, [] { return SDKToolAndroid::RedeemGetAllInfoStatic(); });
}

void SDKToolManager::RedeemGetCodeStatic(const std::string& InfoId) {
  Routed([&](ISDK& sdk) { return sdk.RedeemGetCodeStatic(InfoId); }, [&] { return SDKToolAndroid::RedeemGetCodeStatic(InfoId); });
}

void SDKToolManager::RedeemVerifyCodeStatic(const std::string& CdkCode) {
  Routed([&](ISDK& sdk) { return sdk.RedeemVerifyCodeStatic(CdkCode); }, [&] { return SDKToolAndroid::RedeemVerifyCodeStatic(CdkCode); });
}

void SDKToolManager::RedeemOffCodeStatic(const std::string& InfoId, const std::string& CdkCode) {
  // Both parameters are strings, so swapping them compiles without complaint: the activity's id
  // comes first, the code second.
  Routed([&](ISDK& sdk) { return sdk.RedeemOffCodeStatic(InfoId, CdkCode); }, [&] { return SDKToolAndroid::RedeemOffCodeStatic(InfoId, CdkCode); });
}

std::string SDKToolManager::GetGameCDNDomainStatic(const std::string& key) {
  // Takes a text key. GetGameCDNDomainStatic_Override and GetGameNewCDNDomainByTeam are the
  // entries that take an enum instead.
  return Routed([&](ISDK& sdk) { return sdk.GetGameCDNDomainStatic(key); }, [&] { return SDKToolAndroid::GetGameCDNDomainStatic(key); });
}

std::string SDKToolManager::GetGameBizDomainStatic(const std::string& gamename, const std::string& businessName) {
  // Has no DType parameter; a caller that must name a domain type goes through
  // GetGameBizDomainStatic_Override.
  return Routed([&](ISDK& sdk) { return sdk.GetGameBizDomainStatic(gamename, businessName); }, [&] { return SDKToolAndroid::GetGameBizDomainStatic(gamename, businessName); });
}

std::string SDKToolManager::GetGameBizIpStatic(const std::string& gamename, const std::string& businessName) {
  return Routed([&](ISDK& sdk) { return sdk.GetGameBizIpStatic(gamename, businessName); }, [&] { return SDKToolAndroid::GetGameBizIpStatic(gamename, businessName); });
}

bool SDKToolManager::CheckCanOpenAppStatic(const std::string& packageName, const std::string& appleUrl) {
  // Both strings are handed over whichever target is picked; the choice between package name and
  // URL is not made here.
  return Routed([&](ISDK& sdk) { return sdk.CheckCanOpenAppStatic(packageName, appleUrl); }, [&] { return SDKToolAndroid::CheckCanOpenAppStatic(packageName, appleUrl); });
}

bool SDKToolManager::OpenJumpAppActionStatic(const std::string& packageName, const std::string& appleUrl) {
  // Runs without calling CheckCanOpenAppStatic first, so the bool result is the caller's sign of
  // whether it worked.
  return Routed([&](ISDK& sdk) { return sdk.OpenJumpAppActionStatic(packageName, appleUrl); }, [&] { return SDKToolAndroid::OpenJumpAppActionStatic(packageName, appleUrl); });
}

void SDKToolManager::CheckTestModeStatic() {
  // Only starts the check. The outcome is not available when this returns; checkTestModeCallback
  // is the method that takes it as text.
  Routed([](ISDK& sdk) { return sdk.CheckTestModeStatic(); }, [] { return SDKToolAndroid::CheckTestModeStatic(); });
}

bool SDKToolManager::IsSupportLogStatic() {
  return Routed([](ISDK& sdk) { return sdk.IsSupportLogStatic(); }, [] { return SDKToolAndroid::IsSupportLogStatic(); });
}

void SDKToolManager::SetForbiddenBackPressStatic(bool forbidden) {
  Routed([&](ISDK& sdk) { return sdk.SetForbiddenBackPressStatic(forbidden); }, [&] { return SDKToolAndroid::SetForbiddenBackPressStatic(forbidden); });
}

void SDKToolManager::FileSelectorStatic(const std::string& fileFormat) {
  // Does not set fileSelectorCallBack; FileSelector is the entry that accepts a function for the
  // chosen file.
  Routed([&](ISDK& sdk) { return sdk.FileSelectorStatic(fileFormat); }, [&] { return SDKToolAndroid::FileSelectorStatic(fileFormat); });
}

std::int64_t SDKToolManager::GetServerTimeStatic() {
  return Routed([](ISDK& sdk) { return sdk.GetServerTimeStatic(); }, [] { return SDKToolAndroid::GetServerTimeStatic(); });
}

bool SDKToolManager::IsCurrentVersionOnlineParam() {
  return Routed([](ISDK& sdk) { return sdk.IsCurrentVersionOnlineParam(); }, [] { return SDKToolAndroid::IsCurrentVersionOnlineParam(); });
}

void SDKToolManager::StartSettingStatic(const std::string& pageTitle) {
  // An empty title is passed on as empty. StartSettingStatic_M calls this after putting in a
  // default title, which it does only when the title is empty and LangModule::IsChinaPhone is
  // true.
  Routed([&](ISDK& sdk) { return sdk.StartSettingStatic(pageTitle); }, [&] { return SDKToolAndroid::StartSettingStatic(pageTitle); });
}

bool SDKToolManager::IsShowMoreSettingStatic() {
  return Routed([](ISDK& sdk) { return sdk.IsShowMoreSettingStatic(); }, [] { return SDKToolAndroid::IsShowMoreSettingStatic(); });
}

void SDKToolManager::SetGlobeIntent(const std::string& value) {
  Routed([&](ISDK& sdk) { return sdk.SetGlobeIntent(value); }, [&] { return SDKToolAndroid::SetGlobeIntent(value); });
}

void SDKToolManager::CheckThirdSensitiveInfoStatic(int etype, const std::string& checkInfo, const std::string& scenestr) {
  // The order differs from CheckThirdSensitiveInfo_M: here etype comes first, there it follows the
  // text and the callback.
  Routed([&](ISDK& sdk) { return sdk.CheckThirdSensitiveInfoStatic(etype, checkInfo, scenestr); }, [&] { return SDKToolAndroid::CheckThirdSensitiveInfoStatic(etype, checkInfo, scenestr); });
}

std::int64_t SDKToolManager::GetGoogleAssetTotalSize(const std::string& moduleName) {
  return Routed([&](ISDK& sdk) { return sdk.GetGoogleAssetTotalSize(moduleName); }, [&] { return SDKToolAndroid::GetGoogleAssetTotalSize(moduleName); });
}

std::int64_t SDKToolManager::GetGoogleAssetDownloadSize(const std::string& moduleName) {
  // The total size is a separate query, so the two numbers are not one snapshot. For a fraction,
  // check the total for zero and convert first: 50 / 200 in integers is 0, as double 0.25.
  return Routed([&](ISDK& sdk) { return sdk.GetGoogleAssetDownloadSize(moduleName); }, [&] { return SDKToolAndroid::GetGoogleAssetDownloadSize(moduleName); });
}

int SDKToolManager::GameGetDevicePerformanceScore() {
  return Routed([](ISDK& sdk) { return sdk.GameGetDevicePerformanceScore(); }, [] { return SDKToolAndroid::GameGetDevicePerformanceScore(); });
}

std::string SDKToolManager::GameGetDevicePerformanceJson() {
  // The text is returned unparsed; a caller that needs only the number has
  // GameGetDevicePerformanceScore.
  return Routed([](ISDK& sdk) { return sdk.GameGetDevicePerformanceJson(); }, [] { return SDKToolAndroid::GameGetDevicePerformanceJson(); });
}

std::string SDKToolManager::GetGameNetGroup() {
  // An empty answer is not replaced here, so the caller has to handle it.
  return Routed([](ISDK& sdk) { return sdk.GetGameNetGroup(); }, [] { return SDKToolAndroid::GetGameNetGroup(); });
}

}  // namespace ZanthSDK
