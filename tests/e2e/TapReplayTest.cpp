// The code player's taps, replayed by the host program with the same seed,
// play the same game: the same levels won and the same coins, rewards drawn
// on the way included (the first coin-reward draw comes after level 11).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/HostProcess.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/SavedRecords.h"
#include "tests/e2e/driver/PlaySummary.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLevels = 13;

TEST(TapReplay, TheHostReplaysTheCodePlayersTapsToTheSameLevelAndCoins) {
  const fs::path dir = e2e::FreshDir("tap-replay");
  e2e::PlayOptions o;
  o.dataDir = (dir / "played").string();
  o.levels = kLevels;
  o.seed = 7;
  o.framesAfterDone = 120;
  o.tapScriptFile = (dir / "taps.txt").string();
  e2e::ChildPlay played = e2e::PlayInChild(o, dir.string());
  E2E_ASSERT_PLAYED_TO_THE_END(played);

  const fs::path out = dir / "host.txt";
  const std::string cmd = e2e::Quote(TOLVANE_EXE) + " --headless --seed 7 --input " + e2e::Quote(o.tapScriptFile) +
                          " --data-dir " + e2e::Quote((dir / "replayed").string()) + " >" + e2e::Quote(out.string()) +
                          " 2>&1 </dev/null";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << e2e::Slurp(out);

  const auto want = nlohmann::json::parse(e2e::ReadRecord(dir / "played", "LevelManager"), nullptr, false);
  const auto got = nlohmann::json::parse(e2e::ReadRecord(dir / "replayed", "LevelManager"), nullptr, false);
  ASSERT_TRUE(want.is_object() && got.is_object());
  EXPECT_EQ(want.value("curleveIndex", 0), kLevels + 1);
  for (const char* key : {"curleveIndex", "curMaxLevelIndex", "coinNum"})
    EXPECT_EQ(got.value(key, nlohmann::json()), want.value(key, nlohmann::json())) << key;
}

}  // namespace
