/*
 * Lets the SDK managers call one interface whatever the host supports. A call through an ISDK
 * reference or pointer reaches the host's override if there is one, and otherwise ends in the
 * inline body here. The bodies neither call one another nor keep anything, so a set is not seen by
 * the matching get, and overriding one operation never switches on a related one. A host that
 * supports a feature has to override the whole group that belongs to it, such as the ready check
 * together with the show call.
 */
#pragma once
// The base of an SDK for a mini-game host: one operation for every SDK
// operation the managers route. Each answers as if the host lacked the
// feature (false, 0, 0.0, empty) so a host overrides only what it offers;
// the string read of the mini-game storage gives back its default.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ZanthSDK {

// There are no pure virtual operations, so a derived class that misses one still compiles and
// quietly uses the default. Mark overrides with the override keyword: a signature that differs,
// say int in place of std::int64_t, then fails to compile instead of adding an unrelated function.
class ISDK {
 public:
  // Virtual so that deleting a host SDK through an ISDK pointer also runs the derived destructor.
  virtual ~ISDK() = default;
  // The text of the SDK object (the alternative-SDK log line shows it).
  virtual std::string ToString() const { return "ISDK"; }

  // --- App, device and channel information (AppInfoManager) ---
  virtual std::string GetPackageName() { return {}; }
  virtual std::string GetVersionName() { return {}; }
  virtual std::string GetInstallVersion() { return {}; }
  virtual bool IsInstallVersion() { return false; }
  virtual std::string GetAppChannel() { return {}; }
  virtual int GetAppChannelId() { return 0; }
  // The default drops the id: after SetAppChannelId(7), the default GetAppChannelId still answers
  // 0. A host that overrides one normally needs the other as well.
  virtual void SetAppChannelId(int /*channelId*/) {}
  virtual bool IsFirstStartVer() { return false; }
  virtual int GetStartNum() { return 0; }
  // Times are 64-bit here and in the other time getters. Keep results in std::int64_t, since
  // narrowing to int can cut off a large value.
  virtual std::int64_t GetFirstInstallTime() { return 0; }
  virtual int GetScreenWidth() { return 0; }
  // Both screen sizes default to 0, so code that works out an aspect ratio has to check the height
  // before it divides.
  virtual int GetScreenHeight() { return 0; }
  virtual int GetSystemLanguage() { return 0; }
  virtual std::string GetDeviceId() { return {}; }
  virtual std::string GetUUID() { return {}; }
  virtual bool IsWifi() { return false; }
  virtual bool IsRootSystem() { return false; }
  virtual std::string GetOsCountryCode() { return {}; }
  virtual int GetPublishCountryCode() { return 0; }
  virtual std::string GetPhoneInfo() { return {}; }
  virtual std::string GetLocalMacAddress() { return {}; }
  virtual std::string GetIDFA() { return {}; }
  virtual std::string GetAndroidId() { return {}; }
  virtual std::string GetIMEI() { return {}; }
  virtual std::string GetIMSI() { return {}; }
  virtual std::int64_t GetAppBuildTime() { return 0; }
  virtual void ShowPreferences() {}
  virtual int GetSDAvailableSizeStatic() { return 0; }
  virtual int GetDesignModeStatic() { return 0; }
  virtual bool ShowMoreGameStatic() { return false; }
  // An empty answer can mean that the host has no online configuration or that the value itself is
  // empty. The caller can't tell these apart and needs its own fallback.
  virtual std::string GetOnlineConfigParams(const std::string& /*param*/) { return {}; }
  virtual std::string GetOnlineConfigParamsByAppVer(const std::string& /*param*/) { return {}; }
  virtual void SetGameId(int /*gameId*/) {}
  virtual int GetATTrackStateStatic() { return 0; }
  virtual void ShowAllowedUserATTrackStatic() {}
  virtual int GetDeviceLocalStatic() { return 0; }
  virtual void JumpToAppSetting() {}
  // Despite the name, nothing is returned. A host has to deliver the code by some other path, and
  // the default delivers nothing, whereas GetOsCountryCode answers directly.
  virtual void GetOnlineOsCountryCode() {}
  virtual int GetLocaleLanguageCode() { return 0; }
  virtual std::int64_t GetAppLastLaunchTimeStatic() { return 0; }
  virtual std::string GetUmengAppKey() { return {}; }
  virtual std::string GetAllOnlineConfigParamsStatic() { return {}; }
  virtual void OpenPrivacyRecallActStatic() {}
  virtual void JumpToPermissionSettingStatic() {}
  virtual bool ShowPrivacyRecallStatic() { return false; }
  virtual int GetLocaleCountryCode() { return 0; }
  virtual std::string GetChannelInfoStatic() { return {}; }

