// A player made of code plays the real game from a fresh data folder: levels
// 1 to 30 through the title, the home, the boards and the settle screens, and
// on the way the ball line that opens after level 28: its guide leads into a
// ball level, and the player goes back to the normal line after it; the
// daily activity's notice starts its announcement. Then a
// second start continues at level 31. The saves and the game's report log
// (one start and one end report per level, in order) must agree with what was played.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/SavedRecords.h"
#include "tests/e2e/driver/PlaySummary.h"

namespace {

namespace fs = std::filesystem;
using e2e::ChildPlay;
using e2e::PlayOptions;

constexpr int kLevels = 30;

TEST(Playthrough, FreshFolderPlaysLevelsOneToThirtyAndASecondStartContinuesAtThirtyOne) {
  const fs::path dir = e2e::FreshDir("playthrough");
  PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.levels = kLevels;
  o.errorFile = (dir / "errors.txt").string();
  o.logFile = (dir / "log.txt").string();
  o.framesAfterDone = 300;
  // Kept for a look at any moment of the run: the host program replays it.
  o.tapScriptFile = (dir / "taps.txt").string();
  ChildPlay first = e2e::PlayInChild(o, dir.string());
  ASSERT_TRUE(WIFEXITED(first.status) && WEXITSTATUS(first.status) == 0) << "the game's process died, status "
                                                                          << first.status;
  ASSERT_TRUE(first.summarised);
  E2E_FAIL_ON_GAP(first.result);
  const auto& lines = first.result.lines;
  ASSERT_EQ(first.result.stop, "done") << e2e::Describe(first.result);
  ASSERT_EQ(lines.size(), static_cast<size_t>(kLevels)) << e2e::Describe(first.result);
  for (int i = 0; i < kLevels; ++i) {
    EXPECT_EQ(lines[i].level, i + 1) << lines[i].Text();
    EXPECT_EQ(lines[i].result, "won") << lines[i].Text();
    EXPECT_GE(lines[i].tubes, lines[i].colours) << lines[i].Text();
    EXPECT_GT(lines[i].pours, 0) << lines[i].Text();
  }
  // The ball line opened on the way and its first ball level was played on the sticks.
  const auto& balls = first.result.ballLines;
  ASSERT_FALSE(balls.empty()) << "no ball level was played\n" << e2e::Describe(first.result);
  EXPECT_EQ(balls.front().level, 1) << balls.front().Text();
  for (const auto& b : balls) {
    EXPECT_EQ(b.result, "won") << b.Text();
    EXPECT_GE(b.tubes, b.colours) << b.Text();
    EXPECT_GT(b.pours, 0) << b.Text();
  }
  // The report on disk is the run's own account, line for line.
  auto report = e2e::ReadReport((dir / "report.txt").string());
  ASSERT_EQ(report.size(), lines.size());
  for (size_t i = 0; i < report.size(); ++i) EXPECT_EQ(report[i].Text(), lines[i].Text());
  {
    std::ifstream in(dir / "report.txt");
    size_t ballReported = 0;
    for (std::string l; std::getline(in, l);) ballReported += l.rfind("ball level ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(ballReported, balls.size()) << "each ball level has its line in the report";
  }
  e2e::ExpectSavesSound(dir / "data", first.result);
  // The game's own report log: each level played reports its start, then its end, once.
  {
    std::ifstream in(dir / "log.txt");
    const std::regex report("上报关卡(开始|结束)：(\\d+)");
    std::vector<std::string> got, want;
    for (std::string l; std::getline(in, l);) {
      std::smatch m;
      if (std::regex_search(l, m, report)) got.push_back(m[1].str() + " " + m[2].str());
    }
    size_t ball = 0;
    for (const auto& g : got) ball += g.find(" 7000") != std::string::npos && g.rfind("开始", 0) == 0 ? 1 : 0;
    EXPECT_EQ(ball, balls.size()) << "each ball level reports its start";
    std::vector<std::string> normal;
    for (const auto& g : got)
      if (g.find(" 7000") == std::string::npos) normal.push_back(g);
    for (int i = 1; i <= kLevels; ++i) {
      want.push_back("开始 " + std::to_string(i));
      want.push_back("结束 " + std::to_string(i));
    }
    EXPECT_EQ(normal, want) << "the level reports of the normal line are not one start and one end per level, in order";
    for (size_t i = 0; i + 1 < got.size(); i += 2) {
      EXPECT_EQ(got[i].substr(0, got[i].find(' ')), "开始") << "report " << i << ": " << got[i];
      EXPECT_EQ(got[i + 1], "结束" + got[i].substr(got[i].find(' '))) << "report " << i + 1 << " does not end " << got[i];
    }
  }
  // The daily activity's unlock notice came after level 12; closing it started the announcement's countdown.
  {
    const std::string daily = e2e::ReadRecord(dir / "data", "DairlyLevelManager");
    EXPECT_NE(daily.find("\"isAlreadyUnlock\":true"), std::string::npos) << daily;
    EXPECT_NE(daily.find("\"curDairlyState\":1"), std::string::npos) << "announced, not yet running: " << daily;
  }
  // The first level's forced guide held the board for two taps, then let it go.
  EXPECT_EQ(first.result.guideSteps, (std::vector<std::string>{"level 1 step 1", "level 1 step 2"}));

  // A second start on the same folder finds the player at the next level.
  o.levels = 1;
  o.tapScriptFile = (dir / "taps-second.txt").string();
  ChildPlay second = e2e::PlayInChild(o, dir.string());
  ASSERT_TRUE(WIFEXITED(second.status) && WEXITSTATUS(second.status) == 0);
  ASSERT_TRUE(second.summarised);
  E2E_FAIL_ON_GAP(second.result);
  ASSERT_EQ(second.result.stop, "done") << e2e::Describe(second.result);
  EXPECT_EQ(second.result.firstLevel, kLevels + 1) << e2e::Describe(second.result);
  ASSERT_EQ(second.result.lines.size(), 1u);
  EXPECT_EQ(second.result.lines[0].result, "won");
  EXPECT_EQ(e2e::ReadReport((dir / "report.txt").string()).size(), static_cast<size_t>(kLevels + 1));
  e2e::ExpectSavesSound(dir / "data", second.result);
}

}  // namespace
