// Writes the input script of a screen that is reached by playing: the code
// player (tests/e2e/driver) plays a saved player as the host program would
// with --seed 1 --today DAY, records its taps, and prints the frame each named
// screen first opened at. Cut the script there and take the picture a little
// later (tests/screens/input/*-settle.txt were made so):
//   screen_taps PLAYER.json OUT-DIR [--today YYYY-MM-DD] [--levels N]
//               [--endgame|--lipstick|--every-day] SCREEN...
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "framework/random/RandomHelper.h"
#include "tests/e2e/SavedRecords.h"
#include "tests/e2e/driver/Playthrough.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 4) {
    std::cerr << "usage: screen_taps PLAYER.json OUT-DIR [--today YYYY-MM-DD] [--levels N] "
                 "[--endgame|--lipstick|--every-day] SCREEN...\n";
    return 2;
  }
  const fs::path out = argv[2];
  int y = 2026, m = 12, d = 31;
  e2e::PlayOptions o;
  o.levels = 1;
  std::vector<std::string> screens;
  for (int i = 3; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--today" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%d-%d-%d", &y, &m, &d) != 3) return 2;
    } else if (a == "--levels" && i + 1 < argc) {
      o.levels = std::atoi(argv[++i]);
    } else if (a == "--endgame") {
      o.endgame = true;
    } else if (a == "--lipstick") {
      o.lipstick = true;
    } else if (a == "--every-day") {
      o.visits = {{0, "btnNEveryChallModel", "every-day"}};
    } else {
      screens.push_back(a);
    }
  }
  o.clock = {y, m, d};  // noon, as the host's --today
  fs::remove_all(out);
  fs::create_directories(out / "data");
  e2e::WritePlayer(out / "data", argv[1]);
  o.dataDir = (out / "data").string();
  o.maxFramesPerLevel = 6000;
  o.tapScriptFile = (out / "taps.txt").string();
  o.logFile = (out / "log.txt").string();
  const fs::path frames = out / "frames.txt";
  o.onFrame = [screens, frames](int frame) {
    static std::map<std::string, int> seen;
    auto* ui = Tolvane::UtilityHelper::UIModule();
    if (!ui) return;
    for (const auto& s : screens) {
      if (seen.count(s) || !ui->GetUI(s)) continue;
      seen[s] = frame;
      std::ofstream(frames, std::ios::app) << s << " " << frame << "\n";
    }
  };
  const int status = e2e::RunInChild([&] {
    // As the host with --seed 1: the game's own draws replay too.
    GameFramework::RandomHelper::Seed(1);
    const e2e::PlayResult r = e2e::Playthrough(o).Run();
    std::ofstream(out / "stop.txt") << r.stop << "\n";
    return 0;
  });
  std::ifstream in(frames);
  std::cout << in.rdbuf();
  std::cout << "taps: " << (out / "taps.txt").string() << "\n";
  return status == 0 ? 0 : 1;
}