  // --- Ads (AdsManager) ---
  virtual void ShowBannerStatic(int /*pos*/) {}
  // This overload and the one above are separate virtual functions, and neither forwards to the
  // other. Overriding only this one leaves ShowBannerStatic(pos) doing nothing when called through
  // ISDK. It also hides the one-argument form from calls made on the derived type, unless that
  // type adds a using declaration.
  virtual void ShowBannerStatic(int /*pos*/, bool /*filterHighMemorySDK*/) {}
  virtual void HideBannerStatic() {}
  virtual void ShowInterstitialStatic(const std::string& /*game*/) {}
  virtual bool IsShowVideoStatic() { return false; }
  // The ready checks default to false while ShowVideoStatic defaults to doing nothing. A caller
  // that asks first therefore skips the show call; one that doesn't ask gets no sign that no video
  // was played.
  virtual bool IsVideoReadyStatic() { return false; }
  virtual void ShowVideoStatic(int /*flag*/) {}
  virtual int GetAdsStatusStatic(int /*scene*/, int /*id*/) { return 0; }
  // The six lists travel as plain int vectors with no length check at this level, and they all
  // have the same type. Swapping two of them, such as titleColor and actionColor, still compiles,
  // so keep the order root, picture, footer, title, action background, action.
  virtual int ShowAdsStatic(int /*scene*/, int /*id*/, const std::vector<int>& /*rootRect*/, const std::vector<int>& /*pictureRect*/, const std::vector<int>& /*footerRect*/, const std::vector<int>& /*titleColor*/, const std::vector<int>& /*actionBackgroundColor*/, const std::vector<int>& /*actionColor*/) { return 0; }
  virtual void RemoveAdsWidgetStatic(int /*index*/) {}
  virtual void SetAdsVisibleStatic(int /*index*/, bool /*visible*/) {}
  virtual void SetRemoveAdsStatic() {}
  virtual int GetRemoveAdsState() { return 0; }
  virtual bool IsOpenRemoveAds() { return false; }
  virtual void SetRestoreAdsStatic() {}
  virtual int GetVideoStatus() { return 0; }
  // The default scale is 0.0, not 1.0: a banner height of 100 multiplied by it gives 0. Layout
  // code has to treat 0 as no banner rather than as unscaled.
  virtual float GetBannerSizeScale(int /*pos*/) { return 0; }
  virtual bool DelayShowBigAdsStatic() { return false; }
  virtual void RequestGameOverBigAdsStatic() {}
  virtual int GetDrawVideoButtonStatusStatic() { return 0; }
  virtual void ShowDrawVideoStatic() {}
  // Reports back with a bool, which ShowInterstitialStatic can't do. With the default false, a
  // caller that waits for the ad to close should carry on at once.
  virtual bool ShowInterstitialResult(const std::string& /*game*/, const std::string& /*interName*/, const std::string& /*mtype*/) { return false; }
  virtual bool IsInterstitialReadyStatic(const std::string& /*game*/, const std::string& /*mtype*/) { return false; }
  virtual void RequestVideoStatic(int /*flag*/) {}
  virtual bool IsCustomVideoReadyStatic(int /*flag*/) { return false; }
  // Removing video ads has its own set, state and restore trio, apart from SetRemoveAdsStatic,
  // GetRemoveAdsState and SetRestoreAdsStatic. Changing one trio has no effect on the other at
  // this level.
  virtual void SetRemoveVideoAdsStatic() {}
  virtual int GetRemoveVideoAdsState() { return 0; }
  virtual void SetRestoreVideoAdsStatic() {}
  virtual bool IsVideoDefaultShowStatic() { return false; }

