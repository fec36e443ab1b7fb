// The ads manager: the remove-ads state, the interstitial gate and its pause,
// rewarded videos and their callbacks, and the feed ad's platform rectangle.

#include <gtest/gtest.h>

#include "../ServicesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/data/GlobalData.h"
#include "sdk/core/cache/CashDataUtility.h"

namespace {

using namespace ZanthSDK;
using GameFramework::MsgDispatcher;
using platform::JavaValue;

// Drives the ads manager with scripted bridge answers and checks the bridge calls it makes, the
// messages it sends and the global state it leaves. AdService listens on the dispatcher, counting
// GF_ShowInterst and collecting the bool of GF_AdsPlayCallBack, and steps the engine so that
// delayed work gets its frames. FeedAd adds a placeholder tree whose pieces the manager switches
// on and off. An answer has to be set before the call that asks for it, and call counts run from
// the last bridge Clear.
class AdService : public sdktest::ServicesFixture {
 protected:
  void SetUp() override {
    // The base set-up starts the SDK and clears the bridge, so the start's own calls are not
    // counted by the tests.
    ServicesFixture::SetUp();
    MsgDispatcher::AddEventListener("GF_ShowInterst", MsgDispatcher::EventHandler(
                                                          [this](const GameFramework::ArgList&) { ++interstGates; }));
    MsgDispatcher::AddEventListener("GF_AdsPlayCallBack", MsgDispatcher::EventHandler([this](const GameFramework::ArgList& a) {
                                      played.push_back(std::any_cast<bool>(a.at(0)));
                                    }));
  }
  int Calls(const std::string& m) const { return static_cast<int>(bridge->CallsTo(m).size()); }
  // Runs frames of 0.05 s until the length is covered; 0.3 s takes about six. Float rounding can
  // add one frame, so checks on timing need some room on both sides.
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
  // The cached state stops the request before the gate message, so neither the dispatcher nor the
  // bridge hears of it.
  Ads().ShowInterstNew("settle", true);
  EXPECT_EQ(Calls("showInterstitialResult"), 0);
  EXPECT_EQ(interstGates, 0);
  EXPECT_TRUE(Logged("框架去广告值为1"));
}

TEST_F(AdService, WithAdsOnTheBannerAndTheGateGoThrough) {
  Ads().ShowBanner(1, true);
  EXPECT_EQ(Calls("showBannerStatic"), 1);
  // The gate message goes out whatever the platform answers about readiness: the result is false,
  // yet one message is counted.
  Answer("isInterstitialReadyStatic", JavaValue::Bool(false));
  EXPECT_FALSE(Ads().IsCanShowTimerInters());
  EXPECT_EQ(interstGates, 1);  // the gate passed even though none was ready
}

TEST_F(AdService, AnInterstitialWithThePauseFlagStopsGameTimeForHalfARealSecond) {
  Answer("isInterstitialReadyStatic", JavaValue::Bool(true));
  Ads().ShowInterstNew("settle", true);
  EXPECT_EQ(Calls("showInterstitialResult"), 1);
  // The pause is looked for one frame after the call, at 0.05 s.
  engine::Engine::Step(0.05);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  // About 0.40 s have passed after this and about 0.70 s after the next stretch, so the end of the
  // pause is pinned between the two. The wait has to run on unscaled time, since scaled time
  // stands still at a scale of 0.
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
  // 0.2 s falls inside the stretch in which a flagged interstitial would hold the scale at 0.
  StepFor(0.2f);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(AdService, VideoResultsReachTheBusAndTheCallback) {
  struct Case {
    std::string payload;
    bool success;
    std::string flag;
  };
  // Only result "0" is a success. A missing result fails but keeps its flag, and a payload that is
  // no object fails with an empty flag, so the caller gets an answer each time.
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
    // Set anew for each case, because it captures this round's own list by reference.
    Ads().videoPlayAction = [&](const std::string& f, bool ok) { got.emplace_back(f, ok); };
    // Raised by hand, so that the check below shows afterVideo lowering it for unreadable payloads
    // too.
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
  // Here "1" means success, the reverse of the video result, where "0" does. The callback stays
  // registered after the first result, so the second one reaches it as well.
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
  // This comes about 2.3 s after the first request, inside the four seconds. No second platform
  // call is made, but the new callback replaces the old one, and "first" is never told of a
  // result.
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
  // The flag text is one less than the number in the enumerator's name: Flag3 gives "2". The
  // failure goes to the callback and to the bus, and IsLookVideo ends up false although no video
  // was shown.
  EXPECT_EQ(got, (std::vector<std::pair<std::string, bool>>{{"2", false}}));
  EXPECT_EQ(played, std::vector<bool>{false});
  EXPECT_FALSE(GameFramework::GlobalData::IsLookVideo);
}

TEST_F(AdService, AVersionPackageSucceedsWithTheFlagAndTakesTheNextRequestAtOnce) {
  GameFramework::AppSetting::IsVersionPackage = true;
  std::vector<std::string> flags;
  Ads().ShowVide(VideFlag::Flag2, [&](const std::string& f, bool ok) { if (ok) flags.push_back(f); });
  StepFor(0.3f);
  // Only about 0.3 s after the first request, yet it is answered: the four-second wait does not
  // hold in a version package. Both succeed without a platform call.
  Ads().ShowVide(VideFlag::Flag3, [&](const std::string& f, bool ok) { if (ok) flags.push_back(f); });
  StepFor(0.3f);
  EXPECT_EQ(flags, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Calls("showVideoStatic"), 0);
}

TEST_F(AdService, PlatformRectangleIsMeasuredFromTheTopOfTheScreen) {
  // Corners run top left, bottom left, top right, bottom right, with y growing upwards. The top
  // edge is 1920 - 500 = 1420 from the top of the screen, the width 210 - 10 = 200 and the height
  // 500 - 400 = 100.
  const std::vector<engine::Vector2> corners = {{10, 500}, {10, 400}, {210, 500}, {210, 400}};
  EXPECT_EQ(AdsManager::CalculationPlatformRect(corners, 1920), (std::vector<int>{10, 1420, 200, 100}));
}

TEST_F(AdService, RemovingAFeedAdRemovesTheCurrentWidgetOnly) {
  Ads().RemoveInformationFlow(-1);
  EXPECT_EQ(Calls("removeAdsWidgetStatic"), 0);
  Ads().currInformationFlowId = 7;
  // The argument is not the id that gets removed: 0 is passed, but the bridge is given the current
  // id 7. Afterwards the current id is -1, which stands for no widget.
  Ads().RemoveInformationFlow(0);
  ASSERT_EQ(Calls("removeAdsWidgetStatic"), 1);
  EXPECT_EQ(bridge->CallsTo("removeAdsWidgetStatic")[0].args[0].AsInt(), 7);
  EXPECT_EQ(Ads().currInformationFlowId, -1);
}

TEST_F(AdService, VideoButtonStatusReachesTheButtonsOnlyOutsideReviewAndVersionPackages) {
  struct Case {
    const char* payload;
    bool versionPackage, designOpen;
    std::vector<std::string> forwarded;
    bool ready;
  };
  // With ads allowed, status "2" means ready and "1" not ready, and both are forwarded. In a
  // version package, or with DesignMode off, the same "2" is neither forwarded nor stored.
  const std::vector<Case> cases = {
      {R"({"status":"2"})", false, true, {"2"}, true},
      {R"({"status":"1"})", false, true, {"1"}, false},
      {R"({"status":"2"})", true, true, {}, false},
      {R"({"status":"2"})", false, false, {}, false},
      {"not json", false, true, {}, false},
  };
  for (const auto& c : cases) {
    auto& root = ZanthSDKManager::Instance();
    root.SetSDKFunctionState(SDKOpenFunction::AdsVideo, true);
    // Put back to false in each round, so that a true afterwards can only come from this payload.
    root.SetSDKFunctionState(SDKOpenFunction::VideoIsReady, false);
    root.SetSDKFunctionState(SDKOpenFunction::DesignMode, c.designOpen);
    GameFramework::AppSetting::IsVersionPackage = c.versionPackage;
    std::vector<std::string> got;
    // Kept in a variable because the same handler is needed to remove it again. It has to be
    // removed before the round ends, since it writes to this round's list.
    MsgDispatcher::EventHandler h([&](const GameFramework::ArgList& a) { got.push_back(std::any_cast<std::string>(a.at(0))); });
    MsgDispatcher::AddEventListener("VideoButtonStatus", h);
    Ads().setVideoButtonStatus(c.payload);
    MsgDispatcher::RemoveEventListener("VideoButtonStatus", h);
    GameFramework::AppSetting::IsVersionPackage = false;
    EXPECT_EQ(got, c.forwarded) << c.payload << c.versionPackage << c.designOpen;
    EXPECT_EQ(root.GetSDKOpenFunctionState(SDKOpenFunction::VideoIsReady, false), c.ready) << c.payload;
  }
}

TEST_F(AdService, VideoReadinessOutsideThePlatformsReviewModeOrByTheHostsDefault) {
  // Says yes both to showing videos by default and to readiness, so the last check can pass
  // through the host alone.
  struct HostSdk final : ISDK {
    bool IsVideoDefaultShowStatic() override { return true; }
    bool IsVideoReadyStatic() override { return true; }
  };
  auto& root = ZanthSDKManager::Instance();
  Answer("isVideoReadyStatic", JavaValue::Bool(true));
  // DesignMode true means that the platform is not in review, and then its own answer counts.
  root.SetSDKFunctionState(SDKOpenFunction::DesignMode, true);
  EXPECT_TRUE(Ads().isVideoReady());
  EXPECT_EQ(Calls("isVideoReadyStatic"), 1);
  root.SetSDKFunctionState(SDKOpenFunction::DesignMode, false);  // the platform is in review
  // In review the platform is not even asked: the call count stays at 1 here and through the rest
  // of the test.
  EXPECT_FALSE(Ads().isVideoReady());
  EXPECT_EQ(Calls("isVideoReadyStatic"), 1);
  GameFramework::AppSetting::IsVersionPackage = true;
  EXPECT_TRUE(Ads().isVideoReady());
  // Taken back, so that the next true has to come from the host and not from the version package.
  GameFramework::AppSetting::IsVersionPackage = false;
  GameFramework::AppSetting::SetEPlatformType(GameFramework::EReleasePlatform::RPWebGL_DY);
  root.SetOtherPlatformSdk(std::make_unique<HostSdk>());
  EXPECT_TRUE(Ads().isVideoReady());
  EXPECT_TRUE(Logged("审核开，平台通知开启激励视频"));
  EXPECT_EQ(Calls("isVideoReadyStatic"), 1);
}

// A feed-ad placeholder of the first form: picture with a caption, footer and
// the snowflake, laid out in screen pixels.
class FeedAd : public AdService {
 protected:
  void SetUp() override {
    AdService::SetUp();
    // The resolution fixes the height of 1280 from which distances to the top of the screen are
    // worked out.
    engine::Screen::SetResolution(720, 1280);
    root = Rect("Feed", nullptr, {300, 600}, {200, 100});
    picture = Rect("PictureRect", root, {0, 0}, {100, 50});
    picture->gameObject().AddComponent<engine::Image>();
    // The caption hangs under the picture. No PictureMask is made, so the manager has to build one
    // itself.
    caption = engine::GameObject::Create("Caption", picture, std::make_unique<engine::RectTransform>())
                  ->AddComponent<engine::Text>();
    footer = Rect("FooterRect", root, {0, -40}, {200, 20});
    footer->gameObject().AddComponent<engine::Image>();
    snow = engine::GameObject::Create("SnowflakeImg", root, std::make_unique<engine::RectTransform>());
  }
  static engine::RectTransform* Rect(const char* name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size) {
    // The object is created with a RectTransform, which is what makes the static cast on the next
    // line valid. Without a parent, the local position is also the position on the screen.
    auto* go = engine::GameObject::Create(name, parent, std::make_unique<engine::RectTransform>());
    auto* rt = static_cast<engine::RectTransform*>(&go->transform());
    rt->SetSizeDelta(size);
    rt->SetLocalPosition({pos.x, pos.y, 0});
    return rt;
  }
  // Looks the mask up on each call, since it does not exist until the manager has made it; null
  // before that.
  engine::GameObject* Mask() const {
    auto* t = picture->Find("PictureMask");
    return t ? &t->gameObject() : nullptr;
  }
  engine::RectTransform *root = nullptr, *picture = nullptr, *footer = nullptr;
  engine::Text* caption = nullptr;
  engine::GameObject* snow = nullptr;
};

TEST_F(FeedAd, TheStatusDecidesWhatThePlaceholderShowsAndWhetherTheWidgetIsPlaced) {
  struct Case {
    int status;
    bool picture, mask, footer;
    float captionAlpha;
    bool placed;
  };
  // Status 0 keeps the plain picture and places nothing. Status 1 shows the mask alone, 2 adds the
  // footer, and 3 shows picture, footer and caption. All rounds share one placeholder, so status 3
  // also has to undo the mask left by 2.
  const std::vector<Case> cases = {
      {0, true, false, false, 0, false},
      {1, false, true, false, 0, true},
      {2, false, true, true, 0, true},
      {3, true, false, true, 1, true},
  };
  Answer("showAdsStatic", JavaValue::Int(5));
  for (const auto& c : cases) {
    // Clear drops the recorded calls but not the scripted answers: the 5 set before the loop still
    // holds in each round.
    bridge->Clear();
    // Without this, status 1 would start with an id left from outside its round, and status 0
    // could not show that nothing was placed.
    Ads().currInformationFlowId = -1;
    Answer("getAdsStatusStatic", JavaValue::Int(c.status));
    const int id = Ads().ShowInformationFlow(root);
    ASSERT_NE(Mask(), nullptr) << c.status;  // made when the placeholder has none
    EXPECT_EQ(picture->gameObject().GetComponent<engine::Image>()->enabled(), c.picture) << c.status;
    EXPECT_EQ(Mask()->activeSelf(), c.mask) << c.status;
    EXPECT_EQ(footer->gameObject().GetComponent<engine::Image>()->enabled(), c.footer) << c.status;
    EXPECT_EQ(caption->color().a, c.captionAlpha) << c.status;
    EXPECT_FALSE(snow->activeSelf());
    EXPECT_EQ(id, c.placed ? 5 : -1) << c.status;
    EXPECT_EQ(Calls("showAdsStatic"), c.placed ? 1 : 0) << c.status;
  }
  // The root in screen pixels from the top; picture and footer relative to it.
  const auto args = bridge->CallsTo("showAdsStatic").at(0).args;
  EXPECT_EQ(args.at(0).AsInt(), 2);
  EXPECT_EQ(args.at(1).AsInt(), 99);
  // The root is centred on (300, 600) with size 200 x 100, so its left edge is 300 - 100 = 200 and
  // its top is at 650, which is 1280 - 650 = 630 from the top.
  EXPECT_EQ(args.at(2).AsIntArray(), (std::vector<int>{200, 630, 200, 100}));
  // A 100 x 50 picture in the middle of the 200 x 100 root leaves 50 on the left and 25 above.
  EXPECT_EQ(args.at(3).AsIntArray(), (std::vector<int>{50, 25, 100, 50}));
  // The footer's centre is 40 below the root's and its height is 20, so its top edge is at -30,
  // which is 50 + 30 = 80 below the root's top.
  EXPECT_EQ(args.at(4).AsIntArray(), (std::vector<int>{0, 80, 200, 20}));
}

TEST_F(FeedAd, TheBigAdAnswerRestoresThePlaceholderOnlyForResultThree) {
  Answer("showAdsStatic", JavaValue::Int(4));
  Answer("getAdsStatusStatic", JavaValue::Int(2));
  Ads().requestGameOverBigAdsCallback(R"({"result":"3"})");  // nothing on screen yet
  EXPECT_TRUE(Logged("Ads:请求移除信息流失败，信息流ID为小于0"));
  ASSERT_EQ(Ads().ShowInformationFlow(root), 4);
  // Showing the ad has hidden the snowflake; it is switched on again so that the next answers have
  // something to change.
  snow->SetActive(true);
  Ads().requestGameOverBigAdsCallback("not json");  // no answer: nothing changes
  EXPECT_TRUE(snow->activeSelf());
  // An answer that can be read hides the snowflake, but any result other than "3" tried here
  // leaves the widget in place.
  Ads().requestGameOverBigAdsCallback(R"({"result":"1"})");
  EXPECT_FALSE(snow->activeSelf());
  EXPECT_EQ(Calls("removeAdsWidgetStatic"), 0);
  // Result "3" gives the placeholder its status 0 look again, with the picture on and mask and
  // footer off, and removes widget 4 from the platform.
  Ads().requestGameOverBigAdsCallback(R"({"result":"3"})");
  EXPECT_TRUE(picture->gameObject().GetComponent<engine::Image>()->enabled());
  EXPECT_FALSE(Mask()->activeSelf());
  EXPECT_FALSE(footer->gameObject().GetComponent<engine::Image>()->enabled());
  ASSERT_EQ(Calls("removeAdsWidgetStatic"), 1);
  EXPECT_EQ(bridge->CallsTo("removeAdsWidgetStatic")[0].args[0].AsInt(), 4);
  // RemoveInformationFlow, in contrast, sets the id back to -1.
  EXPECT_EQ(Ads().currInformationFlowId, 4);  // the id stays
}

TEST_F(FeedAd, AScreenSizeChangePlacesTheShownAdAgain) {
  Ads().NotifyScreenSizeChanged();
  EXPECT_TRUE(Logged("信息流还没有显示，不用处理分辨率变化导致信息流错位问题"));
  Answer("showAdsStatic", JavaValue::Int(3));
  Answer("getAdsStatusStatic", JavaValue::Int(1));
  ASSERT_EQ(Ads().ShowInformationFlow(root), 3);
  // Leaves only the calls of the new placement to be counted: one removal and one show.
  bridge->Clear();
  Ads().NotifyScreenSizeChanged();
  // The new placement is given 0.3 s of frames before the calls are counted.
  StepFor(0.3f);
  EXPECT_EQ(Calls("removeAdsWidgetStatic"), 1);
  EXPECT_EQ(Calls("showAdsStatic"), 1);
  EXPECT_EQ(Ads().currInformationFlowId, 3);
}

}  // namespace
