// The Java calls of a headless start of the game, each with its class,
// method, JNI signature and arguments, compared line by line with the
// checked-in expectation: a renamed call, a changed signature or a call
// made in another order fails here. TOLVANE_UPDATE_EXPECTED=1 rewrites the
// expectation from the run.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream ss(text);
  for (std::string l; std::getline(ss, l);)
    if (!l.empty()) out.push_back(l);
  return out;
}

TEST(RecordedStartup, TheJavaCallsOfAStartMatchTheExpectation) {
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  const fs::path dir = fs::path(base ? base : "/tmp/tolvane-sdk-startup") / "recorded-startup";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path record = dir / "java-calls.txt";
  const std::string cmd = "TOLVANE_JAVA_RECORD=" + Quote(record.string()) + " " + Quote(TOLVANE_EXE) +
                          " --headless --frames 400 --data-dir " + Quote((dir / "data").string()) + " >" +
                          Quote((dir / "out.txt").string()) + " 2>&1 </dev/null";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Slurp(dir / "out.txt");

  const fs::path expectedFile = fs::path(TOLVANE_SOURCE_DIR) / "tests/sdk/startup/expected/java-calls-startup.txt";
  const std::string got = Slurp(record);
  if (const char* u = std::getenv("TOLVANE_UPDATE_EXPECTED"); u && std::string(u) == "1") {
    std::ofstream(expectedFile, std::ios::binary | std::ios::trunc) << got;
    GTEST_SKIP() << "expectation rewritten: " << expectedFile;
  }
  const auto want = Lines(Slurp(expectedFile));
  const auto have = Lines(got);
  ASSERT_FALSE(want.empty()) << "no expectation at " << expectedFile;
  for (size_t i = 0; i < std::max(want.size(), have.size()); ++i) {
    const std::string w = i < want.size() ? want[i] : "<none>";
    const std::string h = i < have.size() ? have[i] : "<none>";
    ASSERT_EQ(h, w) << "call " << i + 1 << " differs (run: " << record << ")";
  }
}

}  // namespace