  // --- Analytics events (ReportManager) ---
  virtual void OnEvent(const std::string& /*event_id*/, const std::string& /*label*/) {}
  // The form with a count doesn't fall back to the form without one, nor the other way round. A
  // host has to override both, or events sent through the missed form are lost without an error.
  // The same holds for the other overloaded event calls below.
  virtual void OnEvent(const std::string& /*event_id*/, const std::string& /*label*/, int /*n*/) {}
  // With a 32-bit int, the duration can hold at most 2,147,483,647 ms, which is about 24.8 days.
  virtual void OnEventDuration(const std::string& /*event_id*/, int /*ms*/) {}
  virtual void OnEventDuration(const std::string& /*event_id*/, const std::string& /*label*/, int /*ms*/) {}
  virtual void OnEventOnlyOnce(const std::string& /*event_id*/, const std::string& /*label*/) {}
  virtual void OnEventOnlyOnce(const std::string& /*event_id*/, const std::string& /*label*/, int /*n*/) {}
  virtual void TrackVideoStatic(int /*type*/) {}
  virtual void OnEventHomeApp() {}
  virtual void OnNewEvent(const std::string& /*eventId*/) {}
  // The properties arrive as one string that the caller has already serialised. Nothing here
  // parses or checks it, so malformed JSON is first noticed, if at all, in the host.
  virtual void OnNewEvent(const std::string& /*eventId*/, const std::string& /*jsonProperties*/) {}
  virtual void OnNewEventOnlyOnce(const std::string& /*eventId*/) {}
  virtual void OnNewEventOnlyOnce(const std::string& /*eventId*/, const std::string& /*jsonProperties*/) {}

