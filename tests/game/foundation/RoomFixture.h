#pragma once
// A clean process for each test of the foundation's rooms (audio, effects,
// pictures, rewards): engine, framework registry, bus, log switches, clock,
// the seams' quiet answers, the game's singletons; the engine log kept.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "framework/GameFrameEntry.h"
#include "framework/LocalClock.h"
#include "framework/MsgDispatcher.h"
#include "framework/TimeModule.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/audio/UIAudioManager.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "tests/support/ConfigNeighbours.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/QuietCoreServices.h"
#include "tests/support/SaveNeighbours.h"

namespace roomtest {

class RoomFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetProcess();
    InstallAnswers();
    // Saves go to this test's scratch folder.
    const char* tmp = std::getenv("TOLVANE_TEST_TMP");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    engine::ApplicationSettings app;
    app.persistentDataPath = (std::filesystem::path(tmp ? tmp : "/tmp/tolvane-room-test") /
                              (std::string(info->test_suite_name()) + "." + info->name()) / "persist")
                                 .string();
    engine::Application::Configure(app);
    // The stored settings are open, as the start entry leaves them.
    GameFramework::UserDataPrefs::OnInit();
    clockMs_ = GameFramework::LocalDateTime::FromCivil(2026, 12, 30, 10, 0, 0).ms;
    GameFramework::LocalClock::SetSource([this] { return GameFramework::LocalDateTime{clockMs_}; });
    listener_ = engine::Debug::AddListener(
        [this](const std::string& m, const std::string&, engine::LogType) { lines_.push_back(m); });
  }
  void TearDown() override {
    engine::Debug::RemoveListener(listener_);
    GameFramework::LocalClock::SetSource(nullptr);
    testsupport::ResetProcess();
  }
  // The answers of the seams the rooms reach; the start-up road's tests put
  // its stand-ins there.
  virtual void InstallAnswers() {
    testsupport::InstallQuietCore();
    testsupport::InstallConfigNeighbours();
    testsupport::InstallSaveNeighbours();
  }

  // Frames of dt seconds; the local clock moves with them.
  void Frames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) {
      clockMs_ += static_cast<long long>(dt * 1000.0 + 0.5);
      engine::FrameLoop::Instance().RunFrame(dt);
    }
  }
  int Count(const std::string& fragment) const {
    int n = 0;
    for (auto& l : lines_)
      if (l.find(fragment) != std::string::npos) ++n;
    return n;
  }

  std::vector<std::string> lines_;
  long long clockMs_ = 0;
  int listener_ = 0;
};

}  // namespace roomtest
