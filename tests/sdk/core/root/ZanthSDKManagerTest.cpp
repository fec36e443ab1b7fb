// The SDK root: routing by the switches, cached function states, the start,
// the five-tap test gesture, the back key and the platform's messages.

#include <gtest/gtest.h>

#include "../SdkFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "sdk/core/appinfo/AppInfoManager.h"
#include "sdk/core/root/ZanthSDKManager.h"
#include "sdk/core/tools/SDKToolManager.h"

namespace {

using namespace ZanthSDK;
using platform::JavaType;
using platform::JavaValue;

// Follows calls from the SDK's components to whichever side should answer them: the Java bridge,
// an alternative SDK such as this recorder, or nobody when SDK use is off. Most tests start the
// SDK, run one frame, then compare the recorded calls, the service counts and the log. The later
// tests feed touches, keys and platform messages into the root object and watch the events that
// come out.
class RecordingSdk final : public ISDK {
 public:
  std::vector<std::string> calls;
  std::string GetPackageName() override { calls.push_back("GetPackageName"); return "from-host"; }
  int GetGameBanHaoType() override { calls.push_back("GetGameBanHaoType"); return 3; }
};

class SdkRoot : public sdktest::SdkFixture {
 protected:
  // InitSDK alone is not enough: the frame after it lets the components and the work put off to
  // the end of the first frame run.
  void Start() {
    ZanthSDKManager::InitSDK();
    engine::Engine::Step();
  }
  static void UseNativeMode() { GameFramework::AppSetting::SetEPlatformType(GameFramework::EReleasePlatform::RPWebGL_DY); }
  int test_mode_messages = 0;
  void ListenTestMode() {
    // Counts only messages with exactly one argument equal to 1. The size is tested first because
    // reading a[0] of an empty list would be out of range.
    GameFramework::MsgDispatcher::AddEventListener("AppChangeTestMode", GameFramework::MsgDispatcher::EventHandler(
        [this](const GameFramework::ArgList& a) {
          if (a.size() == 1 && std::any_cast<int>(a[0]) == 1) ++test_mode_messages;
        }));
  }
};

TEST_F(SdkRoot, StartsOnceAndALaterStartOnlyRepeatsTheResets) {
  Start();
  ASSERT_NE(AppInfoManager::Instance, nullptr);
  ASSERT_NE(SDKToolManager::Instance, nullptr);
  EXPECT_TRUE(Logged("初始化SDK: useCommonGameActHelper=True 请确保请确保keep_sign_code=0"));
  ZanthSDKManager::InitSDK();
  auto* root = engine::GameObject::Find("ZanthSDKManager");
  ASSERT_NE(root, nullptr);
  // The second InitSDK finds the existing root and adds no second component. The services are
  // likewise set up once, while the game's resets run on both calls, which gives 2.
  EXPECT_EQ(root->GetComponents<AppInfoManager>().size(), 1u);
  EXPECT_EQ(services->Count("AddAdsAndReport"), 1);
  EXPECT_EQ(services->Count("OnLaterInit"), 1);
  EXPECT_EQ(game->resets, 2);
}

TEST_F(SdkRoot, WithSdkUseOffEveryAnswerIsNeutralAndNoJavaCallIsMade) {
  Start();
  // The start makes bridge calls of its own; clearing them lets the final check cover only the
  // reads below.
  bridge->Clear();
  GameFramework::AppSetting::IsIgnoreSDK = true;
  auto& app = *AppInfoManager::Instance;
  auto& tool = *SDKToolManager::Instance;
  EXPECT_EQ(app.GetPackageName(), "");
  EXPECT_EQ(app.GetStartNum(), 0);
  EXPECT_EQ(app.GetFirstInstallTime(), 0);
  EXPECT_EQ(app.GetOnlineConfigParams("gap"), "");
  EXPECT_EQ(tool.GetEffectsVolume(), 0.0f);
  tool.ShowToast("x");
  // Neutral does not mean false for every switch: DesignMode and ShowGameBanHao answer true,
  // IsWifi and ShowPolicy false. The second argument forces a refresh, so none of these can come
  // from a value stored during the start.
  EXPECT_TRUE(SDKExtension::IsOpen(SDKOpenFunction::DesignMode, true));
  EXPECT_TRUE(SDKExtension::IsOpen(SDKOpenFunction::ShowGameBanHao, true));
  EXPECT_FALSE(SDKExtension::IsOpen(SDKOpenFunction::IsWifi, true));
  EXPECT_FALSE(SDKExtension::IsOpen(SDKOpenFunction::ShowPolicy, true));
  EXPECT_TRUE(bridge->Calls().empty());
}

TEST_F(SdkRoot, NativeModeGoesToTheAlternativeSdkOnlyWhenOneIsSet) {
  Start();
  UseNativeMode();
  bridge->SetAnswer("*", "getPackageName", JavaValue::String("from-java"));
  EXPECT_EQ(AppInfoManager::Instance->GetPackageName(), "from-java");
  auto sdk = std::make_unique<RecordingSdk>();
  // Ownership moves to the root in the next call, so the plain pointer is kept to read the record
  // afterwards.
  auto* raw = sdk.get();
  ZanthSDKManager::Instance().SetOtherPlatformSdk(std::move(sdk));
  bridge->Clear();
  EXPECT_EQ(AppInfoManager::Instance->GetPackageName(), "from-host");
  EXPECT_EQ(AppInfoManager::Instance->GetScreenWidth(), 0);  // not offered by the host
  // The width query was answered by the ISDK default, which leaves no record, and it did not fall
  // back to Java.
  EXPECT_EQ(raw->calls, std::vector<std::string>{"GetPackageName"});
  EXPECT_TRUE(bridge->Calls().empty());
}

TEST_F(SdkRoot, AReadWithoutRefreshAsksOnceAndARefreshAsksAgain) {
  Start();
  bridge->Clear();
  bridge->SetAnswer("*", "isWifi", JavaValue::Bool(true));
  EXPECT_TRUE(SDKExtension::IsOpen(SDKOpenFunction::IsWifi));
  EXPECT_TRUE(SDKExtension::IsOpen(SDKOpenFunction::IsWifi));
  EXPECT_EQ(bridge->CallsTo("isWifi").size(), 1u);
  // The platform's answer changes here, but a plain read would go on giving the stored true; only
  // the refresh sees false.
  bridge->SetAnswer("*", "isWifi", JavaValue::Bool(false));
  EXPECT_FALSE(SDKExtension::IsOpen(SDKOpenFunction::IsWifi, true));
  EXPECT_EQ(bridge->CallsTo("isWifi").size(), 2u);
  // The log tells the two writes apart: the first value of a switch is logged with "Add", a later
  // one without it.
  EXPECT_TRUE(Logged("IsWifiAdd======True"));
  EXPECT_TRUE(Logged("IsWifi======False"));
}

TEST_F(SdkRoot, VideoReadinessReachesNothingWhileVideosAreNotOffered) {
  Start();
  services->canShowVideo = false;
  ZanthSDKManager::Instance().ChangeVideoBtnState(true);
  // VideoIsReady was never stored, so reading it asks the ads side.
  EXPECT_FALSE(SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady));
  EXPECT_EQ(services->Count("IsVideoReady"), 1);
}

