// The game started on the package pipeline (--res package) shows the same
// title (in both languages), hub, title list and first level as on the bundle
// list: the references of those screens, drawn from the package's copy of the
// content. (Screens reached by scripted taps later on are left out: the
// package road starts in another number of frames.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "tests/e2e/HostProcess.h"
#include "tests/support/ScreenCompare.h"
#include "tests/support/ScreenList.h"

namespace fs = std::filesystem;

namespace {

using e2e::Quote;
using e2e::Slurp;

TEST(PackageRoadScreens, TitleHubTitlesAndFirstLevelLookAsOnTheBundleList) {
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  const fs::path dir = fs::path(base ? base : "/tmp") / "package-screens";
  std::set<std::string> wanted = {"home-title", "home-title-en", "home-hub", "home-titles", "level-1-guide"};
  for (const auto& s : testsupport::ReadScreenList(TOLVANE_SOURCE_DIR)) {
    if (!wanted.erase(s.name)) continue;
    SCOPED_TRACE(s.name);
    fs::remove_all(dir / s.name);
    fs::create_directories(dir / s.name / "data");
    const std::string shot = (dir / (s.name + ".png")).string();
    const fs::path log = dir / (s.name + ".log");
    std::string cmd = "LC_ALL=" + Quote(s.locale) + " SDL_VIDEODRIVER=offscreen " + Quote(TOLVANE_EXE) +
                      " --headless --seed 1 --today 2026-12-31 --res package --frames " + s.frames + " --data-dir " +
                      Quote((dir / s.name / "data").string()) + " --screenshot " + Quote(shot) + " " + s.options +
                      " > " + Quote(log.string()) + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "the host failed; see " << log;
    const std::string text = Slurp(log);
    EXPECT_NE(text.find("资源包初始化成功：DefaultPackage"), std::string::npos);
    EXPECT_EQ(text.find("当前使用的是新资源加载"), std::string::npos) << "a load took the bundle road; see " << log;
    EXPECT_TRUE(testsupport::MatchesReference(shot, s.name));
  }
  EXPECT_TRUE(wanted.empty()) << "tests/screens/Screens.txt no longer lists " << *wanted.begin();
}

}  // namespace
