// The reports of a headless start: the host starts the game and the title and
// hub lead into level 1. Every report the desktop wrote to its report log is
// compared, in order, with the checked-in expectation, durations masked.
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

namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Durations depend on the frame timing of the run; their presence does not.
std::string Masked(const std::string& line) {
  auto j = nlohmann::ordered_json::parse(line, nullptr, false);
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

TEST(ReportSequence, AStartIntoTheFirstLevelSendsTheExpectedReports) {
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  const fs::path dir = fs::path(base ? base : "/tmp/tolvane-sdk-startup") / "report-sequence";
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  const std::string input = std::string(TOLVANE_SOURCE_DIR) + "/tests/e2e/input/home-start-level.txt";
  const std::string cmd = Quote(TOLVANE_EXE) + " --headless --seed 1 --frames 400 --data-dir " +
                          Quote((dir / "data").string()) + " --input " + Quote(input) + " >" +
                          Quote((dir / "out.txt").string()) + " 2>&1 </dev/null";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Slurp(dir / "out.txt");

  const fs::path log = dir / "data" / "desktop-reports.jsonl";
  ASSERT_TRUE(fs::exists(log)) << "no report log at " << log;
  const auto have = Lines(Slurp(log), true);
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
    ASSERT_EQ(h, w) << "report " << i + 1 << " differs (run: " << log << ")";
  }
}

}  // namespace
