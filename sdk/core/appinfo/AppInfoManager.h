#pragma once
// The SDK's answers about the app, the device and the distribution channel,
// online parameters by key, and the game id for the platform. A component on
// the SDK object; every operation follows the routing rule at every call, and
// only the parsed channel record is kept.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"

namespace ZanthSDK {

struct ChannelInfo {
  std::string chnlAzb, chnlAb, chnlFlag, chnlCountry;
};

class AppInfoManager : public engine::Behaviour {
 public:
  static inline AppInfoManager* Instance = nullptr;
  static constexpr const char* oppo = "oppo";
  static constexpr const char* vivo = "vivo";
  static constexpr const char* xiaomi = "xiaomi";
  static constexpr const char* huawei = "huawei";
  static constexpr const char* google = "google";
  static constexpr const char* toutiao = "toutiao";

  void Awake() override;
  void OnDestroy() override;

  // --- routed, with logic or a line of their own ---
  std::string GetOnlineConfigParams(const std::string& param);
  std::string GetOnlineConfigParams_Override(const std::string& paramKey) { return GetOnlineConfigParams(paramKey); }
  void SetGameId(int gameId);
  std::string GetAndroidId();
  std::string GetIMEI();
  std::string GetIMSI();
  std::string GetUmengAppKey();
  std::string GetZanthId();
  // Only an alternative SDK answers these.
  std::string GetIDFA();
  int GetATTrackStateStatic();
  void ShowAllowedUserATTrackStatic();

  // --- derived ---
  std::string Dev_ID() const;
  std::pair<int, int> GetAppChannel_Override();
  static int GetAppChannelChild(const std::string& Channel, const std::string& key);
  const ChannelInfo& GetChannelInfoStatic_Override();
  void GetOnlineOsCountryCode_Override(std::function<void(const std::string&)> callback);
  void OnlineIsoCountryCodeCallback(const std::string& data);

  // --- routed as they are ---
  std::string GetPackageName();
  std::string GetVersionName();
  std::string GetInstallVersion();
  bool IsInstallVersion();
  std::string GetAppChannel();
  int GetAppChannelId();
  void SetAppChannelId(int channelId);
  bool IsFirstStartVer();
  int GetStartNum();
  std::int64_t GetFirstInstallTime();
  int GetScreenWidth();
  int GetScreenHeight();
  int GetSystemLanguage();
  std::string GetDeviceId();
  std::string GetUUID();
  bool IsWifi();
  bool IsRootSystem();
  std::string GetOsCountryCode();
  int GetPublishCountryCode();
  std::string GetPhoneInfo();
  std::string GetLocalMacAddress();
  std::int64_t GetAppBuildTime();
  void ShowPreferences();
  int GetSDAvailableSizeStatic();
  int GetDesignModeStatic();
  bool ShowMoreGameStatic();
  std::string GetOnlineConfigParamsByAppVer(const std::string& param);
  int GetDeviceLocalStatic();
  void JumpToAppSetting();
  int GetLocaleLanguageCode();
  std::int64_t GetAppLastLaunchTimeStatic();
  std::string GetAllOnlineConfigParamsStatic();
  void OpenPrivacyRecallActStatic();
  void JumpToPermissionSettingStatic();
  bool ShowPrivacyRecallStatic();
  int GetLocaleCountryCode();
  std::string GetChannelInfoStatic();

 private:
  void GetOnlineOsCountryCode();

  std::function<void(const std::string&)> OsCountryCodeCallBack;
  std::optional<ChannelInfo> channelInfo;
};

}  // namespace ZanthSDK
