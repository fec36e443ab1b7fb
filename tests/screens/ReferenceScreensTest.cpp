// Every screen of Screens.txt, drawn by the host offscreen, matches its
// reference picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/e2e/HostProcess.h"
#include "tests/support/ScreenCompare.h"
#include "tests/support/ScreenList.h"

namespace fs = std::filesystem;

namespace {

using e2e::Quote;
using e2e::Slurp;

TEST(ReferenceScreens, EachScreenLooksAsItsReference) {
  auto screens = testsupport::ReadScreenList(TOLVANE_SOURCE_DIR);
  // Without this stop, an empty list would skip the loop and the test would pass with nothing
  // compared.
  ASSERT_FALSE(screens.empty()) << "tests/screens/Screens.txt lists no screen";
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  const fs::path dir = fs::path(base ? base : "/tmp") / "screens";
  for (const auto& s : screens) {
    // A fresh data folder for each screen keeps progress saved by an earlier run out of the
    // picture. The picture and the log lie beside that folder, not in it.
    fs::remove_all(dir / s.name);
    fs::create_directories(dir / s.name / "data");
    const std::string shot = (dir / (s.name + ".png")).string();
    // The same command line as scripts/screen-reference.sh.
    std::string cmd = "LC_ALL=" + Quote(s.locale) + " SDL_VIDEODRIVER=offscreen " + Quote(TOLVANE_EXE) + " --headless --seed 1 --today 2026-12-31 --frames " + s.frames +
                      " --data-dir " + Quote((dir / s.name / "data").string()) + " --screenshot " + Quote(shot) + " " +
                      s.options + " > " + Quote((dir / (s.name + ".log")).string()) + " 2>&1";
    // A failed host run ends the whole test, since there may be no picture to compare; a picture
    // that differs is only noted, so the screens after it are still drawn and checked.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << s.name << ": the host failed; see " << (dir / (s.name + ".log"));
    EXPECT_TRUE(testsupport::MatchesReference(shot, s.name));
  }
}

}  // namespace
