// Every screen of Screens.txt, drawn by the host offscreen, matches its
// reference picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/e2e/HostProcess.h"
#include "tests/support/ScreenCompare.h"

namespace fs = std::filesystem;

namespace {

using e2e::Quote;
using e2e::Slurp;

struct Screen {
  std::string name, frames, options, locale;
};

std::vector<Screen> ReadScreens() {
  std::vector<Screen> out;
  std::ifstream in(std::string(TOLVANE_SOURCE_DIR) + "/tests/screens/Screens.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::stringstream ss(line);
    Screen s;
    std::getline(ss, s.name, '|');
    std::getline(ss, s.frames, '|');
    std::getline(ss, s.options, '|');
    std::getline(ss, s.locale);
    if (s.locale.empty()) s.locale = "C.UTF-8";
    // "@SRC@" in the options stands for the source tree (input scripts).
    for (size_t at; (at = s.options.find("@SRC@")) != std::string::npos;)
      s.options.replace(at, 5, TOLVANE_SOURCE_DIR);
    out.push_back(s);
  }
  return out;
}

TEST(ReferenceScreens, EachScreenLooksAsItsReference) {
  auto screens = ReadScreens();
  ASSERT_FALSE(screens.empty()) << "tests/screens/Screens.txt lists no screen";
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  const fs::path dir = fs::path(base ? base : "/tmp") / "screens";
  for (const auto& s : screens) {
    fs::remove_all(dir / s.name);
    fs::create_directories(dir / s.name / "data");
    const std::string shot = (dir / (s.name + ".png")).string();
    // The same command line as scripts/screen-reference.sh.
    std::string cmd = "LC_ALL=" + Quote(s.locale) + " SDL_VIDEODRIVER=offscreen " + Quote(TOLVANE_EXE) + " --headless --seed 1 --frames " + s.frames +
                      " --data-dir " + Quote((dir / s.name / "data").string()) + " --screenshot " + Quote(shot) + " " +
                      s.options + " > " + Quote((dir / (s.name + ".log")).string()) + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << s.name << ": the host failed; see " << (dir / (s.name + ".log"));
    EXPECT_TRUE(testsupport::MatchesReference(shot, s.name));
  }
}

}  // namespace
