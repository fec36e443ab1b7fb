#include "sdk/core/host/WXSdkManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "framework/CLog.h"
#include "framework/services/TestResets.h"
#include "sdk/core/cache/CashDataUtility.h"

namespace ZanthSDK {

bool WXSdkManager::AdsIsReady() {
  if (adsHandler) return adsHandler->AdsIsReady();
  engine::Debug::LogWarning("微信广告实例未初始化");
  return false;
}

void WXSdkManager::OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties) {
  auto& keys = CashDataUtility::SDKCashData().OnceReportKeys;
  if (std::find(keys.begin(), keys.end(), eventId) != keys.end()) {
    GameFramework::CLog::SDKLog("WX：单次上报事件[" + eventId + "]已经上报过");
    return;
  }
  if (adsHandler) adsHandler->OnNewEvent(eventId, jsonProperties);
  keys.push_back(eventId);
  CashDataUtility::SaveCashData();
}

WXSdkManager& MiniGameHost() {
  static WXSdkManager host;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("MiniGameHost", [] { host = WXSdkManager{}; });
  return host;
}

void InstallDesktopMiniGameHost() {
  if (MiniGameHost().HasHandler()) return;
  MiniGameHost().Init(std::make_unique<NoMiniGameHost>());
  GameFramework::CLog::SDKLog("no mini-game host on a desktop: its ads, share, login and reports answer empty");
}

}  // namespace ZanthSDK
