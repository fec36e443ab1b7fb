// The tracking-consent entry on the Android route (no consent state there)
// and the host adapter's once-only event.

#include <gtest/gtest.h>

#include <optional>

#include "framework/services/TestResets.h"
#include "../SdkFixture.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "sdk/core/cache/CashDataUtility.h"
#include "sdk/core/host/WXSdkManager.h"
#include "sdk/core/permission/IDFAHelper.h"
#include "sdk/core/root/ZanthSDKManager.h"

namespace {

using namespace ZanthSDK;
using platform::JavaValue;

// Checks two things that outlast a single call: the state of the tracking-consent entry and the
// list of events already sent. SetUp resets the preferences, initialises them, sets the game name
// and only then starts the SDK. The host tests then work either on a local WXSdkManager with a
// recording handler or on the shared desktop host.
class IDFAEntry : public sdktest::SdkFixture {
 protected:
  void SetUp() override {
    SdkFixture::SetUp();
    GameFramework::TestResets::Run("UserDataPrefs");
    GameFramework::UserDataPrefs::OnInit();
    GameFramework::AppSetting::SetMineGameName("Tolvane");
    ZanthSDKManager::InitSDK();
  }
  void TearDown() override {
    // The preferences are reset before the base fixture tears down, so no state of the entry leaks
    // into the next test.
    GameFramework::TestResets::Run("UserDataPrefs");
    SdkFixture::TearDown();
  }
};

TEST_F(IDFAEntry, OnAndroidTheEntryOffersTheOpenButtonWhichOpensThePreferences) {
  bridge->SetAnswer("*", "getOnlineConfigParams", JavaValue::String("1"));
  EXPECT_TRUE(IDFAHelper::RefreshIDFAEnterState());
  EXPECT_EQ(IDFAHelper::iDFAState, IDFAEnterState::NoOpenIDFA);
  IDFAHelper::OpenIDFAEntry();
  EXPECT_EQ(bridge->CallsTo("showPreferences").size(), 1u);
  // The game name from SetUp becomes the suffix of the reported event.
  EXPECT_EQ(services->reports, std::vector<std::string>{"IDFAreward:Click_Tolvane"});
  IDFAHelper::ReceiveIDFAAward();
  EXPECT_EQ(IDFAHelper::ReadIDFAState(), IDFAEnterState::ReceiveAward);
  // The online parameter decides again on each refresh: "0" withdraws the entry although its award
  // was already received.
  bridge->SetAnswer("*", "getOnlineConfigParams", JavaValue::String("0"));
  EXPECT_FALSE(IDFAHelper::RefreshIDFAEnterState());
}

// Builds on the handler that answers nothing and overrides only what the test watches. The vector
// belongs to the test; the handler just holds a pointer to it.
class RecordingHandler final : public NoMiniGameHost {
 public:
  std::vector<std::string>* sent;
  explicit RecordingHandler(std::vector<std::string>* s) : sent(s) {}
  bool AdsIsReady() override { return true; }
  void OnNewEvent(const std::string& id, const std::string&) override { sent->push_back(id); }
};

TEST_F(IDFAEntry, AHostsOnceOnlyEventIsSentOnceAndKeptInTheCache) {
  WXSdkManager wx;
  // Without a handler the answer is false; the recorder would say true, so this has to come before
  // Init.
  EXPECT_FALSE(wx.AdsIsReady());
  std::vector<std::string> sent;
  wx.Init(std::make_unique<RecordingHandler>(&sent));
  wx.OnNewEventOnlyOnce("first_open", "{}");
  wx.OnNewEventOnlyOnce("first_open", "{}");
  EXPECT_EQ(sent, std::vector<std::string>{"first_open"});
  EXPECT_TRUE(Logged("WX：单次上报事件[first_open]已经上报过"));
  // Dropping the cache in memory and loading it again proves that the sent key reached the file.
  GameFramework::TestResets::Run("CashDataUtility");
  CashDataUtility::LoadCashData();
  EXPECT_EQ(CashDataUtility::SDKCashData().OnceReportKeys, std::vector<std::string>{"first_open"});
}

// A desktop has no mini-game host: its absent handler answers every callback
// with nothing, and the install says so once.
TEST_F(IDFAEntry, TheDesktopsHostAdapterAnswersEmptyAndIsSaidOnce) {
  InstallDesktopMiniGameHost();
  InstallDesktopMiniGameHost();
  auto& host = MiniGameHost();
  ASSERT_TRUE(host.HasHandler());
  EXPECT_FALSE(host.AdsIsReady());
  // An optional tells a callback that never ran from one that ran with false. It is checked right
  // after the call, so the callback has to run before ShowVideo returns.
  std::optional<bool> watched;
  host.ShowVideo([&](const std::string&, bool ok) { watched = ok; });
  EXPECT_EQ(watched, false);
  std::optional<int> login;
  host.Login(1, [&](int code, const std::string&) { login = code; });
  EXPECT_EQ(login, -1);
  EXPECT_FALSE(host.GetAccountInfoSync().has_value());
  EXPECT_EQ(CountLogged("no mini-game host on a desktop"), 1);
}

}  // namespace
