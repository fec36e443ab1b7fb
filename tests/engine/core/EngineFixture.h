/*
 * Gives each test a freshly reset engine and collects its log output as text, for tests to search
 * with Logged after stepping frames.
 */
#pragma once
// A clean engine per test, and the log lines it wrote.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "engine/host/Engine.h"

namespace enginetest {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetForTests();
    engine::Debug::SetConsoleEnabled(false);
    // The listener holds this, so it must not be called once the fixture is gone.
    engine::Debug::AddListener([this](const std::string& m, const std::string&, engine::LogType t) {
      // Plain lines get no prefix; anything beyond a warning counts as an error.
      lines.push_back((t == engine::LogType::Log ? "" : t == engine::LogType::Warning ? "W: " : "E: ") + m);
    });
  }
  void TearDown() override { engine::ResetForTests(); }

  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(1.0 / 60.0);
  }
  bool Logged(const std::string& needle) const {
    for (auto& l : lines)
      if (l.find(needle) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> lines;
};

}  // namespace enginetest
