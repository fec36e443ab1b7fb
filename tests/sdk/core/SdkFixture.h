/*
 * Gives each SDK test a freshly reset process whose outside calls end in fakes. SetUp resets
 * everything, starts a headless engine on the test's own folders, installs the fakes and then
 * begins to collect log lines. A test sets answers on the fakes, runs SDK code, and reads back the
 * recorded calls, reports and lines. TearDown stops the collecting and resets again, so nothing
 * installed here reaches the next test.
 */
#pragma once
// A clean process for each SDK test: engine, bus, log switches, settings,
// every registered reset, strict seams with fakes of the service managers,
// and a recording Java bridge; the engine log kept.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "engine/core/FrameLoop.h"
#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "framework/files/GamePath.h"
#include "framework/services/Seam.h"
#include "framework/services/TestResets.h"
#include "framework/settings/AppSetting.h"
#include "platform/JavaBridge.h"
#include "platform/RecordingBridge.h"
#include "sdk/core/services/SdkGameServices.h"
#include "sdk/core/services/SdkServiceManagers.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/QuietCoreServices.h"
#include "tests/support/SaveFolders.h"

namespace sdktest {

// Answers with the plain fields a test sets, and counts only the calls that write to the map; the
// rest do nothing or give a fixed answer.
struct FakeServices final : ZanthSDK::ISdkServiceManagers {
  std::map<std::string, int> calls;
  // All three start false, so a test that expects a ready video or a report must switch it on
  // first.
  bool canShowVideo = false, videoReady = false, hasReport = false;
  std::vector<std::string> reports;
  // Looks the name up with find, so that asking about a call that never came gives 0 without
  // adding an entry to the map.
  int Count(const std::string& n) const { auto it = calls.find(n); return it == calls.end() ? 0 : it->second; }
  void AddAdsAndReportManagers(engine::GameObject&) override { ++calls["AddAdsAndReport"]; }
  void AddAppUserManager(engine::GameObject&) override { ++calls["AddAppUser"]; }
  void OnLaterInit() override { ++calls["OnLaterInit"]; }
  bool IsCanShowVideo() override { ++calls["IsCanShowVideo"]; return canShowVideo; }
  bool IsVideoReady() override { ++calls["IsVideoReady"]; return videoReady; }
  int GetDrawVideoButtonStatusStatic() override { return 0; }
  void ShowDrawVideoStatic() override {}
  void NotifyScreenSizeChanged() override { ++calls["NotifyScreenSizeChanged"]; }
  bool IsShowShare_Override() override { ++calls["IsShowShare"]; return true; }
  bool ShowLogin_Override() override { return false; }
  void LoginComStatic(int) override { ++calls["LoginComStatic"]; }
  bool IsShowFeedback() override { return false; }
  void ShowFeedback() override {}
  bool IsRequestLocationInEeaOrUnknownStatic() override { return false; }
  void ShowGDPRDialogStatic() override {}
  bool IsShowEvaluate() override { return false; }
  bool HasReportManager() override { return hasReport; }
  // Joined with bars, so key gap with r 1 and an empty s is kept as "gap|1|". One-time events go
  // into the same list with a colon, which keeps the order between both kinds.
  void ReportOnlineConfigParams(const std::string& k, const std::string& r, const std::string& s) override {
    reports.push_back(k + "|" + r + "|" + s);
  }
  void OnEventOnlyOnce(const std::string& e, const std::string& l) override { reports.push_back(e + ":" + l); }
  void ReportGetDType() override { ++calls["ReportGetDType"]; }
  void ReportGMLogOpen() override { ++calls["ReportGMLogOpen"]; }
};

struct FakeGame final : ZanthSDK::ISdkGameServices {
  int resets = 0;
  void ResetVideoBtnTable() override { ++resets; }
};

inline void ResetAll() {
  // The engine's reset forgets an installed Java bridge too.
  testsupport::ResetProcess();
}

class SdkFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset before anything is installed: a later reset would take the fakes away again.
    ResetAll();
    const char* base = std::getenv("TOLVANE_TEST_TMP");
    dir = std::filesystem::path(base ? base : "/tmp/tolvane-sdk") /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    testsupport::RemoveSaveFolder(dir);
    // Only the streaming folder is made here; the persistent one is just named in the settings.
    std::filesystem::create_directories(dir / "streaming");
    engine::EngineSettings settings;
    settings.headless = true;
    settings.application.persistentDataPath = (dir / "persist").string();
    settings.application.streamingAssetsPath = (dir / "streaming").string();
    engine::Engine::Init(settings);
    // The reset above ran before the engine had its new folders, so the paths are reset once more
    // now that it has them.
    GameFramework::TestResets::Run("GamePath");
    GameFramework::SeamRegistry::SetStrict(true);
    // The stored settings' client errors and login reports, kept aside.
    sdkApp = &testsupport::InstallFake<testsupport::QuietSdkApp>(GameFramework::SdkAppServices());
    auto s = std::make_unique<FakeServices>();
    // The pointer is taken before the move, because the seam owns the fake from then on. It is
    // good only while the fake stays installed, so don't use it after the reset in TearDown. The
    // game fake and the bridge are handled the same way.
    services = s.get();
    ZanthSDK::SdkServiceManagers().Install(std::move(s));
    auto g = std::make_unique<FakeGame>();
    game = g.get();
    ZanthSDK::SdkGameServices().Install(std::move(g));
    auto b = std::make_unique<platform::RecordingBridge>();
    bridge = b.get();
    platform::JavaBridge::Install(std::move(b));
    // Added last, so lines logged during the set-up are not in the list and a test sees only what
    // came after.
    listener_ = engine::Debug::AddListener(
        [this](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
  }
  void TearDown() override {
    // Must go before the reset: the listener holds a pointer to this fixture, and lines logged by
    // the reset would otherwise still be added.
    engine::Debug::RemoveListener(listener_);
    ResetAll();
  }
  // Finds the part anywhere within a line, among all lines since SetUp; there is no clearing
  // between steps of a test.
  bool Logged(const std::string& part) const {
    for (auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  // Counts lines, not occurrences: a line that holds the part twice adds one.
  int CountLogged(const std::string& part) const {
    int n = 0;
    for (auto& l : lines)
      if (l.find(part) != std::string::npos) ++n;
    return n;
  }

  std::filesystem::path dir;
  FakeServices* services = nullptr;
  testsupport::QuietSdkApp* sdkApp = nullptr;
  FakeGame* game = nullptr;
  platform::RecordingBridge* bridge = nullptr;
  std::vector<std::string> lines;

 private:
  int listener_ = 0;
};

}  // namespace sdktest
