/*
 * Runs the scene-switch, common-settings and home-entry calls of GameFrameEntry against fake
 * services and compares the exact order of their side effects with an expected list. The fakes and
 * one message-bus listener append a short text to the same Record, so service calls and bus
 * messages can be ordered against each other. They reach it through the file-level pointer rec,
 * which the fixture points at its own member in SetUp and clears at the end of TearDown. Values a
 * test reads back, such as the app name, are kept as plain fields of the record instead of entries
 * in the call list.
 */
#include "framework/GlobalEventType.h"
#include "engine/render/Screen.h"
#include "framework/settings/AppSetting.h"
#include "framework/text/Utility.h"
#include "tests/framework/core/CoreFixture.h"
#include "tests/support/QuietCoreServices.h"
#include "framework/services/TestResets.h"

using namespace GameFramework;

namespace {

// The flags are inputs that a test sets before the call under test; calls and appName are what the
// code leaves behind.
struct Record {
  std::vector<std::string> calls;
  std::string appName = "-1";
  bool release = false, supportLog = true, homeIsEngineGame = false;
};
// Not owned. The fakes dereference it without a check, so it must point at a live Record whenever
// one of them can be called.
Record* rec = nullptr;

struct Foundation : testsupport::QuietFoundation {
  std::string MineAppName() override { return rec->appName; }
  void SetMineAppName(const std::string& n) override { rec->appName = n; }
  void SetOtherEngineGame(int type, const std::string& name) override {
    rec->calls.push_back("other:" + std::to_string(type) + ":" + name);
  }
  bool IsReleaseVersion() override { return rec->release; }
};
struct Sdk : testsupport::QuietSdk {
  void InitSDK() override { rec->calls.push_back("InitSDK"); }
  bool HasAdsManager() override { return true; }
  void SetAdsGameName(const std::string& n) override { rec->calls.push_back("ads:" + n); }
  void HideBanner() override { rec->calls.push_back("HideBanner"); }
  bool IsSupportLog() override { return rec->supportLog; }
  void ShowToast(const std::string& m) override { rec->calls.push_back("toast:" + m); }
  void ReportGMLogOpen() override { rec->calls.push_back("ReportGMLogOpen"); }
  bool IsGameHomeEngineGame() override { return rec->homeIsEngineGame; }
  void TryRequestPermission(int n, float) override { rec->calls.push_back("permission:" + std::to_string(n)); }
  void ShowUpdateDialog() override { rec->calls.push_back("UpdateDialog"); }
};
struct Resources : testsupport::QuietResources {
  void LoadScene(const std::string& s) override { rec->calls.push_back("scene:" + s); }
};
struct Ui : testsupport::QuietUi {
  // Runs onOver at once, so what waits for the end of the transition happens inside the call under
  // test. The entry is pushed first to keep "transition" ahead of anything onOver records.
  void TransitionHide(std::function<void()> onOver) override {
    rec->calls.push_back("transition");
    onOver();
  }
};

class SceneSwitchTest : public fwtest::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    rec = &record;
    FoundationServices().Install(std::make_unique<Foundation>());
    SdkServices().Install(std::make_unique<Sdk>());
    ResourceServices().Install(std::make_unique<Resources>());
    UiServices().Install(std::make_unique<Ui>());
    // The build's collection is checked against the platform's group: the same one here.
    testsupport::InstallFake<testsupport::QuietSdkApp>(SdkAppServices()).netGroup = "A";
    AppSetting::SetMineGameName("water");
    // Makes CommonSettings rely on the fallback value, which the test below expects to be 96.
    engine::Screen::SetDpi(0);  // a screen that reports no DPI
    MsgDispatcher::AddEventListener(GlobalEventType::ReadyExitGame,
                                    [](const ArgList&) { rec->calls.push_back("ReadyExitGame"); });
  }
  void TearDown() override {
    // The base tear-down runs while rec is still set, because a fake called during it would write
    // through the pointer.
    CoreFixture::TearDown();
    GameFramework::TestResets::Run("AppSetting");
    rec = nullptr;
  }
  Record record;
};

TEST_F(SceneSwitchTest, LeavingTheGame) {
  GameFrameEntry::StartGame("puzzle", "Menu");
  EXPECT_EQ(record.calls, (std::vector<std::string>{"transition", "ReadyExitGame", "HideBanner", "scene:GameFrameworkLoad"}));
  EXPECT_EQ(record.appName, "puzzle");
  EXPECT_EQ(GameFrameEntry::GameMenuSceneName, "Menu");
  EXPECT_FALSE(GameFrameEntry::IsGoGameMenu);

  record.calls.clear();
  GameFrameEntry::StartOtherEngineGame(1, "same-engine");  // must go through StartGame: only an error line
  EXPECT_TRUE(record.calls.empty());
  EXPECT_EQ(Texts(engine::LogType::Error).size(), 1u);
  // Type 2 takes the path to a different engine: no transition and no banner call, and the app
  // name falls back to "-1" from the "puzzle" set above.
  GameFrameEntry::StartOtherEngineGame(2, "other");
  EXPECT_EQ(record.calls, (std::vector<std::string>{"ReadyExitGame", "other:2:other", "scene:GameFrameworkLoad"}));
  EXPECT_EQ(record.appName, "-1");

  // Both rounds expect the same calls and differ in the stored app name alone: "0" when the home
  // is an engine game, "-1" when it is not.
  for (bool engineHome : {true, false}) {
    record.calls.clear();
    record.homeIsEngineGame = engineHome;
    GameFrameEntry::BackToGameGameMenu();
    // HideBanner comes before ReadyExitGame here, the reverse of StartGame. The vectors are
    // compared in order, so swapping the two steps fails the test.
    EXPECT_EQ(record.calls, (std::vector<std::string>{"transition", "HideBanner", "ReadyExitGame", "scene:GameFrameworkLoad"}));
    EXPECT_TRUE(GameFrameEntry::IsGoGameMenu);
    EXPECT_EQ(record.appName, engineHome ? "0" : "-1");
  }
}

TEST_F(SceneSwitchTest, CommonSettingsAndHomeEntries) {
  // Logging goes off just for a release build without log support. The third row, release with log
  // support, keeps it on and so expects the toast and the report as well.
  struct Case {
    bool release, supportLog;
    bool logOn;
    bool warned;
  } cases[] = {{false, false, true, false}, {true, false, false, false}, {true, true, true, true}};
  for (auto& c : cases) {
    record.calls.clear();
    // Undoes the previous round's NeverSleep, so the check at the end of the loop proves that this
    // round's call set it.
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
    record.release = c.release;
    record.supportLog = c.supportLog;
    GameFrameEntry::CommonSettings();
    EXPECT_EQ(CLog::IsShowLog(), c.logOn);
    std::vector<std::string> want{"InitSDK", "ads:water,None"};
    if (c.warned) {
      want.push_back("toast:警告：正式包开启了日志");
      want.push_back("ReportGMLogOpen");
    }
    EXPECT_EQ(record.calls, want);
    EXPECT_FLOAT_EQ(Utility::Converter::ScreenDpi(), 96.0f);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
  }
  record.calls.clear();
  // The permission number counts the entries, 1 and then 2, so it must survive between calls,
  // while the update dialog is asked for both times.
  GameFrameEntry::EnterHomeUI();
  GameFrameEntry::EnterHomeUI();
  EXPECT_EQ(record.calls, (std::vector<std::string>{"permission:1", "UpdateDialog", "permission:2", "UpdateDialog"}));
}

}  // namespace
