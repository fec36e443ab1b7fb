#pragma once
// The network tests' fixture: one loopback server process for the whole test
// program, a clean engine per test, frames stepped on the fixed step while
// the transfers and the worker's jobs get a moment of real time, and the log lines captured.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/BackgroundJobs.h"
#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "engine/net/WebRequestManager.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/SaveFolders.h"

namespace nettest {

namespace fs = std::filesystem;

inline fs::path Scratch() {
  const char* tmp = std::getenv("TOLVANE_TEST_TMP");
  return fs::path(tmp ? tmp : "/tmp/tolvane-net");
}

class NetFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const fs::path root = Scratch() / "server";
    testsupport::RemoveSaveFolder(root);
    fs::create_directories(root / "content");
    Content() = root / "content";
    server_ = std::make_unique<testsupport::ServerProcess>(
        testsupport::ServerProcess::Program(TOLVANE_BINARY_DIR),
        testsupport::ServerProcess::Options{Content().string(), (root / "game.db").string(), {}});
    server_->Start();
  }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override {
    testsupport::ResetProcess();
    engine::Engine::Init(engine::EngineSettings{});
    server_->ClearFaults();
    listener_ = engine::Debug::AddListener(
        [this](const std::string& message, const std::string&, engine::LogType) { lines_.push_back(message); });
  }
  void TearDown() override {
    engine::Debug::RemoveListener(listener_);
    testsupport::ResetProcess();
    engine::WebRequestManager::Instance().AbortAll();
  }

  static fs::path& Content() {
    static fs::path p;
    return p;
  }
  // Writes a file of the content folder and returns its URL.
  static std::string Serve(const std::string& path, const std::string& bytes) {
    const fs::path file = Content() / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    return server_->Url("/" + path);
  }
  static std::string Url(const std::string& path) { return server_->Url(path); }
  static testsupport::ServerProcess& Server() { return *server_; }

  // One frame of 1/60 s, after waiting up to 2 ms for network activity.
  static void Frame() {
    engine::WebRequestManager::Instance().WaitAndPoll(2);
    engine::BackgroundJobs::Instance().WaitFinished(2);
    engine::Engine::Step(1.0 / 60.0);
  }
  static bool RunUntil(const std::function<bool()>& done, int maxFrames = 1200) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frame();
    return done();
  }
  int CountLines(const std::string& part) const {
    int n = 0;
    for (const auto& l : lines_) n += l.find(part) != std::string::npos;
    return n;
  }

  std::vector<std::string> lines_;

 private:
  int listener_ = 0;
  static inline std::unique_ptr<testsupport::ServerProcess> server_;
};

}  // namespace nettest
