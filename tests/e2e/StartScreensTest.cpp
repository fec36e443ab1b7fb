// The first screens as a player meets them: a flow that asks for the loading
// screen shows it for its six seconds before the title, the title then leads
// to the home; and the game speaks the desktop's language.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "HostProcess.h"
#include "tests/e2e/PlayDirs.h"

namespace {

namespace fs = std::filesystem;
using e2e::ExpectInOrder;
using e2e::Quote;
using e2e::Slurp;

// Starts the game as a separate headless process and judges it by its exit status and by what it
// leaves behind: its printed log or its report file. Each test works under a directory named after
// it, and Run keeps both the game's data and its output there. Tests then search the returned log
// for screens that must open, their order, and screens that must stay away. The data folder
// outlives a run, so a test that runs the game repeatedly deletes it first each time.
class StartScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = e2e::FreshDir("start-screens/" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  }
  // The host headless with the locale variables given ("" leaves them as the
  // test runs: C.UTF-8), fed an input script of tests/e2e/input.
  std::string Run(int frames, const std::string& locale, const std::string& input, const std::string& more = "") {
    const fs::path o = dir / "out.txt";
    // LC_ALL and LC_MESSAGES take precedence over LANG, so they are unset; otherwise the locale
    // given here could go unnoticed.
    std::string cmd = locale.empty() ? std::string() : "env -u LC_ALL -u LC_MESSAGES LANG=" + Quote(locale) + " ";
    cmd += Quote(TOLVANE_EXE) + " --headless --seed 1 --frames " + std::to_string(frames) + " --data-dir " +
           Quote((dir / "data").string());
    if (!input.empty()) cmd += " --input " + Quote(std::string(TOLVANE_SOURCE_DIR) + "/tests/e2e/input/" + input);
    // The extra options stay unquoted so the shell splits "--flow 3001" into two arguments. Output
    // replaces that of the previous run, with stderr joined to it.
    cmd += " " + more + " >" + Quote(o.string()) + " 2>&1 </dev/null";
    const int status = std::system(cmd.c_str());
    // A failed exit is recorded but does not stop the test; the log is still returned for the
    // caller's checks.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Slurp(o);
    return Slurp(o);
  }
  fs::path dir;
};

TEST_F(StartScreens, AFlowWithTheLoadingScreenRunsItsBarThenTheTitleThenTheHome) {
  const std::string log = Run(640, "", "loading-start.txt", "--flow 3001");
  ExpectInOrder(log, {"流程由启动参数指定为：3001", "UIModule.Open: Tolvane.UI.MainMenu.LoadingUI",
                      "ui/mainmenu/loadingui.prefab.pak3d", "GlobalData.Vibration 是否是新用户:", "显示主UI",
                      "UIModule.Open: Tolvane.UI.MainMenu.HomeUI", "UIModule.Open: Tolvane.UI.MainMenu.HomeMenuUI"});
  // Asked for before and after the tables are read, it opens once.
  const auto first = log.find("UIModule.Open: Tolvane.UI.MainMenu.LoadingUI");
  // Searching from one past the first hit finds a second opening only. Had there been no first
  // hit, npos + 1 wraps to 0 and this passes, so the ordered check above must prove the first.
  EXPECT_EQ(log.find("UIModule.Open: Tolvane.UI.MainMenu.LoadingUI", first + 1), std::string::npos);
  EXPECT_EQ(log.find("LoadingUI: atlas"), std::string::npos) << "the shipped atlas loads";
}

TEST_F(StartScreens, TheTitleWaitsForTheLoadingBar) {
  // 300 frames end the run while the bar is still filling, where the test above takes 640 to reach
  // the home.
  const std::string log = Run(300, "", "", "--flow 3001");
  EXPECT_NE(log.find("UIModule.Open: Tolvane.UI.MainMenu.LoadingUI"), std::string::npos) << log;
  EXPECT_EQ(log.find("UIModule.Open: Tolvane.UI.MainMenu.HomeUI"), std::string::npos) << log;
}

TEST_F(StartScreens, TheDesktopFlowHasNoLoadingScreen) {
  const std::string log = Run(150, "", "");
  EXPECT_NE(log.find("UIModule.Open: Tolvane.UI.MainMenu.HomeUI"), std::string::npos) << log;
  EXPECT_EQ(log.find("UIModule.Open: Tolvane.UI.MainMenu.LoadingUI"), std::string::npos) << log;
}

TEST_F(StartScreens, TheBallHomesFlowLeadsFromTheTitleToTheBallHome) {
  const std::string log = Run(400, "", "home-hub.txt", "--flow 4601");
  ExpectInOrder(log, {"流程为：4601", "UIModule.Open: Tolvane.UI.MainMenu.HomeUI",
                      "UIModule.Open: Tolvane.UI.MainMenu.HomeMenu_StickModelUI"});
  // The ball home's log line cannot match here, as its name has an underscore after "HomeMenu".
  EXPECT_EQ(log.find("UIModule.Open: Tolvane.UI.MainMenu.HomeMenuUI"), std::string::npos) << log;
}

TEST_F(StartScreens, EachTitleLookOpensInItsOwnNamespaceAndLeadsToTheHub) {
  struct Case {
    const char* look;
    const char* ns;
  } cases[] = {{"base", "Tolvane.UI.MainMenu"}, {"ios", "Tolvane.UI.MainMenu_IOS"}, {"fixed", "Tolvane.UI.MainMenu_01"}};
  for (const auto& c : cases) {
    fs::remove_all(dir / "data");
    const std::string log = Run(300, "", "home-hub.txt", std::string("--title ") + c.look);
    ExpectInOrder(log, {"UIModule.Open: " + std::string(c.ns) + ".HomeUI",
                        "UIModule.Open: Tolvane.UI.MainMenu.HomeMenuUI"});
  }
}

TEST_F(StartScreens, TheGameSpeaksTheDesktopsLanguage) {
  struct Case {
    const char* locale;
    // A language other than the first two falls back: German is expected to give ZH_CN.
    const char* lang;
  } cases[] = {{"en_US.UTF-8", "APP语言环境为:EN"}, {"zh_CN.UTF-8", "APP语言环境为:ZH_CN"},
               {"de_DE.UTF-8", "APP语言环境为:ZH_CN"}};
  for (const auto& c : cases) {
    fs::remove_all(dir / "data");
    const std::string log = Run(40, c.locale, "");
    EXPECT_NE(log.find(c.lang), std::string::npos) << c.locale << "\n" << log;
  }
}

TEST_F(StartScreens, EveryReportNamesTheGameNotItsDataFolder) {
  // A data folder whose name is not the game's.
  dir = e2e::FreshDir("start-screens/some-player-folder");
  Run(120, "", "");
  std::ifstream in(dir / "data/desktop-reports.jsonl");
  std::string line;
  int events = 0;
  while (std::getline(in, line)) {
    // With exceptions off, a broken line comes back as a discarded value, which the next check
    // reports with its text.
    auto j = nlohmann::json::parse(line, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << line;
    if (j["call"] != "onNewEvent") continue;
    ++events;
    ASSERT_GE(j["args"].size(), 2u) << line;
    EXPECT_EQ(j["args"][1].value("game_name", std::string()), "Tolvane") << line;
  }
  // Without this, a missing or empty report file would pass, since the loop would check nothing.
  EXPECT_GT(events, 0) << "no event was reported";
}

}  // namespace
