// The ball mode's sprite sheet is loaded while a ball level is played and let
// go of once the player is back on the normal line: the pieces' pool gives
// them back and the sheet's bundle counts down and is unloaded.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/pools/ObjectBase.h"
#include "resources/AssetBundleManager.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/SavedRecords.h"
#include "tests/e2e/driver/PlaySummary.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSheet = "uiatlas/pickitem.spriteatlas.pak3d";

TEST(BallSheetRelease, TheBallSheetIsUnloadedAfterThePlayerIsBackOnTheNormalLine) {
  const fs::path dir = e2e::FreshDir("ball-sheet");
  e2e::WritePlayerAtLevel(dir / "data", 27);
  const fs::path seen = dir / "sheet.txt";
  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.levels = 6;
  o.errorFile = (dir / "errors.txt").string();
  // Past the bundle manager's sixty-second countdown.
  o.framesAfterDone = 70 * 60;
  o.onFrame = [seen](int frame) {
    static int last = -1;
    static bool clockSet = false;
    if (!clockSet) {
      clockSet = true;
      // The pool's idle time on the game's clock, so the run does not hang on the wall clock.
      GameFramework::ObjectPoolClock::Set([] {
        return GameFramework::PoolDateTime(std::chrono::duration_cast<GameFramework::PoolDateTime::duration>(
            std::chrono::duration<double>(engine::Time::RealtimeSinceStartup())));
      });
    }
    const int now = GameFramework::AssetBundleManager::LoadedBundles().count(kSheet) ? 1 : 0;
    if (now == last) return;
    last = now;
    std::ofstream(seen, std::ios::app) << frame << " " << now << "\n";
  };
  e2e::ChildPlay play = e2e::PlayInChild(o, dir.string());
  E2E_ASSERT_PLAYED_TO_THE_END(play);
  ASSERT_FALSE(play.result.ballLines.empty()) << "no ball level was played\n" << e2e::Describe(play.result);

  std::vector<std::pair<int, int>> changes;
  std::ifstream in(seen);
  for (int frame, state; in >> frame >> state;) changes.emplace_back(frame, state);
  ASSERT_FALSE(changes.empty());
  bool sheetSeen = false;
  for (const auto& [frame, state] : changes) sheetSeen = sheetSeen || state == 1;
  EXPECT_TRUE(sheetSeen) << "the ball level never loaded its sheet";
  EXPECT_EQ(changes.back().second, 0) << "the sheet stayed loaded after the ball level";
}

}  // namespace
