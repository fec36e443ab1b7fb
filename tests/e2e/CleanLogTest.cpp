// A clean run of every shipped release flow logs no error line: a fresh
// player plays each flow's first levels, and any error (or exception) line of
// the game fails the run, as does a warning that repeats at every pour; the
// home's pages, opened up to the game's end, log none either.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/HostProcess.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/driver/PlaySummary.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLevels = 14;

class CleanLog : public ::testing::TestWithParam<int> {};

TEST_P(CleanLog, AFreshPlayersFirstLevelsLogNoErrorLine) {
  const int flow = GetParam();
  const fs::path dir = e2e::FreshDir("clean-log-" + std::to_string(flow));
  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.levels = kLevels;
  o.ballLevels = kLevels;  // the ball home's flow plays the ball line
  o.flow = flow;
  o.logFile = (dir / "log.txt").string();  // for a look after a failure
  e2e::ChildPlay play = e2e::PlayInChild(o, dir.string());
  E2E_ASSERT_PLAYED_TO_THE_END(play);
  for (const auto& e : play.result.errors) ADD_FAILURE() << "flow " << flow << ": error line: " << e;
  // A warning is news once; one said at every pour is a fault of its own.
  int pours = 0;
  for (const auto* line : {&play.result.lines, &play.result.ballLines})
    for (const auto& l : *line) pours += l.pours;
  for (const auto& [line, n] : play.result.warnings)
    EXPECT_LT(n, pours) << "flow " << flow << ": a warning said " << n << " times in " << pours << " pours: " << line;
}

// The home's pages, each opened as a player taps to it, to the game's end:
// what the pages leave behind at the close logs no error line either.
TEST(CleanLogPages, EachHomePageOpenedUpToTheGamesEndLogsNoErrorLine) {
  for (const char* script : {"home-hub.txt", "home-rank.txt", "home-achievement.txt", "home-titles.txt", "home-skin.txt",
                             "home-settings.txt", "home-save-port.txt"}) {
    const fs::path dir = e2e::FreshDir(std::string("clean-log-pages/") + script);
    std::istringstream log(e2e::RunHeadless(dir, 900, script));
    for (std::string line; std::getline(log, line);)
      if (line.find("] Error: ") != std::string::npos || line.find("] Exception: ") != std::string::npos ||
          line.find("] Assert: ") != std::string::npos)
        ADD_FAILURE() << script << ": " << line;
  }
}

// The release flows of the process table the game ships (ProcessDyConfig).
std::vector<int> ShippedFlows() {
  std::ifstream in(std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/data/config/ProcessDyConfig.json");
  const auto table = nlohmann::json::parse(in, nullptr, false);
  std::vector<int> flows;
  if (table.is_object())
    for (const auto& [name, rows] : table.items())
      if (rows.is_array())
        for (const auto& row : rows)
          if (row.is_object() && row.contains("ProcessID") && row["ProcessID"].is_number_integer())
            flows.push_back(row["ProcessID"].get<int>());
  return flows;
}

TEST(CleanLogFlows, TheProcessTableShipsFlowsToPlay) { EXPECT_GE(ShippedFlows().size(), 2u); }

INSTANTIATE_TEST_SUITE_P(ShippedFlows, CleanLog, ::testing::ValuesIn(ShippedFlows()),
                         [](const auto& info) { return "Flow" + std::to_string(info.param); });

}  // namespace
