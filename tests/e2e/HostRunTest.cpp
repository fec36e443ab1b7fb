/*
 * Starts the built host program through the shell and judges it from outside, by its exit code,
 * its two output streams and the files it leaves. Each test works in a folder of its own, emptied
 * first, which holds its scripts, the captured streams and the saves. Every start overwrites the
 * streams captured by the one before, so their text is read into the outcome at once. Runs of one
 * test that name the same data folder share the saves in it.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "HostProcess.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int rc = -1;
  std::string out, err;
};

using e2e::Quote;
using e2e::Slurp;

class HostRun : public ::testing::Test {
 protected:
  // The base folder can be moved with TOLVANE_TEST_TMP. Nothing is deleted after a test, so its
  // files can be looked at until the same test runs again. The folder is named by the test alone,
  // so two runs of it at the same time need different bases.
  void SetUp() override {
    const char* base = std::getenv("TOLVANE_TEST_TMP");
    dir = fs::path(base ? base : "/tmp/tolvane-e2e") /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
  }

  // env goes before the program's name unquoted, so the shell reads it as assignments or as a
  // command such as env -u; it must end with a space or it would run into the path. The arguments
  // are quoted one by one, so spaces in them reach the program unchanged.
  Outcome Start(const std::vector<std::string>& args, const std::string& env = "") {
    std::string cmd = env + Quote(TOLVANE_EXE);
    for (auto& a : args) cmd += " " + Quote(a);
    const fs::path out = dir / "out.txt", err = dir / "err.txt";
    cmd += " >" + Quote(out.string()) + " 2>" + Quote(err.string()) + " </dev/null";
    Outcome r;
    int status = std::system(cmd.c_str());
    // std::system returns a wait status, not the exit code: on Linux a program that ends with 2
    // gives 512 here, and WEXITSTATUS takes the 2 out of it.
    r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Slurp(out);
    r.err = Slurp(err);
    return r;
  }

  // The unnamed stream is closed at the end of its statement, so the text is on file before a
  // program started afterwards reads it. Binary mode keeps the bytes as given.
  std::string Write(const std::string& name, const std::string& text) {
    fs::path p = dir / name;
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }

  std::vector<std::string> Headless(const std::string& input, const std::string& seed, int frames = 90) {
    return {"--headless", "--demo", "--frames", std::to_string(frames), "--input", input, "--seed", seed,
            "--data-dir", (dir / "data").string()};
  }

  fs::path dir;
};

// Each line is a frame number, an action and its position or key. The taps are two pairs, on
// frames 3 and 6 and on 12 and 15; the escape on frame 40 comes well before the default bound of
// 90 frames.
const char* kScript =
    "# two pours, a space and an escape\n"
    "3 tap 100 300\n"
    "6 tap 300 300\n"
    "9 key space\n"
    "12 tap 500 300\n"
    "15 tap 660 300\n"
    "40 key escape\n";

// The second run starts on the data folder the first one used, so equal logs also show that what
// the first left there does not reach the log.
TEST_F(HostRun, SameInputAndSeedGiveIdenticalLogs) {
  std::string input = Write("in.txt", kScript);
  Outcome a = Start(Headless(input, "7"));
  Outcome b = Start(Headless(input, "7"));
  ASSERT_EQ(a.rc, 0) << a.err;
  ASSERT_EQ(b.rc, 0) << b.err;
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.out.find("poured"), std::string::npos) << a.out;
  EXPECT_NE(a.out.find("[9] space pressed"), std::string::npos) << a.out;
  // Escape quits on frame 40, before the 90 frames are up.
  EXPECT_NE(a.out.find("[40] escape pressed: quitting"), std::string::npos) << a.out;
  EXPECT_EQ(a.out.find("[41]"), std::string::npos);
  Outcome other = Start(Headless(input, "8"));
  EXPECT_NE(other.out, a.out);  // the seed reaches the game's random numbers
}

// The second run is fed the first one's recording and records again. Equal logs show the same
// session; equal recordings show that no event is lost or moved to another frame on the way
// through the file.
TEST_F(HostRun, ARecordingReplaysToTheSameSession) {
  std::string input = Write("in.txt", kScript);
  std::string rec1 = (dir / "rec1.txt").string(), rec2 = (dir / "rec2.txt").string();
  auto args1 = Headless(input, "5");
  args1.insert(args1.end(), {"--record", rec1});
  Outcome first = Start(args1);
  ASSERT_EQ(first.rc, 0) << first.err;
  auto args2 = Headless(rec1, "5");
  args2.insert(args2.end(), {"--record", rec2});
  Outcome second = Start(args2);
  ASSERT_EQ(second.rc, 0) << second.err;
  EXPECT_EQ(first.out, second.out);
  EXPECT_EQ(Slurp(rec1), Slurp(rec2));
  // A recording holds the single events, not the taps: the script's tap on frame 3 comes out as a
  // press on 3 and a release on 4.
  EXPECT_NE(Slurp(rec1).find("3 press 100 300\n4 release 100 300\n"), std::string::npos) << Slurp(rec1);
}

TEST_F(HostRun, BadCommandLinesAreRefusedWithUsage) {
  // message is looked for inside stderr, so a case may give just the part that matters. The Write
  // calls in the table run while it is built, so all these files exist before the first start.
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--frames", "ten"}, "--frames needs a whole number"},
      {{"--flow", "0"}, "--flow needs a flow number"},
      {{"--title", "round"}, "--title needs base, ios or fixed, not 'round'"},
      {{"--settings", "older"}, "--settings needs new or old, not 'older'"},
      {{"--res", "yoo"}, "--res needs bundles or package, not 'yoo'"},
      {{"--release-platform", "ios"}, "--release-platform needs google or android, not 'ios'"},
      {{"--frames", "-3"}, "--frames needs a whole number"},
      {{"--window", "800"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "0x0"}, "--window needs WIDTHxHEIGHT"},
      {{"--seed", "-1"}, "--seed needs a number"},
      {{"--input"}, "--input needs a value"},
      {{"--fly"}, "unknown option '--fly'"},
      {{"--headless", "--input", "/nonexistent/script.txt"}, "cannot read input script"},
      // The files a run ends with are checked before it starts, so a long recording is not lost.
      {{"--headless", "--input", dir.string()}, "it is a folder"},
      {{"--headless", "--screenshot", "/nonexistent/shot.png"},
       "the folder of the screenshot '/nonexistent/shot.png' does not exist"},
      {{"--headless", "--record", "/nonexistent/rec.txt"}, "the folder of the recording '/nonexistent/rec.txt' does not exist"},
      {{"--headless", "--record", "/sys/kernel/rec.txt"}, "is not writable"},
      {{"--headless", "--record", dir.string()}, "is a folder, not a file"},
      // Addresses take http or https and a host.
      {{"--server", "mini-data"}, "--server needs an http:// or https:// URL with a host, not 'mini-data'"},
      {{"--server", "http:///mini-data"}, "--server needs an http:// or https:// URL with a host"},
      {{"--patch", "ftp://host/patch"}, "--patch needs an http:// or https:// URL with a host"},
      {{"--patch", "http://host:99999/patch"}, "--patch needs an http:// or https:// URL with a host"},
      {{"--patch", "http://a host/"}, "--patch needs an http:// or https:// URL with a host"},
      {{"--log-collector", "http://"}, "--log-collector needs an http:// or https:// URL with a host, not 'http://'"},
      {{"--patch-now"}, "--patch-now needs --patch URL"},
      // A day is YYYY-MM-DD exactly, and a real one.
      {{"--today", "2027-1-5"}, "--today needs a calendar date YYYY-MM-DD, not '2027-1-5'"},
      {{"--today", " 2027-01-05"}, "--today needs a calendar date YYYY-MM-DD"},
      {{"--today", "+2027-01-05"}, "--today needs a calendar date YYYY-MM-DD"},
      {{"--today", "2027-01-+5"}, "--today needs a calendar date YYYY-MM-DD"},
      {{"--today", "2027-02-29"}, "--today needs a calendar date YYYY-MM-DD"},
      {{"--today", "2027-01-05x"}, "--today needs a calendar date YYYY-MM-DD"},
      // The answers are an object with "answers"; anything else refuses the start.
      {{"--headless", "--java-answers", Write("noise.json", std::string("\x89\x01\xff garbage", 12))},
       "not a JSON object with an \"answers\" object"},
      {{"--headless", "--java-answers", Write("list.json", "[1, 2]")}, "not a JSON object with an \"answers\" object"},
      {{"--headless", "--java-answers", Write("flat.json", R"({"*.getLocaleCountryCode": 100})")},
       "not a JSON object with an \"answers\" object"},
      {{"--headless", "--java-answers", dir.string()}, "--java-answers: " + dir.string() + ": it is not a file"},
      {{"--headless", "--java-answers", "/nonexistent/answers.json"}, "/nonexistent/answers.json: no such file"},
      // A player file that does not match the game's records writes nothing.
      {{"--headless", "--player", dir.string()}, "--player: cannot read " + dir.string() + ": it is not a file"},
      {{"--headless", "--player", Write("list-player.json", "[]")}, "is not a JSON object of record key -> record"},
      {{"--headless", "--player", Write("typo.json", R"({"LevelManager": {"curleveIndex": 8}, "LevelManagr": {}})")},
       "--player: 'LevelManagr' is not a record the game keeps"},
      // Each record holds the fields of the game's fresh record, each of its kind.
      {{"--headless", "--player", Write("kinds.json", R"({"LevelManager": {"curleveIndex": "forty"}})")},
       "--player: " + (dir / "kinds.json").string() +
           ": in the record 'LevelManager', 'curleveIndex' is a text, the game keeps a number there"},
      {{"--headless", "--player", Write("field.json", R"({"LevelManager": {"curleveIndex": 8, "curleveIndx": 3}})")},
       "in the record 'LevelManager', 'curleveIndx' is not a field of it"},
      {{"--headless", "--player", Write("mode.json", R"({"LevelManager": {}, "EndlessLevelManager": {"isAlreadyUnlock": 1}})")},
       "in the record 'EndlessLevelManager', 'isAlreadyUnlock' is a number, the game keeps true or false there"},
  };
  for (auto& c : cases) {
    // The case's words go last, so that a lone --input really has no value after it. One frame
    // keeps the run short should a bad line be accepted after all.
    std::vector<std::string> args = {"--data-dir", (dir / "data").string(), "--frames", "1"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Outcome r = Start(args);
    EXPECT_EQ(r.rc, 2) << c.args.back() << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.message << "\n" << r.err;
    // The exit code alone would not show a refusal that came too late, after the records were
    // written. The data folder is shared by all the cases, so it must still be without this file
    // after each.
    EXPECT_FALSE(fs::exists(dir / "data/LocalFile/Tolvane/LevelManager.txt")) << c.args.back() << ": a record was written";
  }
  Outcome help = Start({"--help"});
  EXPECT_EQ(help.rc, 0);
  EXPECT_NE(help.out.find("--screenshot FILE"), std::string::npos);
}

TEST_F(HostRun, BadScriptLinesAreSkippedWithAWarning) {
  std::string input = Write("in.txt", "2 tap 100\n3 tap 100 300\n");
  Outcome r = Start(Headless(input, "1", 10));
  EXPECT_EQ(r.rc, 0);
  EXPECT_NE(r.out.find("Warning: input script line 1"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("[3] tap at 100.0, 300.0"), std::string::npos) << r.out;
}

TEST_F(HostRun, HeadlessRunEndsOnItsOwnAndScreenshotIsAPng) {
  std::string input = Write("in.txt", "2 tap 100 300\n");
  const std::string shot = (dir / "shot.png").string();
  // The video driver keeps allocations to the end of the process, which a
  // leak-checking build would report as the program's.
  Outcome r = Start({"--headless", "--demo", "--input", input, "--screenshot", shot, "--window", "320x480"},
                    "ASAN_OPTIONS=detect_leaks=0 ");
  // Without --frames a headless run stops 600 frames after the script's
  // last event (the tap's release on frame 3).
  EXPECT_NE(r.out.find("[603] demo scene says goodbye"), std::string::npos) << r.out;
  // Only the failed write of the screenshot counts as a missing driver; another failure goes on to
  // the assertion below. The frame check stands before this, so it is made on machines without a
  // driver too.
  if (r.rc != 0 && r.err.find("could not write the screenshot") != std::string::npos)
    GTEST_SKIP() << "no offscreen video driver here";
  ASSERT_EQ(r.rc, 0) << r.err;
  EXPECT_EQ(Slurp(shot).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

// No --headless is given here: the variables that name a display are taken away from the started
// program alone, and the test's own environment stays as it is.
TEST_F(HostRun, WithoutADisplayAWindowRunPlaysHeadlessAndSaysSo) {
  Outcome r = Start({"--demo", "--frames", "5", "--data-dir", (dir / "data").string()},
                    "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
  EXPECT_EQ(r.rc, 0) << r.err;
  EXPECT_NE(r.out.find("no display found; running headless"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("[5] demo scene says goodbye"), std::string::npos) << r.out;
}

// The window libraries come as a module that only a run drawing real pixels
// loads: a headless start pays for none of them, a screenshot still gets them.
TEST_F(HostRun, OnlyARunThatDrawsPixelsLoadsTheWindowLibraries) {
  const struct {
    bool screenshot;
    bool loadsWindow;
  } cases[] = {{false, false}, {true, true}};
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--headless", "--demo", "--frames", "3", "--data-dir", (dir / "data").string()};
    if (c.screenshot) args.insert(args.end(), {"--screenshot", (dir / "shot.png").string()});
    // LD_DEBUG=files makes the dynamic loader report the libraries it loads on stderr, which is
    // why the names are searched in err and not in out.
    Outcome r = Start(args, "ASAN_OPTIONS=detect_leaks=0 LD_DEBUG=files ");
    ASSERT_EQ(r.rc, 0) << r.err;
    EXPECT_EQ(r.err.find("tolvane_window.so") != std::string::npos, c.loadsWindow) << c.screenshot;
    EXPECT_EQ(r.err.find("libSDL2-2.0.so") != std::string::npos, c.loadsWindow) << c.screenshot;
  }
}

// The start benchmark's run: the title's start tapped as soon as it shows,
// the run ends by itself at the hub's first whole frame.
TEST_F(HostRun, UntilHomeEndsAtTheHubsFirstWholeFrame) {
  Outcome r = Start({"--headless", "--until-home", "--frames", "3000", "--data-dir", (dir / "data").string()});
  ASSERT_EQ(r.rc, 0) << r.err;
  const auto at = r.out.find(" home hub shown ");
  ASSERT_NE(at, std::string::npos) << r.out.substr(r.out.size() > 4000 ? r.out.size() - 4000 : 0);
  // Said once, on a frame well before the run's last.
  EXPECT_EQ(r.out.find(" home hub shown ", at + 1), std::string::npos);
  // Goes back from the match to the start of its line, then one character more to pass the opening
  // bracket; atoi stops at the closing one, so a line starting with [412] gives 412. On the first
  // line there is no newline to find and the start is 0. Without a number atoi gives 0, which the
  // next check refuses.
  const auto line = r.out.rfind('\n', at);
  const int frame = std::atoi(r.out.c_str() + (line == std::string::npos ? 0 : line + 1) + 1);
  EXPECT_GT(frame, 0);
  EXPECT_LT(frame, 3000);
}

// The desktop as shipped is a release build: the hidden gesture (five quick
// taps in the top band) asks the local test-mode setting and opens nothing.
// A tester's run opens the overlay: TOLVANE_TEST_MODE=1, or a test-mode
// answers file.
TEST_F(HostRun, OnlyATestersRunOpensTheOverlay) {
  // Six taps six frames apart, on frames 200 to 230: one more than the gesture needs, with 90
  // frames left for the overlay to open before the run ends at 320.
  std::string taps;
  for (int i = 0; i < 6; ++i) taps += std::to_string(200 + 6 * i) + " tap 20 1270\n";
  const std::string script = Write("taps.txt", taps);
  const std::string answers = Write("test-mode.json", R"({"answers": {"*.isDebugVersion": true}})");
  struct Case {
    const char* name;
    std::string env;
    std::vector<std::string> more;
    bool opens;
  };
  const Case cases[] = {
      {"player", "", {}, false},
      {"tester", "TOLVANE_TEST_MODE=1 ", {}, true},
      {"answers", "", {"--java-answers", answers}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has a data folder named after it, so nothing saved by one run can open or block
    // the overlay in the next.
    std::vector<std::string> args = {"--headless", "--frames", "320",    "--input", script,
                                     "--seed",     "1",        "--data-dir", (dir / c.name).string()};
    args.insert(args.end(), c.more.begin(), c.more.end());
    const Outcome r = Start(args, c.env);
    ASSERT_EQ(r.rc, 0) << r.err;
    EXPECT_EQ(r.out.find("DebuggerSystem: overlay open") != std::string::npos, c.opens) << r.out;
    // No overlay would also be the result of taps that missed, so the player's run must show both
    // that the gesture was recognised and that it was refused.
    if (!c.opens) {
      EXPECT_NE(r.out.find("触发测试模式"), std::string::npos) << "the gesture was not made";
      EXPECT_NE(r.out.find("DebuggerSystem: test mode refused"), std::string::npos);
    }
  }
}

}  // namespace
