// The reports of a headless start and one level, as the desktop wrote them to
// its report log (one line per report, in order): the host starts the game,
// the title and hub lead into level 1 and the level is played to its end.
// TOLVANE_UPDATE_EXPECTED=1 rewrites the expectation from the run.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/HostProcess.h"

namespace {

using e2e::Quote;
using e2e::Slurp;

namespace fs = std::filesystem;
using ordered = nlohmann::ordered_json;

// Durations depend on the frame timing of the run; their presence does not.
std::string Masked(const std::string& line) {
  auto j = ordered::parse(line, nullptr, false);
  if (!j.is_object() || !j["args"].is_array()) return line;
  auto& args = j["args"];
  if (j["call"] == "onEventDuration" && !args.empty()) args.back() = "#";
  for (auto& a : args)
    if (a.is_object() && a.contains("_duration")) a["_duration"] = "#";
  return j.dump();
}

std::vector<std::string> Lines(const std::string& text, bool mask) {
  std::vector<std::string> out;
  std::stringstream ss(text);
  for (std::string l; std::getline(ss, l);)
    if (!l.empty()) out.push_back(mask ? Masked(l) : l);
  return out;
}

// Runs the host headless with the input script; the report log's lines.
std::vector<std::string> RunAndReadReports(const std::string& name, const std::string& input, int frames,
                                           bool mask) {
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  const fs::path dir = fs::path(base ? base : "/tmp/tolvane-sdk-startup") / name;
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  // The sequence is a test build's (a tester's answers): a release build adds
  // its own warnings about logging.
  const std::string cmd = "TOLVANE_JAVA_ANSWERS=" + Quote(std::string(TOLVANE_SOURCE_DIR) + "/tests/support/test-mode-answers.json") +
                          " " + Quote(TOLVANE_EXE) + " --headless --seed 1 --frames " + std::to_string(frames) +
                          " --data-dir " + Quote((dir / "data").string()) + " --input " + Quote(input) + " >" +
                          Quote((dir / "out.txt").string()) + " 2>&1 </dev/null";
  const int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Slurp(dir / "out.txt");
  const fs::path log = dir / "data" / "desktop-reports.jsonl";
  EXPECT_TRUE(fs::exists(log)) << "no report log at " << log;
  return Lines(Slurp(log), mask);
}

// The new-style events of the level reports: (key, record).
std::vector<std::pair<std::string, ordered>> LevelEvents(const std::vector<std::string>& lines) {
  std::vector<std::pair<std::string, ordered>> out;
  for (const auto& l : lines) {
    auto j = ordered::parse(l, nullptr, false);
    if (!j.is_object() || j["call"] != "onNewEvent" || j["args"].size() < 2) continue;
    const std::string key = j["args"][0].get<std::string>();
    if (key.rfind("game_", 0) == 0 || key == "level_gaming") out.emplace_back(key, j["args"][1]);
  }
  return out;
}

TEST(ReportSequence, AStartAndOneLevelSendTheExpectedReports) {
  const std::string input = std::string(TOLVANE_SOURCE_DIR) + "/tests/sdk/startup/input/level-one-slow.txt";
  const auto have = RunAndReadReports("report-sequence", input, 2900, true);
  const fs::path expectedFile = fs::path(TOLVANE_SOURCE_DIR) / "tests/sdk/startup/expected/reports-startup.jsonl";
  if (const char* u = std::getenv("TOLVANE_UPDATE_EXPECTED"); u && std::string(u) == "1") {
    std::ofstream out(expectedFile, std::ios::binary | std::ios::trunc);
    for (const auto& l : have) out << l << "\n";
    GTEST_SKIP() << "expectation rewritten: " << expectedFile;
  }
  const auto want = Lines(Slurp(expectedFile), false);
  ASSERT_FALSE(want.empty()) << "no expectation at " << expectedFile;
  for (size_t i = 0; i < std::max(want.size(), have.size()); ++i) {
    const std::string w = i < want.size() ? want[i] : "<none>";
    const std::string h = i < have.size() ? have[i] : "<none>";
    ASSERT_EQ(h, w) << "report " << i + 1 << " differs";
  }
}

// A level played through the hub: its start and its end each reach the log
// once, in order, with what only the report manager's level report adds (the
// mode name and the level time, the level number as a number, the clock's
// last step before the end).
TEST(ReportSequence, ALevelPlayedThroughTheHubReportsItsStartAndEndOnceThroughTheReportManager) {
  const std::string input = std::string(TOLVANE_SOURCE_DIR) + "/tests/e2e/input/level-one-played.txt";
  const auto events = LevelEvents(RunAndReadReports("level-reports", input, 760, false));
  std::vector<std::string> keys;
  for (const auto& e : events) keys.push_back(e.first);
  ASSERT_EQ(keys, (std::vector<std::string>{"game_start", "level_gaming", "game_complete"}));
  const auto& start = events[0].second;
  EXPECT_EQ(start["mode_level"], 1);
  EXPECT_EQ(start["mode_name"], "LevelModel");  // a level of the normal line that starts no activity window
  const auto& step = events[1].second;
  const auto& done = events[2].second;
  EXPECT_TRUE(done["mode_level"].is_number());
  EXPECT_EQ(done["mode_name"], "LevelModel");
  ASSERT_TRUE(done.contains("_duration"));
  EXPECT_EQ(done["_duration"], step["_duration"]);  // one level step: the whole level time
}

}  // namespace
