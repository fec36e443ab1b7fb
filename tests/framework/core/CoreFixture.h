#pragma once
// A clean framework for each test: empty registry and bus, default log
// switches, a fixed local clock, engine reset, and the engine log captured.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "engine/core/Time.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/GameFrameWorkMono.h"
#include "framework/base/GameFrameworkException.h"
#include "framework/LocalClock.h"
#include "framework/MsgDispatcher.h"
#include "framework/TimeModule.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/QuietCoreServices.h"

namespace fwtest {

struct LogLine {
  engine::LogType type;
  std::string text;
};

class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetProcess();
    // The core's seams answer quietly; a test installs its own fake over one it watches.
    GameFramework::FoundationServices().Install(std::make_unique<testsupport::QuietFoundation>());
    GameFramework::SdkServices().Install(std::make_unique<testsupport::QuietSdk>());
    GameFramework::ResourceServices().Install(std::make_unique<testsupport::QuietResources>());
    GameFramework::UiServices().Install(std::make_unique<testsupport::QuietUi>());
    clockMs_ = GameFramework::LocalDateTime::FromCivil(2026, 12, 30, 10, 20, 30, 456).ms;
    GameFramework::LocalClock::SetSource([this] { return GameFramework::LocalDateTime{clockMs_.load()}; });
    listener_ = engine::Debug::AddThreadedListener([this](const std::string& m, const std::string&, engine::LogType t) {
      std::lock_guard g(lock_);
      lines_.push_back({t, m});
    });
  }
  void TearDown() override {
    engine::Debug::RemoveThreadedListener(listener_);
    GameFramework::LocalClock::SetSource(nullptr);
    testsupport::ResetProcess();
  }

  // What the call throws as a framework error, or "<no throw>".
  static std::string Msg(const std::function<void()>& fn) {
    try {
      fn();
    } catch (const GameFramework::GameFrameworkException& e) {
      return e.what();
    }
    return "<no throw>";
  }

  std::vector<LogLine> Lines() {
    std::lock_guard g(lock_);
    return lines_;
  }
  std::vector<std::string> Texts(engine::LogType type) {
    std::vector<std::string> out;
    for (auto& l : Lines())
      if (l.type == type) out.push_back(l.text);
    return out;
  }
  void ClearLines() {
    std::lock_guard g(lock_);
    lines_.clear();
  }
  // Lines of any channel that contain the fragment.
  int CountContaining(const std::string& fragment) {
    int n = 0;
    for (auto& l : Lines())
      if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
  }
  // Position of the first line containing the fragment, or -1.
  int IndexOf(const std::string& fragment) {
    auto lines = Lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
    return -1;
  }

  void AdvanceClock(std::int64_t ms) { clockMs_ += ms; }
  void SetClock(GameFramework::LocalDateTime t) { clockMs_ = t.ms; }

  std::atomic<std::int64_t> clockMs_{0};

 private:
  std::mutex lock_;
  std::vector<LogLine> lines_;
  int listener_ = 0;
};

}  // namespace fwtest
