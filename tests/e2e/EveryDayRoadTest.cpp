// The every-day challenge on the running game: a player past its unlock
// level taps its entry on the home, starts today's level from its screen,
// wins it by taps and reaches the daily settle; the day is marked done in
// the saved record and the challenge screen comes back at home. On the way
// the trophy calendar (unlocked at 18) announces itself and its first-time
// guide runs through the calendar to its rules.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/level/LevelControl.h"
#include "game/level/LevelData.h"
#include "game/meta/activities/dated/EveryChallLevelCrtl.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/SavedRecords.h"

namespace {

namespace fs = std::filesystem;

using e2e::ReadRecord;
using e2e::WriteRecord;

TEST(EveryDayRoad, TheChallengeOpensFromHomeItsLevelPlaysToTheSettleAndTheDayIsMarked) {
  const fs::path dir = e2e::FreshDir("every-day-road");
  // A player at level 20, past the unlock (16), who has seen the unlock pop-up.
  e2e::WritePlayerAtLevel(dir / "data", 20);
  WriteRecord(dir / "data", "EveryChallManager", R"({"isAreadyUnlock":true})");

  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.levels = 1;
  o.visits = {{0, "btnNEveryChallModel", ""}};
  o.errorFile = (dir / "errors.txt").string();
  o.framesAfterDone = 60;
  const fs::path probe = dir / "probe.txt";
  o.onFrame = [probe](int) {
    static bool seen = false;
    if (seen || !Tolvane::LevelControl::HasInstance()) return;
    if (Tolvane::LevelControl::I()->CurLevelModelType() != Tolvane::LevelModelType::EveryChallLevel) return;
    seen = true;
    std::ofstream(probe) << Tolvane::EveryChallLevelCrtl::I()->CurRealLevelIndex() << "\n";
  };
  e2e::ChildPlay play = e2e::PlayInChild(o, dir.string());
  E2E_ASSERT_PLAYED_TO_THE_END(play);

  int picked = -1;
  std::ifstream(probe) >> picked;
  EXPECT_GT(picked, 0) << "the level played was the every-day challenge's, drawn from its table";
  const std::string saved = ReadRecord(dir / "data", "EveryChallManager");
  EXPECT_NE(saved.find("\"curLevelIndex\":1"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"curComLevelIndex\":1"), std::string::npos) << "the day is marked done: " << saved;
  EXPECT_NE(saved.find("\"curRealLevelIndex\":" + std::to_string(picked)), std::string::npos) << saved;
  const std::string trophy = ReadRecord(dir / "data", "TrophyLevelManager");
  EXPECT_NE(trophy.find("\"havePopUnlockPopUI\":true"), std::string::npos) << trophy;
  EXPECT_NE(trophy.find("\"haveComGuide\":true"), std::string::npos) << trophy;
  e2e::ExpectSavesSound(dir / "data", play.result);
}

}  // namespace
