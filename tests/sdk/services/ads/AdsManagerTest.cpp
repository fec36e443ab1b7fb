// The ads manager: the remove-ads state, the interstitial gate and its pause,
// rewarded videos and their callbacks, and the feed ad's platform rectangle.

#include <gtest/gtest.h>

#include "../ServicesFixture.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/data/GlobalData.h"
#include "sdk/core/cache/CashDataUtility.h"

namespace {

using namespace ZanthSDK;
using GameFramework::MsgDispatcher;
using platform::JavaValue;

class AdService : public sdktest::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    MsgDispatcher::AddEventListener("GF_ShowInterst", MsgDispatcher::EventHandler(
                                                          [this](const GameFramework::ArgList&) { ++interstGates; }));
    MsgDispatcher::AddEventListener("GF_AdsPlayCallBack", MsgDispatcher::EventHandler([this](const GameFramework::ArgList& a) {
                                      played.push_back(std::any_cast<bool>(a.at(0)));
                                    }));
  }
  int Calls(const std::string& m) const { return static_cast<int>(bridge->CallsTo(m).size()); }
  void StepFor(float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) engine::Engine::Step(0.05);
  }
  int interstGates = 0;
  std::vector<bool> played;
};

TEST_F(AdService, RemoveAdsCachedOnGivesNoBannerNoInterstitialAndNoFeedAd) {
  CashDataUtility::SDKCashData().RemoveAdsState = 1;
  Ads().ShowBanner(1, true);
  EXPECT_EQ(Calls("showBannerStatic"), 0);
  EXPECT_FALSE(Ads().IsCanShowInters());
  Ads().ShowInterstNew("settle", true);
  EXPECT_EQ(Calls("showInterstitialResult"), 0);
  EXPECT_EQ(interstGates, 0);
  EXPECT_TRUE(Logged("框架去广告值为1"));
}

TEST_F(AdService, WithAdsOnTheBannerAndTheGateGoThrough) {
  Ads().ShowBanner(1, true);
  EXPECT_EQ(Calls("showBannerStatic"), 1);
  Answer("isInterstitialReadyStatic", JavaValue::Bool(false));
  EXPECT_FALSE(Ads().IsCanShowTimerInters());
  EXPECT_EQ(interstGates, 1);  // the gate passed even though none was ready
}

TEST_F(AdService, AnInterstitialWithThePauseFlagStopsGameTimeForHalfARealSecond) {
  Answer("isInterstitialReadyStatic", JavaValue::Bool(true));
  Ads().ShowInterstNew("settle", true);
  EXPECT_EQ(Calls("showInterstitialResult"), 1);
  engine::Engine::Step(0.05);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  StepFor(0.35f);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  StepFor(0.3f);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_TRUE(Logged("暂停游戏---开始"));
  EXPECT_TRUE(Logged("激活游戏---开始 "));
}

TEST_F(AdService, WithoutThePauseFlagTheTimeScaleStays) {
  Answer("isInterstitialReadyStatic", JavaValue::Bool(true));
  Ads().ShowTimerInterst("timer", false);
  StepFor(0.2f);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(AdService, VideoResultsReachTheBusAndTheCallback) {
  struct Case {
    std::string payload;
    bool success;
    std::string flag;
  };
  const std::vector<Case> cases = {
      {R"({"videoFlag":"0","result":"0"})", true, "0"},
      {R"({"videoFlag":"0","result":"1"})", false, "0"},
      {R"({"videoFlag":"2"})", false, "2"},
      {"not json", false, ""},
      {"[1,2]", false, ""},
  };
  for (const auto& c : cases) {
    played.clear();
    std::vector<std::pair<std::string, bool>> got;
    Ads().videoPlayAction = [&](const std::string& f, bool ok) { got.emplace_back(f, ok); };
    GameFramework::GlobalData::IsLookVideo = true;
    Ads().afterVideo(c.payload);
    EXPECT_EQ(played, std::vector<bool>{c.success}) << c.payload;
    ASSERT_EQ(got.size(), 1u) << c.payload;
    EXPECT_EQ(got[0], std::make_pair(c.flag, c.success)) << c.payload;
    EXPECT_FALSE(GameFramework::GlobalData::IsLookVideo);
  }
}

TEST_F(AdService, AnInterstitialResultThatIsNoObjectRaisesFalse) {
  std::vector<bool> results;
  Ads().AddInterstPlayCallBack([&](bool ok) { results.push_back(ok); });
  Ads().showInterstitialResult(R"({"result":"1"})");
  Ads().showInterstitialResult("garbage");
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(AdService, ASecondVideoWithinFourSecondsShowsNothingAndTakesOverTheCallback) {
  std::vector<std::string> who;
  Ads().ShowVide(VideFlag::Flag2, [&](const std::string&, bool) { who.push_back("first"); });
  StepFor(0.3f);
  EXPECT_EQ(Calls("showVideoStatic"), 1);
  EXPECT_TRUE(GameFramework::GlobalData::IsLookVideo);
  StepFor(2.0f);
  Ads().ShowVide(VideFlag::Flag1, [&](const std::string&, bool) { who.push_back("second"); });
  StepFor(0.3f);
  EXPECT_EQ(Calls("showVideoStatic"), 1);
  Ads().afterVideo(R"({"videoFlag":"1","result":"0"})");
  EXPECT_EQ(who, std::vector<std::string>{"second"});
}

TEST_F(AdService, WithTheSdkOffAVideoFailsAtOnce) {
  GameFramework::AppSetting::IsIgnoreSDK = true;
  std::vector<std::pair<std::string, bool>> got;
  Ads().ShowVide(VideFlag::Flag3, [&](const std::string& f, bool ok) { got.emplace_back(f, ok); });
  StepFor(0.3f);
  EXPECT_EQ(got, (std::vector<std::pair<std::string, bool>>{{"2", false}}));
  EXPECT_EQ(played, std::vector<bool>{false});
  EXPECT_FALSE(GameFramework::GlobalData::IsLookVideo);
}

TEST_F(AdService, AVersionPackageSucceedsWithTheFlagAndTakesTheNextRequestAtOnce) {
  GameFramework::AppSetting::IsVersionPackage = true;
  std::vector<std::string> flags;
  Ads().ShowVide(VideFlag::Flag2, [&](const std::string& f, bool ok) { if (ok) flags.push_back(f); });
  StepFor(0.3f);
  Ads().ShowVide(VideFlag::Flag3, [&](const std::string& f, bool ok) { if (ok) flags.push_back(f); });
  StepFor(0.3f);
  EXPECT_EQ(flags, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Calls("showVideoStatic"), 0);
}

TEST_F(AdService, PlatformRectangleIsMeasuredFromTheTopOfTheScreen) {
  const std::vector<engine::Vector2> corners = {{10, 500}, {10, 400}, {210, 500}, {210, 400}};
  EXPECT_EQ(AdsManager::CalculationPlatformRect(corners, 1920), (std::vector<int>{10, 1420, 200, 100}));
}

TEST_F(AdService, RemovingAFeedAdRemovesTheCurrentWidgetOnly) {
  Ads().RemoveInformationFlow(-1);
  EXPECT_EQ(Calls("removeAdsWidgetStatic"), 0);
  Ads().currInformationFlowId = 7;
  Ads().RemoveInformationFlow(0);
  ASSERT_EQ(Calls("removeAdsWidgetStatic"), 1);
  EXPECT_EQ(bridge->CallsTo("removeAdsWidgetStatic")[0].args[0].AsInt(), 7);
  EXPECT_EQ(Ads().currInformationFlowId, -1);
}

}  // namespace
