// The New Year festival on the running game, its period moved to include
// today: its page shows at home, the player takes today's card, plays the
// cup challenge and the background challenge to their success screens, and
// each grants its skin; the page comes back after each.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/level/LevelControl.h"
#include "game/level/LevelData.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/meta/activities/dated/DatedDays.h"
#include "game/meta/activities/dated/FestivalLevels.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/SavedRecords.h"

namespace {

namespace fs = std::filesystem;

using e2e::ReadRecord;
using e2e::WriteRecord;

TEST(FestivalRoad, TheFestivalPageGivesACardAndBothChallengesPlayToTheirSkins) {
  const fs::path dir = e2e::FreshDir("festival-road");
  e2e::WritePlayerAtLevel(dir / "data", 10);

  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.levels = 2;
  o.errorFile = (dir / "errors.txt").string();
  o.framesAfterDone = 60;
  o.onFrame = [](int) {
    static bool moved = false;
    using Tolvane::NewYearLevelControl;
    if (moved || !NewYearLevelControl::HasInstance() || !Tolvane::LevelControl::HasInstance()) return;
    moved = true;
    // The festival runs from yesterday to five days on.
    auto* ny = NewYearLevelControl::I();
    const auto today = Tolvane::DatedDays::Today();
    const auto from = Tolvane::DatedDays::Prev(Tolvane::DatedDays::Prev(today));
    const auto start = Tolvane::DatedDays::Prev(today);
    auto end = today;
    for (int i = 0; i < 5; ++i) end = Tolvane::DatedDays::Next(end);
    ny->noticeDate = {from.year, from.month, from.day};
    ny->startDate = {start.year, start.month, start.day};
    ny->endDate = {end.year, end.month, end.day};
    ny->CheckInAct();
    Tolvane::LevelHomeServices()->AddInPopUI(static_cast<Tolvane::PopUIType>(ny->activityUIType));
  };
  e2e::ChildPlay play = e2e::PlayInChild(o, dir.string());
  E2E_ASSERT_PLAYED_TO_THE_END(play);

  const std::string saved = ReadRecord(dir / "data", "NewYearLevelManager");
  EXPECT_NE(saved.find("\"isComCupLevel\":true"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"isComBgLevel\":true"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"loadGetRewardDay\":1"), std::string::npos) << "today's card was taken: " << saved;
  // The festival's skins (settings NewYearSkinRewards): tube 107, background 205, each in its own kind.
  const std::string cups = ReadRecord(dir / "data", "CupSkinManager");
  const std::string bgs = ReadRecord(dir / "data", "BgSkinManager");
  EXPECT_NE(cups.find("107"), std::string::npos) << cups;
  EXPECT_NE(bgs.find("205"), std::string::npos) << bgs;
  EXPECT_EQ(cups.find("205"), std::string::npos) << "a background is no tube: " << cups;
  e2e::ExpectSavesSound(dir / "data", play.result);
}

}  // namespace
