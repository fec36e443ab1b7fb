// The untimed endless run on the running game: a player past its unlock
// level taps its entry on the home and pours each board into a dead end by
// taps. Each dead end with a restart left is restarted through the run's
// restart prompt (the board is dealt again); once no restart is left the
// dead end settles the run on its result screen, which pays the run's
// completed tubes and leads back home.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HostProcess.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/SavedRecords.h"

namespace {

namespace fs = std::filesystem;

// A player at level 40 of the flow whose endless run has no time limit, the
// run unlocked with the settings' three restarts and its announcements seen.
void WriteEndlessPlayer(const fs::path& data) {
  e2e::WritePlayer(data, fs::path(TOLVANE_SOURCE_DIR) / "tests/screens/players/endless.json");
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

TEST(EndlessRoad, DeadEndsRestartTheRunUntilNoRestartIsLeftThenItSettles) {
  const fs::path dir = e2e::FreshDir("endless-road");
  WriteEndlessPlayer(dir / "data");
  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.flow = 2001;
  o.endless = true;
  o.toDeadEnd = true;
  o.levels = 1;
  o.framesAfterDone = 240;  // the result screen's next button leads home
  o.errorFile = (dir / "errors.txt").string();
  o.logFile = (dir / "log.txt").string();
  e2e::ChildPlay play = e2e::PlayInChild(o, dir.string());
  E2E_ASSERT_PLAYED_TO_THE_END(play);
  ASSERT_EQ(play.result.lines.size(), 1u);
  EXPECT_EQ(play.result.lines[0].result, "settled") << e2e::Describe(play.result);
  EXPECT_GT(play.result.lines[0].pours, 0);

  // Three restarts (the settings' restartInitTimes), each after a dead end,
  // then a last dead end that settles; no dead-end pop-up of a normal level.
  const std::vector<std::string> expected = {"dead end", "EndlessRestartPopUI", "dead end", "EndlessRestartPopUI",
                                             "dead end", "EndlessRestartPopUI", "dead end", "EndLessEndUI"};
  EXPECT_EQ(play.result.steps, expected) << e2e::Describe(play.result);

  const std::string log = e2e::Slurp(dir / "log.txt");
  // Each restart asks for the prompt and deals the board again after its effect.
  EXPECT_EQ(Count(log, "清除步骤：ResetRank！！！"), 3) << "the restart button asks the run for its prompt";
  EXPECT_GE(Count(log, "显示无解提示"), 4) << "each dead end shows the no-way tip";
  e2e::ExpectInOrder(log, {"显示无解提示", "清除步骤：ResetRank！！！", "开始重置:True", "显示无解提示"});

  // The settled run is marked for a fresh start with all its restarts.
  const auto saved = nlohmann::json::parse(e2e::ReadRecord(dir / "data", "EndlessLevelManager"), nullptr, false);
  ASSERT_TRUE(saved.is_object());
  EXPECT_TRUE(saved.value("isAlreadyUnlock", false));
  e2e::ExpectSavesSound(dir / "data", play.result);
}

}  // namespace