  // --- User services (AppUserManager) ---
  virtual bool IsShowShare() { return false; }
  virtual int GetShareMode() { return 0; }
  virtual void ShareImage(const std::string& /*title*/, const std::string& /*content*/, const std::string& /*url*/, const std::string& /*imgFile*/) {}
  virtual void ShareText(const std::string& /*title*/, const std::string& /*content*/, const std::string& /*url*/) {}
  virtual std::string GetShareUrl() { return {}; }
  // The optional list separates two cases: std::nullopt means that no list was given, while an
  // engaged but empty vector means a list with no entries. An override must test the optional
  // before reading it.
  virtual void ShareApp(int /*Sharetype*/, const std::string& /*title*/, const std::string& /*content*/, const std::string& /*imgFile*/, const std::optional<std::vector<std::string>>& /*Args*/, int /*count*/) {}
  // Gives a bool where most of the login calls return void, so a caller can see from the default
  // false that no login was shown.
  virtual bool ShowLogin() { return false; }
  virtual void LoginComStatic(int /*inOrOut*/) {}
  virtual bool IsShowFeedback() { return false; }
  virtual void ShowFeedback() {}
  virtual void ShowUpdateDalogStatic() {}
  virtual bool IsRequestLocationInEeaOrUnknownStatic() { return false; }
  virtual void ShowGDPRDialogStatic() {}
  virtual bool IsShowEvaluate() { return false; }
  virtual int GetEvaluateMode() { return 0; }
  virtual void ShowEvaluate() {}
  virtual void CheckNeedCertification() {}
  virtual void ShowCertification() {}
  virtual int LoginServerStateStatic() { return 0; }
  virtual void LoginAppServerStatic() {}
  virtual void LoginUploadUserDataStatic(const std::string& /*keyInfo*/, const std::string& /*valueInfo*/) {}
  // The stored data can't come back through this call because it returns void. With the default
  // nothing ever arrives, so a caller must not block while waiting for it.
  virtual void LoginGetUserDataStatic(const std::string& /*keyInfo*/) {}
  virtual std::string LoginGetCurrentUserInfo() { return {}; }
  virtual void LoginDismissDialog() {}
  virtual int GetUnderAgeLimitLevelStatic() { return 0; }
  virtual void ShowEligibleAgeAlertStatic() {}
  virtual int GetOrganicInstallStatic() { return 0; }
  virtual void GameServiceUnlockAchievements(int /*atype*/, const std::string& /*achievementId*/, int /*increment*/) {}
  virtual void GameServiceShowAchievements() {}
  // Defaults to false, so a caller that asks before GameServiceShowAchievements never reaches that
  // empty default.
  virtual bool GameServiceIsShowAchievements() { return false; }
  virtual void GameShareDynamicLinks(const std::string& /*aJson*/) {}
  virtual std::string GameGetCurDynamicLinks() { return {}; }
  virtual bool IsShowForeignPolicy() { return false; }
  virtual void GotoPrivacyPolicyForeignStatic() {}
  virtual void GotoTermsServiceForeignStatic() {}
  virtual void DoAccountLoginOffStatic() {}
  virtual void DoAccountLoginOffSuccessStatic() {}
  virtual void ServerLoginShowUserCenterStatic() {}
  virtual void ServerLoginAppStatic() {}
  virtual void ServerLoginAppOtherTypeStatic(int /*atype*/) {}
  virtual void ServerLoginSupportItemInfoStatic() {}
  // Three strings in a row have the same type, so the compiler can't catch swapped arguments: the
  // order is type, open id, union password.
  virtual void ServerNoUiLoginAppStatic(const std::string& /*atype*/, const std::string& /*openId*/, const std::string& /*unionPassword*/) {}
  virtual void ServerLoginGetUnionCodeStatic(const std::string& /*atype*/, const std::string& /*enumber*/) {}
  virtual void ServerLoginExitStatic() {}
  virtual void ServerLoginStateStatic() {}
  virtual std::string ServerLoginGetUserInfoStatic() { return {}; }
  // Takes a single key and value, as SetUserPropertyStatic does, but is a separate hook. A
  // property sent through one is not passed on to the other.
  virtual void SetFirebaseUserPropertyStatic(const std::string& /*key*/, const std::string& /*value*/) {}
  virtual void SetUserPropertyStatic(const std::string& /*ekey*/, const std::string& /*evalue*/) {}

