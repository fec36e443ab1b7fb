/*
 * Declares the SDK tool component, which offers platform operations to game code and hands their
 * late answers back. A call either goes straight to the platform through a forwarding method or
 * first passes through a helper with its own logic, such as StartSettingStatic_M, which settles
 * the title before it calls StartSettingStatic. Late answers enter as text through the callback
 * methods and leave through the multicast events or the single stored functions. The game table is
 * held as an optional, next to a static flag for the end of its read, so "read over" and "table
 * present" are two separate questions.
 */
#pragma once
// The SDK's tool component on the SDK object: the debug-build flag, the
// test-domain mode, the game-information table "GADConfig", business and CDN
// domains, the test-mode check, notifications, content checks, redeem codes,
// asset packs, photo/camera permission, file selector, QR codes, platform
// sounds, vibration and the other platform helpers, and their callbacks.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/core/Multicast.h"
#include "engine/routine/Task.h"
#include "framework/DomainData.h"

namespace GameFramework {

// Disable is 0, so a zero-initialised value and the default in GameInfo agree.
enum class GPAssetPackType { Disable = 0, InstallTime = 1, FastFollow = 2, Ondemand = 3 };

// One row of the game table. The pack-type member has the same name as its enum, so the type is
// written with its full path; inside this struct the bare name means the member.
struct GameInfo {
  // A row that never sets its index stays at 0, the same number that HostedGameName is described
  // as looking for.
  int GameIndex = 0;
  std::string GameName;
  ::GameFramework::GPAssetPackType GPAssetPackType = ::GameFramework::GPAssetPackType::Disable;
  std::string GPAssetPackName;
};

}  // namespace GameFramework

namespace ZanthSDK {

using DType = GameFramework::DType;
enum class CdnType { Old = 0, New = 1 };
// The values do not match the digits in the names: Team3 is 0, Team4 is 1, Team5 is 2. Casting a
// team number needs minus 3 first; static_cast<TeamType>(4) gives a value with no name here.
enum class TeamType { Team3 = 0, Team4 = 1, Team5 = 2 };

// Positional initialisation has to follow the declared order, in which content comes before title
// and repeatType sits between the two times. CreateUserNotificationInfoStatic takes its title
// first, so arguments cannot be carried over one for one.
struct NotifyData {
  std::string notifyId, content, startTimeStr;
  int repeatType = 0;
  std::string endTimeStr, title, imgUrl, mParams;
};

// Returned by value and with no "found" flag, so a field that was absent and one that was empty
// look the same to the caller.
struct NotifyParams {
  std::string CM_TYPE, CM_ACTION, CM_DATAFIELD;
};

struct CDKActivity {
  int id = 0;
  std::string name;
};

// The dates stay as text; code that compares them must know their format or parse them first.
struct CDKInfo {
  int id = 0, rewardType = 0, status = 0;
  std::string codeType, createTime, dateType, deviceId, endDate, extraParam, name, startDate;
};

// The platform's answer to a content-risk check.
struct SensitiveCheckData {
  std::string riskDescription, requestId;
  // Starts false, so a reply without this member cannot be told from one that sends false.
  bool levelFlag = false;
};

// The nested data is a plain member, not an optional: it exists with its defaults even when the
// reply carried none. Callers of Read need to be ready for an exception on malformed text.
struct SensitiveCheckReply {
  std::string code, msg;
  SensitiveCheckData data;

  // Members read by name, a missing one keeps its default; text that is no
  // JSON object or a member of the wrong kind throws.
  static SensitiveCheckReply Read(const std::string& text);
};

class SDKToolManager : public engine::Behaviour {
 public:
  // IsOk starts false, so a result nobody filled in counts as not passed.
  struct CheckSensitiveReult {
    bool IsOk = false;
  };

  // Null until something assigns it, so code that may run early has to test it. It is a raw
  // pointer and does not keep the component alive.
  static inline SDKToolManager* Instance = nullptr;
  // Held as int: 74 times this value still fits in 32 bits, 75 times (2160000000) does not. Added
  // to a std::int64_t time it is widened first, so that sum is done in 64 bits.
  static constexpr int ServerTimeDifference = 28800000;
  static constexpr const char* GADConfigName = "GADConfig";

