// App information: online parameters and their reports, the channel kind and
// record, the game id check and the country-code answer.

#include <gtest/gtest.h>

#include "../SdkFixture.h"
#include "sdk/core/appinfo/AppInfoManager.h"
#include "sdk/core/root/ZanthSDKManager.h"

namespace {

using namespace ZanthSDK;
using platform::JavaValue;

class AppInfo : public sdktest::SdkFixture {
 protected:
  // The fakes and the bridge must be in place before InitSDK runs, and the instance is read only
  // after it. Clearing the bridge last drops calls recorded during the start, so the tests count
  // from zero.
  void SetUp() override {
    SdkFixture::SetUp();
    ZanthSDKManager::InitSDK();
    app = AppInfoManager::Instance;
    bridge->Clear();
  }
  AppInfoManager* app = nullptr;
};

TEST_F(AppInfo, EveryOnlineReadAsksThePlatformAndIsReported) {
  services->hasReport = true;
  bridge->SetAnswer("*", "getOnlineConfigParams", JavaValue::String("3"));
  EXPECT_EQ(app->GetOnlineConfigParams("gap"), "3");
  EXPECT_EQ(app->GetOnlineConfigParams_Override("gap"), "3");
  EXPECT_EQ(bridge->CallsTo("getOnlineConfigParams").size(), 2u);
  // From here the answer is empty although the bridge still has "3" ready, and the report's middle
  // field turns from 1 to 0.
  GameFramework::AppSetting::IsIgnoreSDK = true;
  EXPECT_EQ(app->GetOnlineConfigParams("gap"), "");
  EXPECT_EQ(services->reports, (std::vector<std::string>{"gap|1|", "gap|1|", "gap|0|"}));
  services->hasReport = false;
  app->GetOnlineConfigParams("gap");
  // Still three: with no report manager the read goes through without a report.
  EXPECT_EQ(services->reports.size(), 3u);
}

// The pair is the kind and the number behind the name. "vivo3" gives 2 and 3, and "huawei -7 "
// gives 4 and -7 despite the spaces. "xiaomi_2" gives number 0, as "_2" is no number. "googleoppo"
// counts as oppo, kind 1.
TEST_F(AppInfo, ChannelKindsAreFoundInOrder) {
  struct Case {
    const char* channel;
    std::pair<int, int> want;
  } cases[] = {{"vivo3", {2, 3}}, {"oppo", {1, 0}}, {"xiaomi_2", {3, 0}}, {"googleoppo", {1, 0}},
               {"huawei -7 ", {4, -7}}, {"desktop", {0, 0}}, {"", {0, 0}}};
  for (auto& c : cases) {
    bridge->SetAnswer("*", "getAppChannel", JavaValue::String(c.channel));
    EXPECT_EQ(app->GetAppChannel_Override(), c.want) << c.channel;
  }
  // Only the empty channel logs this; the unknown "desktop" gives the same pair silently.
  EXPECT_EQ(CountLogged("AppInfo:APPChannel为空"), 1);
}

// Three reads make one platform call. The number 7 comes out as the text "7", and a key absent
// from the record as an empty string.
TEST_F(AppInfo, TheChannelRecordIsParsedOnce) {
  bridge->SetAnswer("*", "getChannelInfoStatic", JavaValue::String("{\"chnlAb\":\"b\",\"chnlCountry\":7}"));
  EXPECT_EQ(app->GetChannelInfoStatic_Override().chnlAb, "b");
  EXPECT_EQ(app->GetChannelInfoStatic_Override().chnlCountry, "7");
  EXPECT_EQ(app->GetChannelInfoStatic_Override().chnlAzb, "");
  EXPECT_EQ(bridge->CallsTo("getChannelInfoStatic").size(), 1u);
}

// Both ends, 3000 and 5000, are in range, so only 2999 and 5001 bring a toast, while all four ids
// reach the platform.
TEST_F(AppInfo, AGameIdOutOfRangeIsToastedAndStillPassedOn) {
  for (int id : {2999, 3000, 5000, 5001}) app->SetGameId(id);
  EXPECT_EQ(bridge->CallsTo("setGameId").size(), 4u);
  auto toasts = bridge->CallsTo("showToast");
  ASSERT_EQ(toasts.size(), 2u);
  EXPECT_EQ(toasts[0].args[0].AsString(), "GameID=[2999]错误");
  EXPECT_EQ(toasts[1].args[0].AsString(), "GameID=[5001]错误");
}

TEST_F(AppInfo, AnEmptyCountryAnswerFallsBackToTheSystemsCode) {
  bridge->SetAnswer("*", "getOsCountryCode", JavaValue::String("CN"));
  std::vector<std::string> codes;
  app->GetOnlineOsCountryCode_Override([&](const std::string& c) { codes.push_back(c); });
  EXPECT_EQ(bridge->CallsTo("getOnlineOsCountryCode").size(), 1u);
  // The test plays the platform's answer by hand. The callback stays registered after the first
  // answer, so the second one reaches it too.
  app->OnlineIsoCountryCodeCallback("{\"result\":\"\"}");
  app->OnlineIsoCountryCodeCallback("{\"result\":\"DE\"}");
  EXPECT_EQ(codes, (std::vector<std::string>{"CN", "DE"}));
}

}  // namespace
