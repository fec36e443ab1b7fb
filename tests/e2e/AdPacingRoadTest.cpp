// The ad pacing of the first twelve levels on the running game: the player
// wins each level, and the settle screens ask for their interstitials where
// the shipped tables say (the same levels as the scripted play of the ad
// control with the shipped defaults).

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/e2e/PlayDirs.h"

namespace {

namespace fs = std::filesystem;

TEST(AdPacingRoad, TheSettlesOfTwelveLevelsAskForTheirInterstitialsAsTheShippedTablesSay) {
  const fs::path dir = e2e::FreshDir("ad-pacing");
  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.levels = 12;
  o.logFile = (dir / "log.txt").string();
  o.errorFile = (dir / "errors.txt").string();
  o.framesAfterDone = 300;
  e2e::ChildPlay play = e2e::PlayInChild(o, dir.string());
  E2E_ASSERT_PLAYED_TO_THE_END(play);

  // Each settle interstitial, by the level whose end was reported last.
  std::ifstream in(dir / "log.txt");
  const std::regex started("上报关卡开始：(\\d+)");
  std::vector<int> settles;
  std::string seen;  // the pacing's own lines, for a failure's message
  int level = 0;
  for (std::string l; std::getline(in, l);) {
    std::smatch m;
    if (std::regex_search(l, m, started)) level = std::stoi(m[1].str());
    // The pacing's own line, not the parameter reader's account of it.
    const bool shown = l.find("显示结算插屏") != std::string::npos && l.find("ADOnlineConfig") == std::string::npos;
    if (shown) settles.push_back(level);
    if (shown || std::regex_search(l, m, started) || l.find("插屏累积关卡") != std::string::npos) seen += l + "\n";
  }
  // The shipped pacing: from level 3 on, every settle shows one.
  EXPECT_EQ(settles, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << seen;
}

}  // namespace
