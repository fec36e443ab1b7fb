// A new day on the running game: the day's gift cards open, on a start on a
// later day or over the home after midnight passed during play; the player
// picks a card, takes the gift and plays on, and the gift's day is the new one.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/SavedRecords.h"
#include "tests/e2e/driver/PlaySummary.h"

namespace {

namespace fs = std::filesystem;
using e2e::ReadRecord;

// An integer field of a record's JSON text; -1 when it is missing.
long long Field(const std::string& json, const std::string& key) {
  const auto at = json.find("\"" + key + "\":");
  return at == std::string::npos ? -1 : std::stoll(json.substr(at + key.size() + 3));
}

e2e::ChildPlay Play(const fs::path& dir, const std::string& run, e2e::ClockStart clock, int levels,
                    std::vector<e2e::HomeVisit> visits = {}) {
  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.levels = levels;
  o.clock = clock;
  o.visits = std::move(visits);
  o.errorFile = (dir / (run + "-errors.txt")).string();
  o.framesAfterDone = 60;
  fs::create_directories(dir / run);
  return e2e::PlayInChild(o, (dir / run).string());
}

TEST(DayChangeRoad, TheNextDaysGiftIsTakenOnAStartAndOverTheHomeAfterMidnight) {
  struct Case {
    const char* name;
    e2e::ClockStart first, second;  // the second run's clock
    bool homeVisit;                 // the second run goes home after a level
  };
  const Case cases[] = {
      {"next-day-start", {2027, 3, 8, 12}, {2027, 3, 9, 12}, false},
      // Ten seconds before midnight: the level takes longer, the home comes after.
      {"midnight-in-play", {2027, 3, 8, 12}, {2027, 3, 8, 23, 59, 50}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = e2e::FreshDir(std::string("day-change-") + c.name);
    e2e::WritePlayerAtLevel(dir / "data", 20);
    e2e::WriteRecord(dir / "data", "EveryChallManager", R"({"isAreadyUnlock":true})");
    const auto first = Play(dir, "first", c.first, 1);
    E2E_ASSERT_PLAYED_TO_THE_END(first);
    const std::string before = ReadRecord(dir / "data", "EvDayRewardMgr");
    ASSERT_GT(Field(before, "getDayLimitTimeSpam_Max"), 0) << before;

    std::vector<e2e::HomeVisit> visits;
    if (c.homeVisit) visits = {{1, "btnNEveryChallModel", ""}};
    const auto second = Play(dir, "second", c.second, 2, visits);
    E2E_ASSERT_PLAYED_TO_THE_END(second);
    const std::string after = ReadRecord(dir / "data", "EvDayRewardMgr");
    EXPECT_GT(Field(after, "getDayLimitTimeSpam_Min"), Field(before, "getDayLimitTimeSpam_Max"))
        << "the gift was taken on the new day: " << before << " then " << after;
    const std::string tasks = ReadRecord(dir / "data", "TaskManager");
    EXPECT_EQ(Field(tasks, "signDay"), 1) << "one day signed: " << tasks;
    e2e::ExpectSavesSound(dir / "data", second.result);
  }
}

}  // namespace
