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

#include "HostProcess.h"
#include "VirtualDisplay.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/support/ScreenCompare.h"

// Last: the X headers' macros must not reach the headers above.
#if TOLVANE_E2E_X11
#include <X11/Xlib.h>
#include <poll.h>
#endif

namespace {

namespace fs = std::filesystem;
using e2e::Slurp;

const char* kTitle = "Tolvane";
// What the game logs when the back key reaches it (the exit dialog asked of the platform).
const char* kBackKeyLine = "GameActHelper.showExitDialog()";
// Bounds for a machine under heavy load: a healthy run takes seconds.
constexpr auto kSlowStart = std::chrono::seconds(180);
constexpr auto kSlowStep = std::chrono::seconds(90);
// A whole run of a few hundred frames: short of the test's own ten minutes, so
// that a run that never ends still shows where it was stuck.
constexpr auto kSlowRun = std::chrono::seconds(420);

#if TOLVANE_E2E_X11
// Whether the process still runs (it is not reaped here: its owner waits for it).
bool StillRunning(pid_t pid) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

// Waits on the display's own events until a window of that title is viewable:
// woken by every window made, renamed or mapped, not by a timer. Gives up at
// the bound or as soon as the game's process has ended.
bool WaitForWindow(const std::string& display, const std::string& title, pid_t game, std::chrono::seconds limit) {
  Display* d = XOpenDisplay(display.c_str());
  if (!d) return false;
  // A window may be gone before it is looked at (the game's start makes short-lived
  // ones): that error must not end the test process.
  auto* before = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  const auto until = std::chrono::steady_clock::now() + limit;
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, False);
  bool shown = false;
  // Checked after listening starts, so a window mapped in between is not missed.
  while (!(shown = e2e::WindowShown(display, title)) && std::chrono::steady_clock::now() < until && StillRunning(game)) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      // A new window tells of its name and its mapping too.
      if (e.type == CreateNotify) XSelectInput(d, e.xcreatewindow.window, PropertyChangeMask | StructureNotifyMask);
    }
    pollfd fd{ConnectionNumber(d), POLLIN, 0};
    // Wakes at least once a second to notice a game that ended without a window.
    ::poll(&fd, 1, 1000);
  }
  XCloseDisplay(d);
  XSetErrorHandler(before);
  return shown;
}
#endif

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
  // The host run to its end, with more environment variables; its exit code, its log in out.
  int Run(const std::vector<std::string>& env, const std::vector<std::string>& args, std::string& out) {
    return e2e::RunHost(env, args, dir / "out.txt", kSlowRun, out);
  }
  std::vector<std::string> WindowEnv() const {
    return {"DISPLAY=" + display->Name(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=" + WindowAsanOptions()};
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
  const std::vector<std::string> common = {"--window", "720x1280", "--frames", "600", "--seed", "1", "--input", script};
  std::string winLog, headLog;
  const fs::path win = dir / "window.png", head = dir / "headless.png";
  auto with = [&](std::vector<std::string> more) {
    more.insert(more.begin(), common.begin(), common.end());
    return more;
  };
  ASSERT_EQ(Run(WindowEnv(), with({"--fixed-step", "--screenshot", win.string(), "--data-dir", (dir / "win").string()}),
                winLog),
            0)
      << winLog;
  ASSERT_EQ(winLog.find("running headless"), std::string::npos) << "no window opened:\n" << winLog;
  ASSERT_EQ(
      Run({}, with({"--headless", "--screenshot", head.string(), "--data-dir", (dir / "head").string()}), headLog), 0)
      << headLog;
  // Both played into level 1 and poured.
  for (const std::string* log : {&winLog, &headLog}) {
    EXPECT_NE(log->find("NormalLevelControl.EnterModel"), std::string::npos) << *log;
    EXPECT_NE(log->find("levelLoadCom"), std::string::npos) << *log;
  }
  // The window's mixer was handed the start-up music, the start button's
  // click and the level's pour sounds, each on a channel of its own chunk.
  for (const char* played : {"plays bg_music", "plays btn_click", "plays cup_up", "plays push_water"})
    EXPECT_NE(winLog.find(played), std::string::npos) << "the window's mixer never " << played << "\n" << winLog;
  auto diff = testsupport::ComparePng(win.string(), head.string(), 24, (dir / "diff.png").string());
  ASSERT_TRUE(diff.loaded) << diff.problem;
  EXPECT_LE(diff.pixelsOff, diff.width * diff.height / 200)
      << diff.pixelsOff << " pixels differ; see " << (dir / "diff.png");
}

// The first frame number of the log line holding `text`, or -1.
int FrameOf(const std::string& log, const std::string& text) {
  const size_t at = log.find(text);
  if (at == std::string::npos) return -1;
  const size_t line = log.rfind('\n', at);
  const size_t open = line == std::string::npos ? 0 : line + 1;
  if (open >= log.size() || log[open] != '[') return -1;
  return std::atoi(log.c_str() + open + 1);
}

// The tester's overlay over the home, opened by the test-mode setting: its
// icon's button, its "GM" tab over the home's gear, a log row over the level
// button, the wheel over the list and a drag of its icon all stay with it; the
// first tap beside it is the home's and starts the level.
TEST_F(WindowPlay, TheOverlayTakesItsClicksDragsAndWheelAndATapBesideItReachesTheGame) {
  const std::string script = std::string(TOLVANE_SOURCE_DIR) + "/tests/e2e/input/window-overlay.txt";
  std::string log;
  const fs::path shot = dir / "overlay.png";
  std::vector<std::string> env = WindowEnv();
  env.push_back("TOLVANE_TEST_MODE=1");
  ASSERT_EQ(Run(env,
                {"--window", "720x1280", "--frames", "470", "--seed", "1", "--fixed-step", "--input", script,
                 "--screenshot", shot.string(), "--data-dir", (dir / "data").string()},
                log),
            0)
      << log;
  ASSERT_EQ(log.find("running headless"), std::string::npos) << "no window opened:\n" << log;
  ASSERT_NE(FrameOf(log, "UIModule.Open: Tolvane.UI.MainMenu.HomeMenuUI"), -1) << log;
  EXPECT_EQ(log.find("UIModule.Open: Tolvane.UI.MainMenu.NewSettingUI"), std::string::npos)
      << "the GM tab's click reached the gear under it\n" << log;
  const int entered = FrameOf(log, "NormalLevelControl.EnterModel");
  EXPECT_GE(entered, 400) << "the level started under the overlay, or not at all\n" << log;
  EXPECT_TRUE(fs::exists(shot));
}

TEST_F(WindowPlay, EscapeIsTheBackKeyAndClosingTheWindowSavesAsGoingToTheBackground) {
#if !TOLVANE_E2E_X11
  GTEST_SKIP() << "built without the X11 and XTest development files (libx11-dev, libxtst-dev): no keys or close "
                  "button to send";
#endif
  const fs::path out = dir / "out.txt", err = dir / "err.txt";
  e2e::BackgroundHost host({"--fixed-step", "--seed", "1", "--data-dir", (dir / "data").string()}, out, err,
                           WindowEnv());
  ASSERT_TRUE(host.WaitForLine("UIModule.Open: Tolvane.UI.MainMenu.HomeUI", kSlowStart)) << Slurp(out) << Slurp(err);
#if TOLVANE_E2E_X11
  ASSERT_TRUE(WaitForWindow(display->Name(), kTitle, host.Pid(), kSlowStep)) << "no window shown\n" << Slurp(out);
#endif

  ASSERT_TRUE(e2e::PressKeyInWindow(display->Name(), kTitle, "Escape"));
  EXPECT_TRUE(host.WaitForLine(kBackKeyLine, kSlowStep)) << Slurp(out);

  const size_t before = Slurp(out).size();
  ASSERT_TRUE(e2e::CloseWindow(display->Name(), kTitle));
  int status = host.WaitExit(kSlowStep);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n" << Slurp(out);
  const std::string after = Slurp(out).substr(before);
  // The phone's way to the background, then the save, then the end.
  size_t blur = after.find("OnApplicationFocus：False");
  ASSERT_NE(blur, std::string::npos) << after;
  EXPECT_NE(after.find("数据存储完成", blur), std::string::npos) << after;
  EXPECT_TRUE(fs::exists(dir / "data" / "LocalFile" / "UserData" / "UserData.txt"));
}

}  // namespace
