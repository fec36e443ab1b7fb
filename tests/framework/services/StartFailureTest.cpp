// A start that cannot go on says so once, with the first cause found, and
// quits with the exit code of its kind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "framework/services/StartFailure.h"
#include "tests/support/ProcessReset.h"

namespace {

using GameFramework::StartFailure;

class StartFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetProcess();
    listener_ = engine::Debug::AddListener([this](const std::string& m, const std::string&, engine::LogType t) {
      if (t == engine::LogType::Error) errors.push_back(m);
    });
  }
  void TearDown() override {
    engine::Debug::RemoveListener(listener_);
    testsupport::ResetProcess();
  }
  std::vector<std::string> errors;
  int listener_ = 0;
};

TEST_F(StartFailureTest, TheFirstCauseIsLoggedOnceAndQuitsWithExitCodeThree) {
  StartFailure::Report("file:///c/data/config.pak3d", "the bundle data/config.pak3d is damaged");
  // The same file found again by a later check, with more detail: the first line says it.
  StartFailure::ReportFile("/c/data/config.pak3d", "the configuration bundle", "bad table");
  // Another file after it: logged, but the first cause stays.
  StartFailure::Report("/c/Tolvane", "the bundle Tolvane is missing");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "cannot start: /c/data/config.pak3d: the bundle data/config.pak3d is damaged");
  EXPECT_EQ(StartFailure::Message(), errors[0]);
  EXPECT_TRUE(engine::Application::quitRequested());
  EXPECT_EQ(engine::Application::exitCode(), StartFailure::kExitCode);
  EXPECT_EQ(StartFailure::ExitCode(), StartFailure::kExitCode);
}

TEST_F(StartFailureTest, AnOptionTheContentLacksIsABadCommandLine) {
  StartFailure::ReportCommandLine("--flow 99999 is not a flow of the process table (ProcessDyConfig); its flows are 1001");
  StartFailure::ReportCommandLine("--flow 99999 is not a flow of the process table (ProcessDyConfig); its flows are 1001");
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(StartFailure::ExitCode(), StartFailure::kCommandLineExitCode);
  EXPECT_EQ(engine::Application::exitCode(), 2);
  EXPECT_EQ(StartFailure::Message().rfind("--flow 99999", 0), 0u);
}

}  // namespace
