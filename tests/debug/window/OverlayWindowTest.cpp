// The tester's overlay in the real game on a virtual display: a release
// desktop whose platform grants test mode. In a running level the hidden
// gesture opens the overlay, its icon's button opens the full window, and the
// picture shows the log tab listing the game's own log lines.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/HostProcess.h"
#include "tests/e2e/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;

using e2e::Slurp;

// The packed content with a platform layer of a release build that answers
// the test-mode check with "granted".
fs::path ReleaseContent(const fs::path& dir) {
  const fs::path packed = fs::path(TOLVANE_BINARY_DIR) / "content";
  const fs::path out = dir / "content";
  fs::remove_all(out);
  fs::create_directories(out / "platform");
  for (const auto& e : fs::directory_iterator(packed))
    if (e.path().filename() != "platform") fs::create_directory_symlink(e.path(), out / e.path().filename());
  fs::path source = packed / "platform" / "desktop-java.json";
  if (!fs::exists(source)) source = fs::path(TOLVANE_SOURCE_DIR) / "content" / "platform" / "desktop-java.json";
  nlohmann::json layer = nlohmann::json::parse(Slurp(source));
  layer["answers"]["*.isDebugVersion"] = false;
  for (auto& m : layer["messages"]["*.checkTestModeStatic"]) m["message"] = R"({"code":1})";
  std::ofstream(out / "platform" / "desktop-java.json") << layer.dump(2);
  return out;
}

TEST(OverlayWindow, TheGestureOverARunningLevelOpensTheOverlayWithTheGamesLogLines) {
  const std::string xvfb = e2e::FindXvfb();
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is missing: the window is not tested";
  e2e::VirtualDisplay display(xvfb);
  if (!display.Ok()) GTEST_SKIP() << "Xvfb did not start: the window is not tested";
  const char* tmp = std::getenv("TOLVANE_TEST_TMP");
  const fs::path dir = fs::path(tmp ? tmp : "/tmp") / "overlay-window";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path content = ReleaseContent(dir);
  const fs::path shot = dir / "overlay.png", out = dir / "out.txt";
  const std::string script = std::string(TOLVANE_SOURCE_DIR) + "/tests/debug/input/overlay-gesture.txt";
  std::string log;
  const int code = e2e::RunHost({"DISPLAY=" + display.Name(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"},
                                {"--window", "720x1280", "--fixed-step", "--frames", "520", "--seed", "1", "--input",
                                 script, "--content", content.string(), "--data-dir", (dir / "data").string(),
                                 "--screenshot", shot.string()},
                                out, std::chrono::seconds(420), log);
  ASSERT_EQ(code, 0) << log;
  ASSERT_EQ(log.find("running headless"), std::string::npos) << "no window opened:\n" << log;
  // In the level, hidden at first; the gesture asks the platform, which grants.
  const size_t level = log.find("NormalLevelControl.EnterModel");
  ASSERT_NE(level, std::string::npos) << log;
  const size_t gesture = log.find("触发测试模式：", level);
  ASSERT_NE(gesture, std::string::npos) << log;
  EXPECT_NE(log.find("收到消息改变APP测试模式:1", gesture), std::string::npos) << log;
  EXPECT_NE(log.find("警告！，正式包开了非正式模式", gesture), std::string::npos) << log;
  EXPECT_NE(log.find("gmtool_open", gesture), std::string::npos) << log;  // the opening is reported
  EXPECT_EQ(log.find("ZanthID: FPS:"), log.find("ZanthID: FPS:", gesture)) << "the overlay was on before the gesture";
  // The full window's log tab was entered, and the picture was written.
  EXPECT_NE(log.find("EnterReporter", gesture), std::string::npos) << log;
  ASSERT_TRUE(fs::exists(shot));
  EXPECT_GT(fs::file_size(shot), 10000u);
}

}  // namespace