TEST_F(SdkRoot, BoundButtonsFollowTheSwitchAndGetTheirClickActionsAtTheEndOfTheFirstFrame) {
  // Set before the button is bound, because binding reads the switch at once and hides the
  // button's object when it is off.
  bridge->SetAnswer("*", "isShowRealNameRegistration", JavaValue::Bool(false));
  Start();
  auto* go = engine::GameObject::Create("Share");
  auto* share = go->AddComponent<engine::Button>();
  SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowShare, {share});
  EXPECT_TRUE(go->activeSelf());
  auto* go2 = engine::GameObject::Create("RealName");
  auto* real = go2->AddComponent<engine::Button>();
  SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowRealName, {real});
  EXPECT_FALSE(go2->activeSelf());
  share->onClick.Invoke();  // the share action does nothing
  EXPECT_EQ(services->Count("LoginComStatic"), 0);
}

TEST_F(SdkRoot, FiveBottomBandTapsWithinOneSecondOpenTheTestModeOnce) {
  engine::Screen::SetResolution(720, 1280);
  Start();
  ListenTestMode();
  engine::Time::SetTimeScale(0.0f);  // the gesture counts real time, so it works while the game is paused
  // Each tap takes 0.1 s, so five fit into 0.5 s. A frame runs between down and up so that both
  // are seen as separate states.
  for (int i = 0; i < 5; ++i) {
    engine::Input::Synthetic().TouchDown(0, 300, 50);
    engine::Engine::Step(0.05);
    engine::Input::Synthetic().TouchUp(0, 300, 50);
    engine::Engine::Step(0.05);
  }
  EXPECT_EQ(test_mode_messages, 1);
  EXPECT_TRUE(Logged("触发测试模式："));
}