  bool IsDebugVer = false;
  bool IsActiveD = false;
  // False is also the starting value, so on its own it does not tell "not yet known" from a
  // negative result; read it together with IsIntranetCheckOver.
  bool IntranetResult = false;
  bool IsIntranetCheckOver = false;

  // The list is optional: nullopt and an empty vector are different payloads, so a listener tests
  // has_value() before it walks the activities. The payload is passed by reference; copy what has
  // to outlast the call.
  engine::Multicast<int, const std::optional<std::vector<CDKActivity>>&> CDKActivityInfo;
  engine::Multicast<int, const std::string&> GenerateCdk;
  engine::Multicast<int, const std::optional<CDKInfo>&> VerifyCdk;
  engine::Multicast<int, const std::string&> OffCodeCdk;
  // Asset-pack download results (game or module name, result code) and progress (module, bytes, total).
  int AddDownloadGoogleAssetResultCallBack(std::function<void(const std::string&, int)> fn) {
    // The returned id is the only handle for taking the listener off again. Whatever fn captures
    // must stay valid until then.
    return m_downloadGoogleAssetResultCallBack.Add(std::move(fn));
  }
  void RemoveDownloadGoogleAssetResultCallBack(int id) { m_downloadGoogleAssetResultCallBack.Remove(id); }
  // Byte counts are 64-bit because a pack may exceed what int holds: 3 GiB is 3221225472, above
  // the int limit of 2147483647.
  int AddDownloadGoogleAssetProgressEvent(std::function<void(const std::string&, std::int64_t, std::int64_t)> fn) {
    return m_downloadGoogleAssetProgressCallBack.Add(std::move(fn));
  }
  // Takes an id from AddDownloadGoogleAssetProgressEvent; result listeners live in a separate list
  // with its own remove method.
  void RemoveDownloadGoogleAssetProgressEvent(int id) { m_downloadGoogleAssetProgressCallBack.Remove(id); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // --- game information and domains ---
  GameFramework::GPAssetPackType GetGameAssetType(const std::string& GameName) const;
  // Ends once the read of "GADConfig" has ended.
  static engine::Routine AwaitLoadGameInfo();
  // Says only that the read has ended, not that it worked; ask HasGameInfo for that.
  static bool GameInfoReadOver();
  // Tests presence, not content: a table that was read but has no rows still answers true.
  bool HasGameInfo() const { return dicGameInfo.has_value(); }
  // The game this build hosts: the table's game of index 0 (else its first
  // row); empty until the table is read.
  std::string HostedGameName() const;
  std::string GetGameBizDomainStatic_Override(const std::string& gamename, DType dType, const std::string& businessName);
  std::string GetGameCDNDomainStatic_Override(CdnType cdnType);
  std::string GetGameNewCDNDomainByTeam(TeamType teamType);
  // Reads a "GADConfig" text into the table (false, with a log line, when it
  // is not a list of rows: the table stays absent).
  bool ReadGameInfo(const std::string& text);
  // The table's text arrived (nullopt: it could not be read); the read is over.
  void GameInfoArrived(const std::optional<std::string>& text);

  // --- test mode ---
  engine::Task<bool> IsCanShowGM();
  // The one virtual method first declared here; a derived component can replace it, while the
  // helpers around it are bound to this class.
  virtual engine::Routine Await();
  void IsIntranet();

  // --- notifications ---
  void CheckAllowedUserNotification();
  void CreateUserNotificationInfoStatic_Override(const std::string& title, const std::string& content,
                                                 const std::string& dateStr, int type);
  void CreateBadgeNumberNotificationInfoStatic_Override(const std::string& dateStr);
  void CreateNotify(const NotifyData& notifyData);
  void ClearNotify(const std::string& NotifyId);
  NotifyParams GetNotifyParams();
  int IsAllowedUserNotificationStatic();
  void ShowAllowedUserNotificationStatic();
  void CreateUserNotificationInfoStatic(const std::string& title, const std::string& content,
                                        const std::string& dateStr, int type);
  void CreateBadgeNumberNotificationInfoStatic(const std::string& dateStr);
  void CancelUserNotificationInfoStatic();
  std::string GetOpenAppUserInfoStatic();

  // --- content checks, permission, file selector, QR codes ---
  void CheckThirdSensitiveInfo_M(const std::string& checkInfo, std::function<void(const CheckSensitiveReult&)> callBack,
                                 int etype, const std::string& scenestr);
  void ShowPhotoCameraAuthorizationStatic_Override(int type, std::function<void(int, int)> Result);
  void FileSelector(const std::string& fileFormat, std::function<void(const std::string&)> callBack);
  void createQRcodeAsyncStatic_Override(const std::string& content, int widthPix, int heightPix, int padding,
                                        std::function<void(const std::string&)> callback);

  // --- asset packs ---
  int GetGameAssetState(const std::string& GameName);
  void DownGameAsset(const std::string& GameName);

  // --- other helpers with logic ---
  void VibrateStatic_Override(std::int64_t milliseconds, int shakeLevel);
  void StartSettingStatic_M(const std::string& pageTitle);
  float GetEffectsVolume();
  bool CanShowOppoGameCenterStatic();
  bool IsGameHomeEngine();
  std::int64_t GetServerTimeByServerTimeZone();
  std::int64_t GetServerTimeStaticZeroZone();
  void EngineGameStart_Override();
  void AppQuit();
  void CleanAllFileCache();

  // --- callbacks of the Java layer ---
  void checkTestModeCallback(const std::string& data);
  void checkThirdSensitiveInfoCallback(const std::string& data);
  void showPhotoCameraAuthorizationCallback(const std::string& data);
  void redeemGetAllInfoCallback(const std::string& data);
  void redeemGetCodeCallback(const std::string& data);
  void redeemVerifyCodeCallback(const std::string& data);
  void redeemOffCodeCallback(const std::string& data);
  void downloadGoogleAssetSuccessCallBack(const std::string& data);
  void downloadGoogleAssetFailCallBack(const std::string& data);
  void downloadGoogleAssetScheduleCallBack(const std::string& data);
  void serverFileSelectorCallBack(const std::string& data);
  void createQRcodeCallback(const std::string& path);

  // --- routed as they are ---
  void VibrateStatic(std::int64_t milliseconds, int shakeLevel);
  void ShowToast(const std::string& msg);
  void ShowExitDialog();
  void OpenUrl(const std::string& url);
  void CopyMsgToClipboard(const std::string& msg);
  std::string GetClipboardMsg();
  void Copy2SystemDCIM(const std::string& copyFile);
  void GotoAppStore(const std::string& packageName);
  std::string GetNetworkTypeStatic();
  bool IsShowPolicy();
  void GotoTermsServiceStatic();
  void GotoPrivacyPolicyStatic();
  void OpenApp(int id);
  bool IsAppInstalled(int id);
  bool IsShowRealNameRegistration();
  bool IsShowContactInformation();
  int GetDurationTimeStatic();
  bool OnlineResStatic();
  void EngineGameStart();
  void PreloadEffect(const std::string& path);
  // The int returned is what PauseEffect, ResumeEffect and StopEffect take, whereas preloading and
  // unloading go by path.
  int PlayEffect(const std::string& path, bool isLoop);
  int PlayEffect(const std::string& path, bool isLoop, float pitch, float pan, float gain);
  void PauseEffect(int soundId);
  void ResumeEffect(int soundId);
  void StopEffect(int soundId);
  void SetEffectsVolume(float volume);
  void UnloadEffect(const std::string& path);
  void PauseAllEffects();
  void ResumeAllEffects();
  void StopAllEffects();
  void SetAudioFocus(bool isAudioFocus);
  void End();
  int GetDaysByFirstLaunch();
  bool IsDebugVersion();
  int GetGameBanHaoType();
  void ShowGameBanHao();
  std::string CreateQRcodeSyncStatic(const std::string& content, int widthPix, int heightPix, int padding);
  void CreateQRcodeAsyncStatic(const std::string& content, int widthPix, int heightPix, int padding);
  std::string CheckSensitiveWord(const std::string& content);
  void ShowUnionGameStatic(int gameType, const std::string& gameName);
  void GoUnionGameHomeStatic();
  int GetGameHomePageEngineStatic();
  std::string GetPreviousVersion();
  int GetNetworkingStateStatic();
  std::string GetShiLingTiShiStatic();
  void SetAppDebugStatic(int debug);
  int GetAppDebugStatic(int debugLevel);
  void OpenOppoGameCenterStatic();
  int GetKeyboardHeightStatic();
  int GetPhotoCameraAuthorizationStateStatic(int ptype);
  void ShowPhotoCameraAuthorizationStatic(int ptype);
  std::int64_t GetServerTimeByServerTimeZoneStatic();
  int GetAppInfoPageVersion();
  void DownloadGoogleAsset(const std::string& moduleName);
  std::string GetGoogleAssetPath(const std::string& moduleName);
  void GameShowDelayNotify(const std::string& jsonStr);
  void GameClearLocalNotify(const std::string& notifyId);
  bool GameGetNotificationOpenState();
  std::string GetGlobeIntent();
  bool IsAutoTestStatic();
  void SetUserProperty(const std::string& jsonString, bool isSaveToLocal);
  void CheckSensitiveWordByUrlStatic(const std::string& value);
  void RedeemGetAllInfoStatic();
  void RedeemGetCodeStatic(const std::string& InfoId);
  void RedeemVerifyCodeStatic(const std::string& CdkCode);
  void RedeemOffCodeStatic(const std::string& InfoId, const std::string& CdkCode);
  std::string GetGameCDNDomainStatic(const std::string& key);
  std::string GetGameBizDomainStatic(const std::string& gamename, const std::string& businessName);
  std::string GetGameBizIpStatic(const std::string& gamename, const std::string& businessName);
  bool CheckCanOpenAppStatic(const std::string& packageName, const std::string& appleUrl);
  bool OpenJumpAppActionStatic(const std::string& packageName, const std::string& appleUrl);
  void CheckTestModeStatic();
  bool IsSupportLogStatic();
  void SetForbiddenBackPressStatic(bool forbidden);
  void FileSelectorStatic(const std::string& fileFormat);
  std::int64_t GetServerTimeStatic();
  bool IsCurrentVersionOnlineParam();
  void StartSettingStatic(const std::string& pageTitle);
  bool IsShowMoreSettingStatic();
  void SetGlobeIntent(const std::string& value);
  void CheckThirdSensitiveInfoStatic(int etype, const std::string& checkInfo, const std::string& scenestr);
  std::int64_t GetGoogleAssetTotalSize(const std::string& moduleName);
  std::int64_t GetGoogleAssetDownloadSize(const std::string& moduleName);
  int GameGetDevicePerformanceScore();
  std::string GameGetDevicePerformanceJson();
  std::string GetGameNetGroup();

 private:
  static bool& GameInfoReadOverFlag();
  // Static, so it outlives a single component, while dicGameInfo belongs to one instance. A later
  // instance can therefore find the flag already true and its own table still absent.
  static inline bool m_gameInfoReadOver = false;
  engine::Multicast<const std::string&, int> m_downloadGoogleAssetResultCallBack;
  engine::Multicast<const std::string&, std::int64_t, std::int64_t> m_downloadGoogleAssetProgressCallBack;
  engine::Routine LoadGameInfo();
  bool IsReleaseBuild() const;

  // These four slots hold one function each, unlike the multicasts: assigning a slot drops the
  // function it held. Calling an empty one throws std::bad_function_call, so test it before use.
  std::function<void(const std::string&)> QRcodeCallback;
  std::function<void(const CheckSensitiveReult&)> CheckThirdSensitiveInfoCallBack;
  std::function<void(int, int)> ShowPhotoCameraAuthorizationCallback;
  std::function<void(const std::string&)> fileSelectorCallBack;
  // Look names up with find: operator[] would insert a missing name with the value 0 and make it
  // look like a recorded entry.
  std::map<std::string, int> downingGameAssets;
  // Has three states: absent, present without rows, and filled. A std::map walks in key order, not
  // in the order of the source text: rows keyed "b" then "a" give "a" at begin(). It holds one row
  // per key.
  std::optional<std::map<std::string, GameFramework::GameInfo>> dicGameInfo;
};

}  // namespace ZanthSDK
