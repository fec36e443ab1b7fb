// The Java calls of a headless start of the game and one level played
// through the hub, each with its class, method, JNI signature and arguments,
// compared line by line with the checked-in expectation: a renamed call, a
// changed signature or a call made in another order fails here. Durations
// are masked. TOLVANE_UPDATE_EXPECTED=1 rewrites the expectation.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/HostProcess.h"

namespace {

using e2e::Quote;
using e2e::Slurp;

namespace fs = std::filesystem;

// Play times depend on the frame timing of the run; their presence does not.
std::string Masked(std::string line) {
  line = std::regex_replace(line, std::regex(R"re("_duration":-?\d+)re"), "\"_duration\":#");
  return std::regex_replace(line, std::regex(R"re(^(\S+\.onEventDuration \S+ .*)\[-?\d+\]$)re"), "$1[#]");
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream ss(text);
  for (std::string l; std::getline(ss, l);)
    if (!l.empty()) out.push_back(Masked(l));
  return out;
}

TEST(RecordedStartup, TheJavaCallsOfAStartAndOneLevelMatchTheExpectation) {
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  const fs::path dir = fs::path(base ? base : "/tmp/tolvane-sdk-startup") / "recorded-startup";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path record = dir / "java-calls.txt";
  // A test build's start (a tester's answers), whose test-build toast is in the expectation.
  const std::string cmd = "TOLVANE_JAVA_RECORD=" + Quote(record.string()) + " TOLVANE_JAVA_ANSWERS=" +
                          Quote(std::string(TOLVANE_SOURCE_DIR) + "/tests/support/test-mode-answers.json") + " " +
                          Quote(TOLVANE_EXE) +
                          " --headless --seed 1 --frames 760 --data-dir " + Quote((dir / "data").string()) + " --input " +
                          Quote(std::string(TOLVANE_SOURCE_DIR) + "/tests/e2e/input/level-one-played.txt") + " >" +
                          Quote((dir / "out.txt").string()) + " 2>&1 </dev/null";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Slurp(dir / "out.txt");

  const fs::path expectedFile = fs::path(TOLVANE_SOURCE_DIR) / "tests/sdk/startup/expected/java-calls-startup.txt";
  const auto have = Lines(Slurp(record));
  if (const char* u = std::getenv("TOLVANE_UPDATE_EXPECTED"); u && std::string(u) == "1") {
    std::ofstream out(expectedFile, std::ios::binary | std::ios::trunc);
    for (const auto& l : have) out << l << "\n";
    GTEST_SKIP() << "expectation rewritten: " << expectedFile;
  }
  const auto want = Lines(Slurp(expectedFile));
  ASSERT_FALSE(want.empty()) << "no expectation at " << expectedFile;
  for (size_t i = 0; i < std::max(want.size(), have.size()); ++i) {
    const std::string w = i < want.size() ? want[i] : "<none>";
    const std::string h = i < have.size() ? have[i] : "<none>";
    ASSERT_EQ(h, w) << "call " << i + 1 << " differs (run: " << record << ")";
  }
}

}  // namespace