TEST_F(SdkRoot, ATapInTheMiddleOrASlowSeriesStartsTheCountAgain) {
  engine::Screen::SetResolution(720, 1280);
  Start();
  ListenTestMode();
  // The gap is the length of a whole tap, half of it held down and half released.
  auto tap = [](float y, double gap) {
    engine::Input::Synthetic().TouchDown(0, 300, y);
    engine::Engine::Step(gap / 2);
    engine::Input::Synthetic().TouchUp(0, 300, y);
    engine::Engine::Step(gap / 2);
  };
  // Six taps in 0.6 s are fast enough, but the fifth lands at 640, half the height, and breaks the
  // series.
  for (int i = 0; i < 4; ++i) tap(1250, 0.1);
  tap(640, 0.1);
  tap(1250, 0.1);
  EXPECT_EQ(test_mode_messages, 0);
  // Here the place is right and the pace is wrong: the fifth press comes 1.2 s after the first.
  for (int i = 0; i < 5; ++i) tap(20, 0.3);  // 1.5 s for five taps
  EXPECT_EQ(test_mode_messages, 0);
}

TEST_F(SdkRoot, TheBackKeyShowsTheExitDialogUnlessIgnored) {
  Start();
  int backs = 0;
  GameFramework::MsgDispatcher::AddEventListener("AndroidBackKey", GameFramework::MsgDispatcher::EventHandler(
      [&](const GameFramework::ArgList&) { ++backs; }));
  engine::Input::Synthetic().KeyPress(engine::KeyCode::Escape);
  engine::Engine::Step();
  // A further frame without a new press must not raise the event again, hence the count of 1.
  engine::Engine::Step();
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(bridge->CallsTo("showExitDialog").size(), 1u);
  // The flag stops the AndroidBackKey event as well, not just the dialog, so the count stays at 1.
  ZanthSDKManager::Instance().IsIgnoreBackKey = true;
  engine::Input::Synthetic().KeyPress(engine::KeyCode::Escape);
  engine::Engine::Step();
  engine::Engine::Step();
  EXPECT_EQ(backs, 1);
}

TEST_F(SdkRoot, PlatformMessagesReachTheRootThroughItsObject) {
  Start();
  std::vector<std::string> started, backs;
  ZanthSDKManager::Instance().AdddStartGameAction([&](const std::string& n) { started.push_back(n); });
  ZanthSDKManager::Instance().AddBackPressed([&](const std::string& c) { backs.push_back(c); });
  auto* root = engine::GameObject::Find("ZanthSDKManager");
  // SendMessage finds the receiver by object and method name, so these strings have to match the
  // root's methods exactly.
  root->SendMessage("showEngineGame", std::string("{\"gameName\":\"Tolvane\"}"));
  // Unreadable text still tells the start listeners, with an empty game name, whereas the unusable
  // back message below reaches no listener.
  root->SendMessage("showEngineGame", std::string("not json"));
  root->SendMessage("onBackPressedCallback", std::string("{\"code\":\"7\"}"));
  root->SendMessage("onBackPressedCallback", std::string("[]"));
  // The result is text and its case does not matter: "TRUE" sets the GDPRUser switch.
  root->SendMessage("isRequestLocationInEeaOrUnknownCallback", std::string("{\"result\":\"TRUE\"}"));
  EXPECT_EQ(started, (std::vector<std::string>{"Tolvane", ""}));
  EXPECT_EQ(backs, std::vector<std::string>{"7"});
  EXPECT_TRUE(Logged("callback data invalid"));
  EXPECT_TRUE(SDKExtension::IsOpen(SDKOpenFunction::GDPRUser));
}

}  // namespace
