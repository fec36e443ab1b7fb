#include "sdk/core/appinfo/AppInfoManager.h"

#include <charconv>

#include "framework/CLog.h"
#include "sdk/core/android/AppInfoAndroid.h"
#include "sdk/core/cache/CashDataUtility.h"
#include "sdk/core/root/SdkRoute.h"
#include "sdk/core/services/SdkServiceManagers.h"
#include "sdk/core/tools/SDKToolManager.h"
#include "sdk/core/util/Util.h"

namespace ZanthSDK {

using GameFramework::CLog;

void AppInfoManager::Awake() {
  Instance = this;
  RegisterMessage("OnlineIsoCountryCodeCallback", std::function<void(const std::string&)>(
                                                      [this](const std::string& d) { OnlineIsoCountryCodeCallback(d); }));
}

void AppInfoManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

std::string AppInfoManager::GetOnlineConfigParams(const std::string& param) {
  std::string value = Routed([&](ISDK& sdk) { return sdk.GetOnlineConfigParams(param); },
                             [&] { return AppInfoAndroid::GetOnlineConfigParams(param); });
  try {
    auto& services = SdkServiceManagers().Get();
    if (services.HasReportManager()) services.ReportOnlineConfigParams(param, value.empty() ? "0" : "1", "");
  } catch (const GameFramework::SeamNotInstalled&) {
    throw;
  } catch (const std::exception&) {
    CLog::Error("上报在线参数异常[" + param + "]");
  }
  return value;
}

void AppInfoManager::SetGameId(int gameId) {
  if (gameId < 3000 || gameId > 5000) {
    const std::string text = "GameID=[" + std::to_string(gameId) + "]错误";
    CLog::Error(text);
    if (SDKToolManager::Instance) SDKToolManager::Instance->ShowToast(text);
  }
  Routed([&](ISDK& sdk) { sdk.SetGameId(gameId); }, [&] { AppInfoAndroid::SetGameId(gameId); });
}

std::string AppInfoManager::GetAndroidId() {
  std::string v = Routed([](ISDK& sdk) { return sdk.GetAndroidId(); }, [] { return AppInfoAndroid::GetAndroidId(); });
  CLog::SDKLog("调用代理层getAndroidId: 结果为:[" + v + "]");
  return v;
}

std::string AppInfoManager::GetIMEI() {
  std::string v = Routed([](ISDK& sdk) { return sdk.GetIMEI(); }, [] { return AppInfoAndroid::GetIMEI(); });
  CLog::SDKLog("调用代理层getIMEI: 结果为:[" + v + "]");
  return v;
}

std::string AppInfoManager::GetIMSI() {
  std::string v = Routed([](ISDK& sdk) { return sdk.GetIMSI(); }, [] { return AppInfoAndroid::GetIMSI(); });
  CLog::SDKLog("调用代理层getIMSI: 结果为:[" + v + "]");
  return v;
}

std::string AppInfoManager::GetUmengAppKey() {
  return Routed([](ISDK& sdk) { return sdk.GetUmengAppKey(); }, [] { return AppInfoAndroid::GetUmengAppKey(); });
}

std::string AppInfoManager::GetZanthId() {
  CLog::SDKLog("获取设备ID：");
  return Routed([](ISDK& sdk) { return sdk.GetZanthId(); }, [] { return AppInfoAndroid::GetUmengAppKey(); });
}

std::string AppInfoManager::GetIDFA() {
  std::string v = RoutedAltOnly<std::string>([](ISDK& sdk) { return sdk.GetIDFA(); });
  CLog::SDKLog("调用代理层getIDFA: 结果为:[" + v + "]");
  return v;
}

int AppInfoManager::GetATTrackStateStatic() {
  int v = RoutedAltOnly<int>([](ISDK& sdk) { return sdk.GetATTrackStateStatic(); });
  CLog::SDKLog("调用代理层getATTrackStateStatic: 结果为:[" + std::to_string(v) + "]");
  return v;
}

void AppInfoManager::ShowAllowedUserATTrackStatic() {
  CLog::SDKLog("调用代理层showAllowedUserATTrackStatic:");
  RoutedAltOnly<int>([](ISDK& sdk) {
    sdk.ShowAllowedUserATTrackStatic();
    return 0;
  });
}

std::string AppInfoManager::Dev_ID() const { return CashDataUtility::SDKGlobalCashData().dev_id; }

std::pair<int, int> AppInfoManager::GetAppChannel_Override() {
  const std::string name = GetAppChannel();
  if (name.empty()) {
    CLog::SDKLog("AppInfo:APPChannel为空");
    return {0, 0};
  }
  const char* keys[] = {oppo, vivo, xiaomi, huawei, google, toutiao};
  for (int i = 0; i < 6; ++i)
    if (name.find(keys[i]) != std::string::npos) return {i + 1, GetAppChannelChild(name, keys[i])};
  return {0, 0};
}

int AppInfoManager::GetAppChannelChild(const std::string& Channel, const std::string& key) {
  std::string rest = Channel;
  if (!key.empty())
    for (std::size_t p; (p = rest.find(key)) != std::string::npos;) rest.erase(p, key.size());
  const char* ws = " \t\r\n";
  auto a = rest.find_first_not_of(ws);
  if (a == std::string::npos) return 0;
  rest = rest.substr(a, rest.find_last_not_of(ws) - a + 1);
  if (!rest.empty() && rest[0] == '+') rest.erase(0, 1);
  int v = 0;
  auto r = std::from_chars(rest.data(), rest.data() + rest.size(), v);
  return (r.ec == std::errc() && r.ptr == rest.data() + rest.size()) ? v : 0;
}

const ChannelInfo& AppInfoManager::GetChannelInfoStatic_Override() {
  if (!channelInfo) {
    CallbackData d = Util::DataParseOrEmpty(GetChannelInfoStatic());
    channelInfo = ChannelInfo{d.Text("chnlAzb"), d.Text("chnlAb"), d.Text("chnlFlag"), d.Text("chnlCountry")};
  }
  return *channelInfo;
}

void AppInfoManager::GetOnlineOsCountryCode_Override(std::function<void(const std::string&)> callback) {
  OsCountryCodeCallBack = std::move(callback);
  GetOnlineOsCountryCode();
}

void AppInfoManager::GetOnlineOsCountryCode() {
  Routed([](ISDK& sdk) { sdk.GetOnlineOsCountryCode(); }, [] { AppInfoAndroid::GetOnlineOsCountryCode(); });
}

void AppInfoManager::OnlineIsoCountryCodeCallback(const std::string& data) {
  CLog::SDKLog("AppInfo:收到设备地区回调：" + data);
  std::string code = Util::DataParseOrEmpty(data).Text("result");
  if (code.empty()) {
    CLog::SDKLog("AppInfo:通过在线参数获取的设备地区为null，调用本地的：");
    code = GetOsCountryCode();
  }
  if (OsCountryCodeCallBack) OsCountryCodeCallBack(code);
}

}  // namespace ZanthSDK
