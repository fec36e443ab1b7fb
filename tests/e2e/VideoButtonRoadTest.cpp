// The home's and the level's offers, the won gift's second opening, the New
// Year page's doubled card, a past month's trophy day and the level's skip
// play their rewarded videos through their video buttons in the running game:
// the screen is reached by taps on a player's data, one tap on its video
// button plays one video, and the report log holds that button's show, click,
// play and success reports under its own name, then the success events.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HostProcess.h"
#include "tests/e2e/PlayDirs.h"

namespace {

namespace fs = std::filesystem;
using e2e::Quote;
using e2e::Slurp;

struct VideoPath {
  std::string name;
  std::string args;    // host options that set the screen up, the day among them (@SRC@: the source tree)
  std::string script;  // the taps that open the screen, from the source tree
  std::string tap;     // the frame and the tap on its video button (720x1280, y up)
  int frames = 0;
  std::string video;   // the button's report name
};

std::ostream& operator<<(std::ostream& os, const VideoPath& p) { return os << p.name; }

std::string Src(std::string text) {
  const std::string src = TOLVANE_SOURCE_DIR;
  for (size_t at = text.find("@SRC@"); at != std::string::npos; at = text.find("@SRC@", at + src.size()))
    text.replace(at, 5, src);
  return text;
}

// How often the text occurs.
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

class VideoButtonRoad : public ::testing::TestWithParam<VideoPath> {};

TEST_P(VideoButtonRoad, OneTapPlaysOneVideoWithTheButtonsReports) {
  const VideoPath& p = GetParam();
  const fs::path dir = e2e::FreshDir("video-button-road/" + p.name);
  const fs::path script = dir / "input.txt";
  {
    std::ofstream out(script);
    out << Slurp(Src(p.script)) << "\n" << p.tap << "\n";
  }
  const fs::path o = dir / "out.txt";
  const std::string cmd = Quote(TOLVANE_EXE) + " --headless --seed 1 --window 720x1280 --frames " +
                          std::to_string(p.frames) + " " + Src(p.args) + " --data-dir " + Quote((dir / "data").string()) +
                          " --input " + Quote(script.string()) + " --screenshot " +
                          Quote((dir / (p.name + ".png")).string()) + " >" + Quote(o.string()) + " 2>&1 </dev/null";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Slurp(o);
  const std::string reports = Slurp((dir / "data/desktop-reports.jsonl").string());
  const std::string name = R"("video_name":")" + p.video + "\"";
  // One record a line: the button's own, and its success event.
  std::string own;
  std::istringstream lines(reports);
  for (std::string line; std::getline(lines, line);)
    if (line.find(name) != std::string::npos || line.find("\"" + p.video + "\",1]") != std::string::npos)
      own += line + "\n";
  // Shown once, the button reports its show once.
  for (const char* event : {"video_show", "video_click", "video_play", "video_success"})
    EXPECT_EQ(Count(own, "\"" + std::string(event) + "\",{"), 1) << event << " of " << p.video << "\n" << reports;
  e2e::ExpectInOrder(own, {"\"video_show\",{", "\"video_click\",{", "\"video_play\",{", "\"video_success\",{",
                           R"(["videoreward_Tolvane",")" + p.video + R"(",1])"});
}

const VideoPath kPaths[] = {
    {"SpecialGift", "--today 2026-12-31 --player @SRC@/tests/screens/players/special-gift.json", "@SRC@/tests/e2e/input/home-hub.txt",
     "300 tap 360 280", 420, "special_gift"},
    {"SavingsPot", "--today 2026-12-31 --flow 2001 --player @SRC@/tests/screens/players/race-running.json",
     "@SRC@/tests/e2e/input/home-save-port.txt", "440 tap 360 490", 560, "save_port_add"},
    {"LuckyWheel", "--today 2026-12-31 --flow 1002 --player @SRC@/tests/screens/players/second-day.json",
     "@SRC@/tests/e2e/input/home-hub.txt", "280 tap 360 760\n700 tap 360 490\n780 tap 360 250", 900, "wheel_spin"},
    {"DayCards", "--today 2026-12-31 --player @SRC@/tests/screens/players/second-day.json", "@SRC@/tests/e2e/input/home-hub.txt",
     "270 tap 360 600\n400 tap 360 150", 520, "evday_card"},
    {"EndgameSelect", "--today 2026-12-31 --player @SRC@/tests/screens/players/key-and-box.json",
     "@SRC@/tests/screens/input/endgame-select.txt", "440 tap 360 255", 560, "endgame_start"},
    {"CollectDiamond", "--today 2026-12-31 --player @SRC@/tests/screens/players/diamond-level.json",
     "@SRC@/tests/screens/input/collect-diamond.txt", "700 tap 500 610", 900, "collect_diamond"},
    {"CollectGoldCoin",
     "--today 2027-01-22 --java-answers @SRC@/tests/screens/players/china-region.json --player "
     "@SRC@/tests/screens/players/gold-coin-level.json",
     "@SRC@/tests/screens/input/collect-gold-coin.txt", "1120 tap 500 610", 1300, "collect_coin"},
    {"SecondGift", "--today 2026-12-31 --player @SRC@/tests/screens/players/gift-level.json",
     "@SRC@/tests/e2e/input/gift-level-won.txt", "1800 tap 360 452", 2000, "gift_again"},
    {"FestivalCard", "--today 2027-02-05 --player @SRC@/tests/screens/players/new-year.json",
     "@SRC@/tests/e2e/input/home-festival.txt", "120 tap 500 230", 240, "festival_card"},
    {"TrophyPastDay", "--today 2026-12-31 --player @SRC@/tests/screens/players/race.json",
     "@SRC@/tests/e2e/input/home-trophy-past-day.txt", "560 tap 360 227", 700, "trophy_start"},
    {"LevelSkip", "--today 2026-12-31 --player @SRC@/tests/screens/players/skip-level.json",
     "@SRC@/tests/e2e/input/level-skip.txt", "360 tap 250 1135", 480, "skip_level"},
};

INSTANTIATE_TEST_SUITE_P(Screens, VideoButtonRoad, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return info.param.name; });

}  // namespace
