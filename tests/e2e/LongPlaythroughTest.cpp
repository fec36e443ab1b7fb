// The long playthrough: a fresh folder plays 60 levels of the main line on a
// flow with the race, and on the way, as a player reaches them from the home
// and its pop-up queue, the every-day challenge, a trophy-calendar day, the
// race, a key-and-box cycle and the picture puzzle, each to its reward. After
// it the saved records, the report log and what was played agree; a second
// start continues at level 61. On the ball home a picture chapter of the
// collection is played to its collection.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/meta/activities/race/RaceScreens.h"
#include "platform/ReportLog.h"
#include "tests/e2e/ChildProbe.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/SavedRecords.h"
#include "tests/e2e/driver/PlaySummary.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"

namespace {

namespace fs = std::filesystem;
using e2e::ReadRecord;

constexpr int kLevels = 60;

// The race's result screens as the game showed them (read in its process).
struct RaceProbe {
  int results = 0;  // result screens opened
  int paid = -1;    // the coins the won screen paid
  bool wasResult = false;
  void Look() {
    auto* ui = Tolvane::UtilityHelper::UIModule();
    if (!ui) return;
    auto suc = std::dynamic_pointer_cast<Tolvane::UI::MainMenu::RaceCompleSucUI>(ui->GetUI("RaceCompleSucUI"));
    const bool result = suc || ui->GetUI("RaceCompleFailUI");
    if (result && !wasResult) ++results;
    wasResult = result;
    if (suc) paid = std::max(paid, suc->paid);
  }
  void Write(const fs::path& file) const { std::ofstream(file) << results << " " << paid << "\n"; }
  static RaceProbe Read(const fs::path& file) {
    RaceProbe p;
    std::ifstream(file) >> p.results >> p.paid;
    return p;
  }
};

// An integer field of a record's JSON text; fallback when it is missing.
long Field(const std::string& json, const std::string& key, long fallback = -1) {
  std::smatch m;
  if (!std::regex_search(json, m, std::regex("\"" + key + "\":(-?\\d+)"))) return fallback;
  return std::stol(m[1].str());
}

// The coin reports of the report log, in order: +amount for a gain, -amount
// for a spend, each with the balance it left.
struct CoinMove {
  long amount = 0;
  long balance = 0;
  std::string text;
};
std::vector<CoinMove> CoinMoves(const fs::path& log) {
  std::vector<CoinMove> out;
  const std::regex kind("\"args\":\\[\"item_(get|cost)\"");
  for (const auto& line : platform::ReportLog::Read(log.string(), true)) {
    std::smatch m;
    if (!std::regex_search(line, m, kind) || Field(line, "item_type1") != 0) continue;
    const long n = Field(line, "item_number", 0);
    out.push_back({m[1].str() == "get" ? n : -n, Field(line, "item_count"), line});
  }
  return out;
}

e2e::PlayOptions LongRun(const fs::path& dir) {
  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.levels = kLevels;
  o.flow = 2001;  // the flow with the race in place of the championship
  o.errorFile = (dir / "errors.txt").string();
  o.framesAfterDone = 300;
  // One day, whenever it runs: the checks of today's challenge and calendar
  // day stay true (a run across midnight is DayChangeRoad's).
  o.clock = {2027, 3, 8};
  o.visits = {{20, "btnNEveryChallModel", "every-day"},
              {22, "btnTroChall", "calendar"},
              {30, "btnDiamondSpuzzle", "picture"},
              {38, "btnTreasureBox", "key-and-box"}};
  return o;
}

TEST(LongPlaythrough, SixtyLevelsWithTheModesOnTheWayLeaveConsistentRecordsAndASecondStartContinues) {
#ifdef TOLVANE_SANITIZED
  // Sixty levels take over ten minutes under the sanitizers; the thirty-level
  // playthrough and each mode's own road run there.
  GTEST_SKIP() << "too long for the sanitizer build";
#endif
  const fs::path dir = e2e::FreshDir("long-playthrough");
  e2e::PlayOptions o = LongRun(dir);
  const e2e::ChildProbe<RaceProbe> race(dir / "race.txt");
  o.onFrame = race.OnFrame();
  e2e::ChildPlay play = e2e::PlayInChild(o, dir.string());
  E2E_ASSERT_PLAYED_TO_THE_END(play);
  const auto& r = play.result;
  ASSERT_EQ(r.lines.size(), static_cast<size_t>(kLevels));
  for (int i = 0; i < kLevels; ++i) {
    EXPECT_EQ(r.lines[i].level, i + 1) << r.lines[i].Text();
    EXPECT_EQ(r.lines[i].result, "won") << r.lines[i].Text();
  }
  for (const auto& v : o.visits)
    EXPECT_NE(std::find(r.visited.begin(), r.visited.end(), v.name), r.visited.end())
        << "the home's " << v.entry << " was never reached\n" << e2e::Describe(r);
  for (const auto& [name, line] : r.visitLines) EXPECT_EQ(line.result, "won") << name << " " << line.Text();
  e2e::ExpectSavesSound(dir / "data", r);

  // The level record: the line won, and the coins as the report log accounts for them.
  const std::string level = ReadRecord(dir / "data", "LevelManager");
  EXPECT_EQ(Field(level, "curleveIndex"), kLevels + 1) << level;
  const auto coins = CoinMoves(dir / "data/desktop-reports.jsonl");
  ASSERT_FALSE(coins.empty()) << "no coin was reported paid";
  for (size_t i = 1; i < coins.size(); ++i)
    EXPECT_EQ(coins[i].balance, coins[i - 1].balance + coins[i].amount)
        << "the coins changed without a report between\n  " << coins[i - 1].text << "\n  " << coins[i].text;
  EXPECT_EQ(Field(level, "coinNum"), coins.back().balance) << "the saved coins are not the last reported balance";

  // Each mode's record shows its reward, and the report log its pay, once.
  const auto reports = platform::ReportLog::Read((dir / "data/desktop-reports.jsonl").string(), true);
  auto reported = [&](const std::string& event, const std::string& mode) {
    int n = 0;
    for (const auto& line : reports)
      n += line.find("\"args\":[\"" + event + "\"") != std::string::npos &&
                   line.find("\"mode_name\":\"" + mode + "\"") != std::string::npos
               ? 1
               : 0;
    return n;
  };
  const std::string everyDay = ReadRecord(dir / "data", "EveryChallManager");
  EXPECT_EQ(Field(everyDay, "curComLevelIndex"), 1) << "today's challenge done: " << everyDay;
  EXPECT_EQ(reported("item_get", "EveryChallenge"), 1) << "the challenge's coins paid once";
  const std::string trophy = ReadRecord(dir / "data", "TrophyLevelManager");
  std::smatch day;
  EXPECT_TRUE(std::regex_search(trophy, day, std::regex("\"alreadyComDataInfos\":\\[\"[0-9/]+\"\\]")))
      << "one calendar day done: " << trophy;
  EXPECT_EQ(reported("item_get", "TrophyChallenge"), 1) << "the calendar day's coins paid once";
  const RaceProbe raced = race.Read();
  const int raceResults = raced.results, racePaid = raced.paid;
  EXPECT_GE(raceResults, 1) << "a race was run to its result";
  EXPECT_GT(racePaid, 0) << "a podium place is paid";
  EXPECT_EQ(reported("activity_reward", "RaceActivity"), raceResults) << "each race's result pays once";
  const std::string keys = ReadRecord(dir / "data", "NTreasureLevelManager");
  EXPECT_NE(keys.find("\"curBoxStates\":[1,"), std::string::npos) << "the key opened the first box: " << keys;
  // The first chapter's record: its block count, then the blocks still covered.
  const std::string picture = ReadRecord(dir / "data", "DiamondSpuzzleManager");
  std::smatch chapter;
  const bool open = std::regex_search(picture, chapter, std::regex("\"1\\+1\\+[^+]*\\+[^+]*\\+[^+]*\\+[^+]*\\+(\\d+)\\+\\d+\\+([0-9/]*)\""));
  EXPECT_TRUE(open) << "the first chapter is not open: " << picture;
  if (open) {
    const long blocks = std::stol(chapter[1].str());
    const std::string covered = chapter[2].str();
    EXPECT_EQ(std::count(covered.begin(), covered.end(), '/') + (covered.empty() ? 0 : 1), blocks - 1)
        << "one block uncovered by the visit: " << picture;
  }

  // A second start finds the player at the next level of the line.
  e2e::PlayOptions again = LongRun(dir);
  again.levels = 1;
  again.visits.clear();
  e2e::ChildPlay second = e2e::PlayInChild(again, dir.string());
  E2E_ASSERT_PLAYED_TO_THE_END(second);
  EXPECT_EQ(second.result.firstLevel, kLevels + 1) << e2e::Describe(second.result);
  EXPECT_EQ(Field(ReadRecord(dir / "data", "LevelManager"), "curleveIndex"), kLevels + 2);
  e2e::ExpectSavesSound(dir / "data", second.result);
}

// The collection lives on the ball home, whose line is the ball line: a
// ball-home player at its level 25 passes it, which unlocks the collection's
// first two chapters; from the home's puzzle tab the first chapter's four
// pieces are each played on the ball board, the chapter is collected with its
// date and looked at among the collected pictures. (Chapters unlock only on
// this home, so this is a start of its own beside the sixty levels.)
TEST(LongPlaythrough, OnTheBallHomeAPictureChapterIsPlayedPieceByPieceToItsCollection) {
  const fs::path dir = e2e::FreshDir("long-playthrough-chapter");
  e2e::WritePlayerAtLevel(dir / "data", 25);
  e2e::WriteRecord(dir / "data", "StickLevelManager",
                   R"({"curSelectLevelIndex":25,"curMaxLevelIndex":25,"isAreadyUnlock":true,"isComGuide":true})");
  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.flow = 4601;  // the ball home
  o.levels = 0;   // the run is its visit
  o.errorFile = (dir / "errors.txt").string();
  o.visits = {{0, "btnTolvane", "chapter", 1}};
  e2e::ChildPlay play = e2e::PlayInChild(o, dir.string());
  E2E_ASSERT_PLAYED_TO_THE_END(play);
  const auto& r = play.result;
  ASSERT_EQ(r.ballLines.size(), 1u) << e2e::Describe(r);
  EXPECT_EQ(r.ballLines[0].level, 25);
  ASSERT_EQ(r.visitLines.size(), 4u) << "one level per piece of the first chapter\n" << e2e::Describe(r);
  for (size_t k = 0; k < r.visitLines.size(); ++k) {
    EXPECT_EQ(r.visitLines[k].first, "chapter");
    // Each piece reports as the collection's level of its number.
    EXPECT_EQ(r.visitLines[k].second.level, 720001 + static_cast<int>(k)) << r.visitLines[k].second.Text();
    EXPECT_EQ(r.visitLines[k].second.result, "won") << r.visitLines[k].second.Text();
  }
  // The first chapter is collected with its date; the second stays open with every piece covered.
  const auto record = nlohmann::json::parse(ReadRecord(dir / "data", "SpuzzleLevelManager"), nullptr, false);
  ASSERT_TRUE(record.is_object());
  const auto collected = record.value("getSpuzzleRecord", nlohmann::json::array());
  ASSERT_EQ(collected.size(), 1u) << record.dump();
  EXPECT_TRUE(std::regex_match(collected[0].get<std::string>(),
                               std::regex(R"(1\+SpuzzleAct_1\+spuzzle_icon_1\+2\+SpuzzleChapter_1\+spuzzle_01\+\d{13})")))
      << collected[0];
  const auto open = record.value("curUnlockSpuzzleRecord", nlohmann::json::array());
  ASSERT_EQ(open.size(), 1u) << record.dump();
  EXPECT_EQ(open[0].get<std::string>().rfind("2+SpuzzleAct_1+", 0), 0u) << open[0];
  EXPECT_TRUE(r.errors.empty()) << e2e::Describe(r);
  e2e::ExpectSavesSound(dir / "data", r);
}

}  // namespace