  // --- Tools (SDKToolManager) ---
  virtual void VibrateStatic(std::int64_t /*milliseconds*/, int /*shakeLevel*/) {}
  virtual void ShowToast(const std::string& /*msg*/) {}
  virtual void ShowExitDialog() {}
  virtual void OpenUrl(const std::string& /*url*/) {}
  virtual void CopyMsgToClipboard(const std::string& /*msg*/) {}
  virtual std::string GetClipboardMsg() { return {}; }
  virtual void Copy2SystemDCIM(const std::string& /*copyFile*/) {}
  virtual void GotoAppStore(const std::string& /*packageName*/) {}
  virtual std::string GetNetworkTypeStatic() { return {}; }
  virtual bool IsShowPolicy() { return false; }
  virtual void GotoTermsServiceStatic() {}
  virtual void GotoPrivacyPolicyStatic() {}
  virtual void OpenApp(int /*id*/) {}
  virtual bool IsAppInstalled(int /*id*/) { return false; }
  virtual bool IsShowRealNameRegistration() { return false; }
  virtual bool IsShowContactInformation() { return false; }
  virtual int GetDurationTimeStatic() { return 0; }
  virtual bool OnlineResStatic() { return false; }
  virtual void EngineGameStart() {}
  virtual void PreloadEffect(const std::string& /*path*/) {}
  virtual int PlayEffect(const std::string& /*path*/, bool /*isLoop*/) { return 0; }
  // The extra values come in the order pitch, pan, gain, all floats, so a swap compiles. This form
  // doesn't delegate to the shorter one. Both defaults answer 0 and play nothing, so a caller that
  // keeps the result for StopEffect should expect 0 from a host without effects.
  virtual int PlayEffect(const std::string& /*path*/, bool /*isLoop*/, float /*pitch*/, float /*pan*/, float /*gain*/) { return 0; }
  virtual void PauseEffect(int /*soundId*/) {}
  virtual void ResumeEffect(int /*soundId*/) {}
  virtual void StopEffect(int /*soundId*/) {}
  virtual float GetEffectsVolume() { return 0; }
  // The default forgets the volume: after SetEffectsVolume(0.5f), the default GetEffectsVolume
  // still gives 0. A volume slider should keep its own value instead of reading it back.
  virtual void SetEffectsVolume(float /*volume*/) {}
  virtual void UnloadEffect(const std::string& /*path*/) {}
  virtual void PauseAllEffects() {}
  virtual void ResumeAllEffects() {}
  virtual void StopAllEffects() {}
  virtual void SetAudioFocus(bool /*isAudioFocus*/) {}
  virtual void End() {}
  virtual int GetDaysByFirstLaunch() { return 0; }
  virtual bool IsDebugVersion() { return false; }
  virtual int GetGameBanHaoType() { return 0; }
  virtual void ShowGameBanHao() {}
  // The synchronous form answers through its return value, empty by default, while the
  // asynchronous form below returns nothing. Switching from one to the other also changes how the
  // caller receives the result.
  virtual std::string CreateQRcodeSyncStatic(const std::string& /*content*/, int /*widthPix*/, int /*heightPix*/, int /*padding*/) { return {}; }
  virtual void CreateQRcodeAsyncStatic(const std::string& /*content*/, int /*widthPix*/, int /*heightPix*/, int /*padding*/) {}
  // The default returns an empty string, not the content that was passed in. A caller that shows
  // the result in place of the player's text would show nothing on such a host.
  virtual std::string CheckSensitiveWord(const std::string& /*content*/) { return {}; }
  virtual void ShowUnionGameStatic(int /*gameType*/, const std::string& /*gameName*/) {}
  virtual void GoUnionGameHomeStatic() {}
  virtual int GetGameHomePageEngineStatic() { return 0; }
  virtual int IsAllowedUserNotificationStatic() { return 0; }
  virtual void ShowAllowedUserNotificationStatic() {}
  virtual void CancelUserNotificationInfoStatic() {}
  virtual void CreateUserNotificationInfoStatic(const std::string& /*title*/, const std::string& /*content*/, const std::string& /*dateStr*/, int /*type*/) {}
  virtual void CreateBadgeNumberNotificationInfoStatic(const std::string& /*dateStr*/) {}
  virtual std::string GetPreviousVersion() { return {}; }
  virtual int GetNetworkingStateStatic() { return 0; }
  virtual std::string GetShiLingTiShiStatic() { return {}; }
  virtual void SetAppDebugStatic(int /*debug*/) {}
  // Takes a level and does not look at what SetAppDebugStatic was given: the default answer is 0
  // for any level.
  virtual int GetAppDebugStatic(int /*debugLevel*/) { return 0; }
  virtual bool CanShowOppoGameCenterStatic() { return false; }
  virtual void OpenOppoGameCenterStatic() {}
  virtual int GetKeyboardHeightStatic() { return 0; }
  virtual int GetPhotoCameraAuthorizationStateStatic(int /*ptype*/) { return 0; }
  virtual void ShowPhotoCameraAuthorizationStatic(int /*ptype*/) {}
  virtual std::int64_t GetServerTimeByServerTimeZoneStatic() { return 0; }
  virtual int GetAppInfoPageVersion() { return 0; }
  virtual void DownloadGoogleAsset(const std::string& /*moduleName*/) {}
  // With the defaults the download never starts and the path stays empty, so code that polls for
  // the path needs a limit of its own.
  virtual std::string GetGoogleAssetPath(const std::string& /*moduleName*/) { return {}; }
  virtual void GameShowDelayNotify(const std::string& /*jsonStr*/) {}
  virtual void GameClearLocalNotify(const std::string& /*notifyId*/) {}
  virtual bool GameGetNotificationOpenState() { return false; }
  virtual std::string GetGlobeIntent() { return {}; }
  virtual bool IsAutoTestStatic() { return false; }
  // Takes a whole JSON string and a save flag, while SetUserPropertyStatic takes one key and one
  // value. The names are close, but a host has to override each separately.
  virtual void SetUserProperty(const std::string& /*jsonString*/, bool /*isSaveToLocal*/) {}
  virtual void CheckSensitiveWordByUrlStatic(const std::string& /*value*/) {}
  virtual void RedeemGetAllInfoStatic() {}
  virtual void RedeemGetCodeStatic(const std::string& /*InfoId*/) {}
  virtual void RedeemVerifyCodeStatic(const std::string& /*CdkCode*/) {}
  virtual void RedeemOffCodeStatic(const std::string& /*InfoId*/, const std::string& /*CdkCode*/) {}
  virtual std::string GetGameCDNDomainStatic(const std::string& /*key*/) { return {}; }
  virtual std::string GetGameBizDomainStatic(const std::string& /*gamename*/, const std::string& /*businessName*/) { return {}; }
  virtual std::string GetGameBizIpStatic(const std::string& /*gamename*/, const std::string& /*businessName*/) { return {}; }
  virtual bool CheckCanOpenAppStatic(const std::string& /*packageName*/, const std::string& /*appleUrl*/) { return false; }
  // Check and open both answer false by default, so a failed jump can be handled in the same way
  // as an app that can't be opened.
  virtual bool OpenJumpAppActionStatic(const std::string& /*packageName*/, const std::string& /*appleUrl*/) { return false; }
  virtual void CheckTestModeStatic() {}
  virtual std::string GetOpenAppUserInfoStatic() { return {}; }
  virtual bool IsSupportLogStatic() { return false; }
  virtual void SetForbiddenBackPressStatic(bool /*forbidden*/) {}
  virtual void FileSelectorStatic(const std::string& /*fileFormat*/) {}
  virtual std::int64_t GetServerTimeStatic() { return 0; }
  virtual bool IsCurrentVersionOnlineParam() { return false; }
  virtual void StartSettingStatic(const std::string& /*pageTitle*/) {}
  virtual bool IsShowMoreSettingStatic() { return false; }
  virtual void SetGlobeIntent(const std::string& /*value*/) {}
  virtual void CheckThirdSensitiveInfoStatic(int /*etype*/, const std::string& /*checkInfo*/, const std::string& /*scenestr*/) {}
  virtual std::int64_t GetGoogleAssetTotalSize(const std::string& /*moduleName*/) { return 0; }
  // Both sizes default to 0, so a progress of downloaded divided by total would be 0 by 0. Check
  // the total first. They are 64-bit because a size of 2,147,483,648 bytes no longer fits a signed
  // 32-bit int.
  virtual std::int64_t GetGoogleAssetDownloadSize(const std::string& /*moduleName*/) { return 0; }
  virtual int GameGetDevicePerformanceScore() { return 0; }
  virtual std::string GameGetDevicePerformanceJson() { return {}; }
  virtual std::string GetGameNetGroup() { return {}; }

  // --- Mini-game storage, cache, quit and the SDK device id ---
  virtual void WebGlSetStringSync(const std::string& /*key*/, const std::string& /*value*/) {}
  // Since the default write keeps nothing, writing "a" under a key and reading it with the default
  // "b" gives "b". The result is returned by value, so it stays valid after the caller's
  // defaultValue is gone.
  virtual std::string WebGlGetStringSync(const std::string& /*key*/, const std::string& defaultValue) { return defaultValue; }
  virtual void CleanAllFileCache() {}
  // The default returns normally and the program keeps running, so code placed after this call
  // must cope with still being executed.
  virtual void AppQuit() {}
  virtual std::string GetZanthId() { return {}; }

 protected:
  // Protected, so only a derived class can construct one. Without this ISDK could be created on
  // its own, because it has no pure virtual operation to prevent it.
  ISDK() = default;
};

}  // namespace ZanthSDK
