#pragma once
// The account tests' fixture: a device (data folder, device id) with the
// SDK started for real over a recording bridge (a desktop with a network), saved records of four small flagged
// data managers A to D, and, for the tests that talk to it, one loopback
// server process for the whole test program.

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <vector>
#include <string>

#include "engine/net/WebRequestManager.h"
#include "framework/FsmManager.h"
#include "framework/GameFrameEntry.h"
#include "framework/ModelRegister.h"
#include "game/foundation/data/DataManagerBase.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/FoundationServices.h"
#include "net/gamedata/CloudSaves.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "sdk/services/user/ILoginProcedure.h"
#include "tests/sdk/core/SdkFixture.h"
#include "sdk/core/root/ZanthSDKManager.h"
#include "sdk/services/SdkServicesInstall.h"
#include "tests/support/ServerProcess.h"
#include "framework/services/TestResets.h"
#include "tests/support/SaveFolders.h"

namespace nettest {

// A record that is one text, saved under its class name.
template <int N>
struct TextRecord final : GameFramework::DataManagerBase {
  std::string text;
  void OnInit() override { UpdataData(true); }
  void OnSave() override { SaveLocalData(text); }
  void OnRelease() override {}
  void UpdateDataCallBack(const std::string& t) override { text = t; }
};

class AccountFixture : public ::testing::Test {
 protected:
  void SetUp() override { StartDevice("one"); }
  void TearDown() override { StopDevice(); }

  // A device: its own data folder and device id, the SDK started on it.
  void StartDevice(const std::string& name) {
    sdktest::ResetAll();
    const char* base = std::getenv("TOLVANE_TEST_TMP");
    const auto test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::path(base ? base : "/tmp/tolvane-net") / "accounts" /
          (std::string(test->test_suite_name()) + "." + test->name()) / name;
    if (!started_.count(dir.string())) testsupport::RemoveSaveFolder(dir);
    started_.insert(dir.string());
    std::filesystem::create_directories(dir / "streaming");
    engine::EngineSettings settings;
    settings.headless = true;
    settings.application.persistentDataPath = (dir / "persist").string();
    settings.application.streamingAssetsPath = (dir / "streaming").string();
    engine::Engine::Init(settings);
    GameFramework::TestResets::Run("GamePath");
    GameFramework::SeamRegistry::SetStrict(true);
    ZanthSDK::ILoginProcedure::accountType = ZanthSDK::AccountType::None;
    ZanthSDK::ILoginProcedure::IsLoginInvalid = false;
    testsupport::InstallFake<testsupport::QuietSdkApp>(GameFramework::SdkAppServices());
    testsupport::InstallFake<testsupport::QuietUi>(GameFramework::UiServices());
    // The game's own answers for the stored settings and the login id the folders follow.
    GameFramework::FoundationServices().Install(std::make_unique<Tolvane::FoundationServices>());
    GameFramework::CloudSaveServices().Install(std::make_unique<GameFramework::CloudSaves>());
    ZanthSDK::SdkServiceManagers().Install(std::make_unique<sdktest::FakeServices>());
    ZanthSDK::SdkGameServices().Install(std::make_unique<sdktest::FakeGame>());
    auto b = std::make_unique<platform::RecordingBridge>();
    bridge = b.get();
    platform::JavaBridge::Install(std::move(b));
    bridge->SetAnswer("*", "getNetworkingStateStatic", platform::JavaValue::Int(1));
    // A device of its own in every test, so no test meets another one's accounts.
    bridge->SetAnswer("*", "getDeviceId", platform::JavaValue::String(std::string(test->name()) + "-" + name));
    bridge->SetAnswer("*", "getAppChannel", platform::JavaValue::String("desktop"));
    listener_ = engine::Debug::AddListener(
        [this](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
    GameFramework::AppSetting::SetMineGameName("Tolvane");
    ZanthSDK::SdkServicesInstall::Install();
    ZanthSDK::ZanthSDKManager::InitSDK();
    engine::Engine::Step();
    engine::Engine::Step();
    GameFramework::UserDataPrefs::OnInit();  // the device's stored settings, as a start reads them
    using GameFramework::DataManagerPool;
    DataManagerPool::RegisterType<TextRecord<0>>("A", {"Tolvane", true});
    DataManagerPool::RegisterType<TextRecord<1>>("B", {"Tolvane", true});
    DataManagerPool::RegisterType<TextRecord<2>>("C", {"Tolvane", true});
    DataManagerPool::RegisterType<TextRecord<3>>("D", {"Tolvane", true});
    fsm = GameFramework::GameFrameEntry::GetModule<GameFramework::FsmManager>();
  }
  void StopDevice() {
    engine::WebRequestManager::Instance().AbortAll();
    engine::Debug::RemoveListener(listener_);
    GameFramework::DataManagerPool::ClearTypes();
    sdktest::ResetAll();
  }
  void SwitchDevice(const std::string& name) {
    StopDevice();
    StartDevice(name);
  }
  bool Logged(const std::string& part) const { return CountLogged(part) > 0; }
  int CountLogged(const std::string& part) const {
    int n = 0;
    for (auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }

  template <int N>
  TextRecord<N>* Record() {
    return GameFramework::DataManagerPool::Instance().GetModel<TextRecord<N>>();
  }
  void LoadRecords() { GameFramework::DataManagerPool::Instance().OnInit(); }

  // One frame of 1/60 s: the transfers get up to 2 ms of real time first.
  void Frame() {
    engine::WebRequestManager::Instance().WaitAndPoll(2);
    engine::Engine::Step(1.0 / 60.0);
    fsm->Update(1.0f / 60.0f, 1.0f / 60.0f);
  }
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 1200) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frame();
    return done();
  }

  GameFramework::FsmManager* fsm = nullptr;
  platform::RecordingBridge* bridge = nullptr;
  std::filesystem::path dir;
  std::vector<std::string> lines;

 private:
  int listener_ = 0;
  std::set<std::string> started_;
};

// The same with the loopback server.
class ServerAccountFixture : public AccountFixture {
 protected:
  static void SetUpTestSuite() {
    const char* tmp = std::getenv("TOLVANE_TEST_TMP");
    const std::filesystem::path root = std::filesystem::path(tmp ? tmp : "/tmp/tolvane-net") / "account-server";
    testsupport::RemoveSaveFolder(root);
    std::filesystem::create_directories(root / "content");
    Options() = {(root / "content").string(), (root / "game.db").string(), {}};
    server_ = std::make_unique<testsupport::ServerProcess>(testsupport::ServerProcess::Program(TOLVANE_BINARY_DIR),
                                                           Options());
    server_->Start();
  }
  static void TearDownTestSuite() { server_.reset(); }
  void SetUp() override {
    AccountFixture::SetUp();
    server_->ClearFaults();
  }
  static testsupport::ServerProcess::Options& Options() {
    static testsupport::ServerProcess::Options o;
    return o;
  }
  static testsupport::ServerProcess& Server() { return *server_; }
  static std::string Base() { return server_->Url("/mini-data"); }
  // Stops the server and starts it again on the same port and records.
  static void RestartServer() {
    const int port = server_->Port();
    server_.reset();
    auto o = Options();
    o.port = port;
    server_ = std::make_unique<testsupport::ServerProcess>(testsupport::ServerProcess::Program(TOLVANE_BINARY_DIR), o);
    server_->Start();
  }

 private:
  static inline std::unique_ptr<testsupport::ServerProcess> server_;
};

}  // namespace nettest
