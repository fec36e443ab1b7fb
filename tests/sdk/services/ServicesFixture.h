#pragma once
// The SDK started for real on its object (reports, ads, user services) over a
// recording Java bridge, with the game named "Tolvane".

#include <string>
#include <vector>

#include "../core/SdkFixture.h"
#include "engine/core/Time.h"
#include "framework/settings/AppSetting.h"
#include "platform/JavaValue.h"
#include "sdk/core/root/ZanthSDKManager.h"
#include "sdk/services/SdkServicesInstall.h"
#include "sdk/services/ads/AdsManager.h"
#include "sdk/services/report/ReportManager.h"
#include "sdk/services/user/AppUserManager.h"

namespace sdktest {

class ServicesFixture : public SdkFixture {
 protected:
  void SetUp() override {
    SdkFixture::SetUp();
    GameFramework::AppSetting::SetMineGameName("Tolvane");
    ZanthSDK::SdkServicesInstall::Install();
    ZanthSDK::ZanthSDKManager::InitSDK();
    engine::Engine::Step();
    engine::Engine::Step();
    ASSERT_NE(ZanthSDK::ReportManager::Instance, nullptr);
    ASSERT_NE(ZanthSDK::AdsManager::Instance, nullptr);
    ASSERT_NE(ZanthSDK::AppUserManager::Instance, nullptr);
    bridge->Clear();
  }
  ZanthSDK::ReportManager& RM() { return *ZanthSDK::ReportManager::Instance; }
  ZanthSDK::AdsManager& Ads() { return *ZanthSDK::AdsManager::Instance; }
  ZanthSDK::AppUserManager& Users() { return *ZanthSDK::AppUserManager::Instance; }

  void Answer(const std::string& method, platform::JavaValue v) { bridge->SetAnswer("*", method, std::move(v)); }

  // "key json" of every new-style event sent since the last Clear, in order.
  std::vector<std::string> NewEvents() const {
    std::vector<std::string> out;
    for (const auto& c : bridge->Calls())
      if (c.methodName == "onNewEvent" || c.methodName == "onNewEventOnlyOnce")
        out.push_back(c.args.at(0).AsString() + (c.args.size() > 1 ? " " + c.args[1].AsString() : std::string()));
    return out;
  }
  std::vector<std::string> NewKeys() const {
    std::vector<std::string> out;
    for (const auto& c : bridge->Calls())
      if (c.methodName == "onNewEvent" || c.methodName == "onNewEventOnlyOnce") out.push_back(c.args.at(0).AsString());
    return out;
  }
  // "id|label" of every old-style event.
  std::vector<std::string> OldEvents() const {
    std::vector<std::string> out;
    for (const auto& c : bridge->Calls())
      if (c.methodName == "onEvent" || c.methodName == "onEventOnlyOnce")
        out.push_back(c.args.at(0).AsString() + "|" + (c.args.size() > 1 ? c.args[1].AsString() : std::string()));
    return out;
  }
  // Frames of the given unscaled length for the given seconds.
  void Play(float seconds, float frame = 0.25f) {
    for (float t = 0; t + 1e-4f < seconds; t += frame) RM().Tick(frame);
  }
};

}  // namespace sdktest
