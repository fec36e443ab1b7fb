// The overlay component: activation by build and by test mode, the tab order
// of a fully registered overlay, the icon and its frame-rate button, pending
// registrations, and the frame-rate and byte-size helpers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "debug/core/DebuggerSystem.h"
#include "debug/core/FpsCounter.h"
#include "debug/core/ScrollableDebuggerWindowBase.h"
#include "debug/reporter/ReporterWindow.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "framework/base/GameFrameworkException.h"
#include "framework/MsgDispatcher.h"
#include "framework/settings/AppSetting.h"
#include "platform/JavaValue.h"
#include "sdk/core/root/ZanthSDKManager.h"
#include "sdk/core/tools/SDKToolManager.h"
#include "tests/debug/DebugFixture.h"

namespace {

using GameFramework::ArgList;
using GameFramework::DebuggerSystem;
using GameFramework::MsgDispatcher;

// Drives the overlay with frame steps, message events, set platform answers and recorded GUI
// passes, and checks when it shows itself and what it draws. Overlay() creates the object on its
// first call and runs one frame, so whatever must affect its start, such as build flags, the SDK
// or event listeners, comes before that call. A press is queued first and consumed by the
// following Pass. Page is a minimal window used where only registration matters. The two plain
// TEST cases check helpers that need no overlay.
struct Page final : GameFramework::ScrollableDebuggerWindowBase {
  void DrawWindowContent() override { GameFramework::Gui().Label("page"); }
};

class OverlayTest : public debugtest::DebugFixture {
 protected:
  // The SDK as a release build whose platform answers the test-mode check.
  void ReleaseSdk() {
    // The build flag and the platform's answer are both set before InitSDK, so the SDK starts up
    // as a release build that is not in test mode.
    GameFramework::AppSetting::IsVersionPackage = true;
    bridge->SetAnswer("*", "isDebugVersion", platform::JavaValue::Bool(false));
    ZanthSDK::ZanthSDKManager::InitSDK();
    for (int i = 0; i < 5; ++i) engine::Engine::Step();
  }
  // Matches on a substring because the colour tags around the text vary. Gives the first such
  // button's full text, which Press needs, or an empty string when none was drawn.
  static std::string FpsButton(const GameFramework::GuiRecorder& rec) {
    for (const auto& t : rec.Texts("Button"))
      if (t.find("FPS: ") != std::string::npos) return t;
    return {};
  }
  void TestMode(int value) { MsgDispatcher::SendMessage("AppChangeTestMode", GameFramework::ArgList{value}); }
};

TEST_F(OverlayTest, ATestBuildStartsActiveWithTheLogTabFirstAndTheTabsInRegistrationOrder) {
  // Registered while inactive (none yet: no overlay), and by a listener of the show event.
  MsgDispatcher::EventHandler onShow = [](const ArgList&) {
    DebuggerSystem::I()->RegisterDebuggerWindow("Shown", std::make_shared<Page>(), {});
  };
  // Added before the overlay exists, because the show event is sent during the overlay's first
  // frame. That timing is what puts "Shown" right after the log tab and ahead of the built-in
  // ones, while "Late" follows them and the close tab stays last.
  MsgDispatcher::AddEventListener("GF_GMWindowShow", onShow);
  DebuggerSystem& d = Overlay();
  EXPECT_TRUE(d.ActiveWindow());
  d.RegisterDebuggerWindow("Late", std::make_shared<Page>(), {});
  d.SetShowFullWindow(true);
  auto& rec = Pass();
  EXPECT_EQ(rec.Toolbar(0), (std::vector<std::string>{"<b>游戏日志</b>", "<b>Shown</b>", "<b>Information</b>",
                                                       "<b>Profiler</b>", "<b>Other</b>", "<b>Late</b>",
                                                       "<b>关闭</b>"}));
  EXPECT_TRUE(rec.Drew("Window", "<b>游戏日志系统</b>"));
  // "Other" holds the settings page; below it no group can be made.
  EXPECT_NE(d.GetDebuggerWindow("Other/Settings"), nullptr);
  try {
    d.RegisterDebuggerWindow("Other/Settings/X", std::make_shared<Page>(), {});
    // Reached only when the registration did not throw.
    FAIL();
  } catch (const GameFramework::GameFrameworkException& e) {
    EXPECT_STREQ(e.what(), "Debugger window has been registered, can not create debugger window group.");
  }
}

TEST_F(OverlayTest, TheCloseTabReturnsToTheIconAndItsButtonOpensTheFullWindowAgain) {
  DebuggerSystem& d = Overlay();
  d.SetShowFullWindow(true);
  gui.Press("<b>关闭</b>");
  // This pass still draws the full window and consumes the press on its close tab; the icon is
  // first drawn by the pass after it.
  Pass();
  EXPECT_FALSE(d.ShowFullWindow());
  auto& icon = Pass();
  EXPECT_TRUE(icon.Drew("Window", "<b>帧率</b>"));
  const std::string fps = FpsButton(icon);
  EXPECT_EQ(fps, "<color=#ffffffff><b>FPS: 60.00</b></color>");
  gui.Press(fps);
  Pass();
  EXPECT_TRUE(d.ShowFullWindow());
}

TEST_F(OverlayTest, AnErrorInTheLogViewerTurnsTheFpsButtonRed) {
  DebuggerSystem& d = Overlay();
  engine::Debug::LogError("broken");
  engine::Engine::Step();  // the viewer drains its pending lines
  EXPECT_EQ(d.LogViewer().numOfLogsError, 1);
  // Only the start of the text is compared, up to the number, so the check rests on the colour and
  // not on the measured rate.
  EXPECT_EQ(FpsButton(Pass()).rfind("<color=#ff0000ff><b>FPS: ", 0), 0u);
}

TEST_F(OverlayTest, AReleaseBuildStaysHiddenUntilTheSdkGrantsTestModeThenToastsOnce) {
  ReleaseSdk();
  DebuggerSystem& d = Overlay();
  EXPECT_FALSE(d.ActiveWindow());
  EXPECT_TRUE(Pass().Calls().empty());
  // Registered while inactive: kept as pending, the first one per path.
  auto first = std::make_shared<Page>();
  d.RegisterDebuggerWindow("GM", first, {});
  d.RegisterDebuggerWindow("GM", std::make_shared<Page>(), {});
  ASSERT_EQ(d.PendingWindows().size(), 1u);
  EXPECT_EQ(d.GetDebuggerWindow("GM"), nullptr);

  TestMode(0);
  // A message without an argument has to be tolerated: it neither throws nor turns the overlay on.
  MsgDispatcher::SendMessage("AppChangeTestMode");
  engine::Engine::Step();
  EXPECT_FALSE(d.ActiveWindow());
  EXPECT_TRUE(Logged("收到消息改变APP测试模式:0"));

  TestMode(1);  // the platform is asked; it refuses
  engine::Engine::Step();
  // Exactly one request shows that the 0 and the empty message before it never reached the
  // platform.
  ASSERT_EQ(bridge->CallsTo("checkTestModeStatic").size(), 1u);
  ZanthSDK::SDKToolManager::Instance->checkTestModeCallback(R"({"code":0})");
  for (int i = 0; i < 3; ++i) engine::Engine::Step();
  EXPECT_FALSE(d.ActiveWindow());

  TestMode(1);  // asked again; granted
  engine::Engine::Step();
  ZanthSDK::SDKToolManager::Instance->checkTestModeCallback(R"({"code":1})");
  for (int i = 0; i < 3; ++i) engine::Engine::Step();
  ASSERT_TRUE(d.ActiveWindow());
  // Activation moves the pending record into the window tree. The pointer is that of the first
  // page, so the second registration under the same path was ignored and did not replace it.
  EXPECT_EQ(d.GetDebuggerWindow("GM"), first.get());
  EXPECT_TRUE(d.PendingWindows().empty());
  // Counted by text, so that other toasts do not disturb the result.
  int toasts = 0;
  for (const auto& c : bridge->CallsTo("showToast"))
    if (c.args[0].AsString() == "警告！，正式包开了非正式模式") ++toasts;
  EXPECT_EQ(toasts, 1);

  TestMode(1);  // already active: only the log line
  engine::Engine::Step();
  EXPECT_EQ(bridge->CallsTo("checkTestModeStatic").size(), 2u);
}

TEST_F(OverlayTest, WhileInactiveUnregisteringDropsThePendingRecordAndAnswersFalse) {
  ReleaseSdk();
  DebuggerSystem& d = Overlay();
  d.RegisterDebuggerWindow("GM", std::make_shared<Page>(), {});
  // False although the record is dropped: the answer tells whether a live window was removed, and
  // a pending one is not live.
  EXPECT_FALSE(d.UnregisterDebuggerWindow("GM"));
  EXPECT_TRUE(d.PendingWindows().empty());
  EXPECT_FALSE(d.SelectDebuggerWindow("GM"));
}

TEST_F(OverlayTest, ASecondOverlayIsRemovedWithAWarningAndTheFirstStaysInCharge) {
  DebuggerSystem& d = Overlay();
  engine::Ref<engine::GameObject> other(engine::GameObject::Create("Second"));
  // The component is still handed back to the caller; its object goes away with the next frame,
  // after which the Ref tests as empty.
  EXPECT_NE(other->AddComponent<DebuggerSystem>(), nullptr);
  EXPECT_TRUE(Logged("场景里面有多个日志系统，删除后创建的一个"));
  EXPECT_EQ(DebuggerSystem::I(), &d);
  engine::Engine::Step();
  EXPECT_FALSE(other);
  EXPECT_EQ(DebuggerSystem::I(), &d);
}

TEST_F(OverlayTest, TheStatusLineIsWrittenOnTheFirstActiveFrameAndThenEveryTwoMinutes) {
  Overlay();
  EXPECT_EQ(CountLogged("ZanthID: FPS:"), 1);
  // The first line was written in the frame run by Overlay(). These 60 steps of one second stay
  // below the 120 second period; the 61 that follow bring the total to 121 and cross it once.
  for (int i = 0; i < 60; ++i) engine::Engine::Step(1.0);
  EXPECT_EQ(CountLogged("ZanthID: FPS:"), 1);
  for (int i = 0; i < 61; ++i) engine::Engine::Step(1.0);
  EXPECT_EQ(CountLogged("ZanthID: FPS:"), 2);
}

TEST(FpsCounter, ReportsTheRealFrameRateOncePerIntervalAndRefusesABadInterval) {
  GameFramework::FpsCounter steady(0.5f);
  steady.Update(0, 1.0f / 60);  // a fresh counter publishes at once
  // Thirty updates of 1/60 s fill one 0.5 s interval, and 30 / 0.5 gives 60. The rate comes from
  // the second argument, as the first is 0 throughout.
  for (int i = 0; i < 30; ++i) steady.Update(0, 1.0f / 60);
  EXPECT_NEAR(steady.CurrentFps(), 60.0f, 0.5f);
  GameFramework::FpsCounter idle(0.5f);
  // With no time elapsed the rate has to stay 0, not become the result of a division by zero.
  for (int i = 0; i < 10; ++i) idle.Update(0, 0);
  EXPECT_EQ(idle.CurrentFps(), 0);
  GameFramework::FpsCounter bad(0);
  EXPECT_EQ(bad.UpdateInterval(), 0);
  // The refused value leaves the 0.5 from construction in force.
  steady.SetUpdateInterval(-1);
  EXPECT_EQ(steady.UpdateInterval(), 0.5f);
}

// Units change at each factor of 1024: 1023 stays in bytes, 1536 / 1024 gives 1.50 KB, and 2^61 /
// 2^60 gives 2.00 EB. Byte counts, negative ones included, are printed without decimals.
TEST(FormatByteSize, PicksTheUnitByPowersOfTwo) {
  struct Case {
    std::int64_t bytes;
    const char* text;
  } cases[] = {{-5, "-5 Bytes"},
               {0, "0 Bytes"},
               {1023, "1023 Bytes"},
               {1024, "1.00 KB"},
               {1536, "1.50 KB"},
               {1048576, "1.00 MB"},
               {std::int64_t{3} << 30, "3.00 GB"},
               {std::int64_t{1} << 40, "1.00 TB"},
               {std::int64_t{1} << 50, "1.00 PB"},
               {std::int64_t{1} << 61, "2.00 EB"}};
  for (const auto& c : cases)
    EXPECT_EQ(GameFramework::ScrollableDebuggerWindowBase::FormatByteSize(c.bytes), c.text) << c.bytes;
}

}  // namespace

namespace {

TEST_F(OverlayTest, AHostThatKeepsTheOverlayClosedAtStartStillOpensItByTheGesture) {
  // Set before the overlay is created, since it decides what the overlay does at its start.
  DebuggerSystem::SetTestBuildOpensAtStart(false);
  bridge->SetAnswer("*", "isDebugVersion", platform::JavaValue::Bool(true));
  ZanthSDK::ZanthSDKManager::InitSDK();
  engine::Engine::Step();
  DebuggerSystem& d = Overlay();
  EXPECT_FALSE(d.ActiveWindow());
  TestMode(1);  // a test build's SDK grants at once
  for (int i = 0; i < 3; ++i) engine::Engine::Step();
  EXPECT_TRUE(d.ActiveWindow());
  for (const auto& c : bridge->CallsTo("showToast"))  // no warning outside a release build
    EXPECT_NE(c.args[0].AsString(), "警告！，正式包开了非正式模式");
}

}  // namespace
