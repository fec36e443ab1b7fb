// The game in a real window on a virtual display, as a person plays it: an
// input script taps through the home into level 1 and pours, and the window's
// picture of the last frame is the headless one; Escape is the phone's back
// key; closing the window saves as a phone going to the background does.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "HostProcess.h"
#include "VirtualDisplay.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/support/ScreenCompare.h"

namespace {

namespace fs = std::filesystem;
using e2e::Quote;
using e2e::Slurp;

const char* kTitle = "Tolvane";
// What the game logs when the back key reaches it (the exit dialog asked of the platform).
const char* kBackKeyLine = "GameActHelper.showExitDialog()";

class WindowPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string xvfb = e2e::FindXvfb();
    if (xvfb.empty())
      GTEST_SKIP() << "Xvfb is missing (Debian package xvfb, installed by scripts/deps.sh): the window is not tested";
    display = std::make_unique<e2e::VirtualDisplay>(xvfb);
    if (!display->Ok()) GTEST_SKIP() << "Xvfb is installed but did not start: the window is not tested";
    dir = e2e::FreshDir(std::string("window-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  // The host run to its end; its exit code, its log in out.
  int Run(const std::string& env, const std::string& args, std::string& out) {
    const fs::path o = dir / "out.txt";
    std::string cmd = env + " " + Quote(TOLVANE_EXE) + " " + args + " >" + Quote(o.string()) + " 2>&1 </dev/null";
    int status = std::system(cmd.c_str());
    out = Slurp(o);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string WindowEnv() const {
    return "DISPLAY=" + display->Name() + " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=" + Quote(WindowAsanOptions());
  }
  // The display's system libraries (D-Bus, the X client, the GL driver) keep
  // memory to the end that a leak check would blame on the game; the game's
  // own leaks are checked by the headless runs of the same program.
  static std::string WindowAsanOptions() {
    const char* base = std::getenv("ASAN_OPTIONS");
    return std::string(base && *base ? std::string(base) + ":" : "") + "detect_leaks=0";
  }

  std::unique_ptr<e2e::VirtualDisplay> display;
  fs::path dir;
};

TEST_F(WindowPlay, SixHundredFramesOfAScriptInTheWindowLookAsHeadless) {
  const std::string script = std::string(TOLVANE_SOURCE_DIR) + "/tests/e2e/input/window-level1.txt";
  const std::string common = "--window 720x1280 --frames 600 --seed 1 --input " + Quote(script);
  std::string winLog, headLog;
  const fs::path win = dir / "window.png", head = dir / "headless.png";
  ASSERT_EQ(Run(WindowEnv(), common + " --fixed-step --screenshot " + Quote(win.string()) + " --data-dir " +
                                 Quote((dir / "win").string()),
                winLog),
            0)
      << winLog;
  ASSERT_EQ(winLog.find("running headless"), std::string::npos) << "no window opened:\n" << winLog;
  ASSERT_EQ(Run("", common + " --headless --screenshot " + Quote(head.string()) + " --data-dir " +
                        Quote((dir / "head").string()),
                headLog),
            0)
      << headLog;
  // Both played into level 1 and poured.
  for (const std::string* log : {&winLog, &headLog}) {
    EXPECT_NE(log->find("NormalLevelControl.EnterModel"), std::string::npos) << *log;
    EXPECT_NE(log->find("levelLoadCom"), std::string::npos) << *log;
  }
  auto diff = testsupport::ComparePng(win.string(), head.string(), 24, (dir / "diff.png").string());
  ASSERT_TRUE(diff.loaded) << diff.problem;
  EXPECT_LE(diff.pixelsOff, diff.width * diff.height / 200)
      << diff.pixelsOff << " pixels differ; see " << (dir / "diff.png");
}

TEST_F(WindowPlay, EscapeIsTheBackKeyAndClosingTheWindowSavesAsGoingToTheBackground) {
#if !TOLVANE_E2E_X11
  GTEST_SKIP() << "built without the X11 and XTest development files (libx11-dev, libxtst-dev): no keys or close "
                  "button to send";
#endif
  ::setenv("DISPLAY", display->Name().c_str(), 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string asanBefore = asan ? asan : "";
  ::setenv("ASAN_OPTIONS", WindowAsanOptions().c_str(), 1);
  const fs::path out = dir / "out.txt", err = dir / "err.txt";
  e2e::BackgroundHost host({"--fixed-step", "--seed", "1", "--data-dir", (dir / "data").string()}, out, err);
  ::unsetenv("DISPLAY");
  ::unsetenv("SDL_AUDIODRIVER");
  if (asan) ::setenv("ASAN_OPTIONS", asanBefore.c_str(), 1);
  else ::unsetenv("ASAN_OPTIONS");
  ASSERT_TRUE(host.WaitForLine("UIModule.Open: Tolvane.UI.MainMenu.HomeUI", std::chrono::seconds(60)))
      << Slurp(out) << Slurp(err);
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!e2e::WindowShown(display->Name(), kTitle) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(e2e::WindowShown(display->Name(), kTitle)) << Slurp(out);

  ASSERT_TRUE(e2e::PressKeyInWindow(display->Name(), kTitle, "Escape"));
  EXPECT_TRUE(host.WaitForLine(kBackKeyLine, std::chrono::seconds(10))) << Slurp(out);

  const size_t before = Slurp(out).size();
  ASSERT_TRUE(e2e::CloseWindow(display->Name(), kTitle));
  int status = host.WaitExit(std::chrono::seconds(30));
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n" << Slurp(out);
  const std::string after = Slurp(out).substr(before);
  // The phone's way to the background, then the save, then the end.
  size_t blur = after.find("OnApplicationFocus：False");
  ASSERT_NE(blur, std::string::npos) << after;
  EXPECT_NE(after.find("数据存储完成", blur), std::string::npos) << after;
  EXPECT_TRUE(fs::exists(dir / "data" / "LocalFile" / "UserData" / "UserData.txt"));
}

}  // namespace
