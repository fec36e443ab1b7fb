// The desktop's report log survives a cut last line and damaged lines, and
// stays bounded however long the game runs.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/ReportLog.h"

namespace {

namespace fs = std::filesystem;
using platform::ReportLog;

// Hands out an empty folder each time: what an earlier run or case left under the same name is
// deleted first. The root comes from the environment, or lies under /tmp when that is unset.
fs::path Scratch(const std::string& name) {
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  fs::path d = fs::path(base ? base : "/tmp/tolvane-platform") / "report-log" / name;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// Reads in binary so that damaged bytes compare unchanged; a missing file gives an empty string.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(ReportLog, EachReportStartsOnItsOwnLineWhateverTheFileHeld) {
  // The random bytes are built with an explicit length because they hold a zero byte, at which a
  // plain C string would end. "[1,2,3]" is valid JSON but not an object, so Read must drop it like
  // damage.
  struct Case {
    const char* name;
    std::string before;
    std::vector<std::string> readBefore;  // the reports of the old content still read
  } cases[] = {
      {"missing", "", {}},
      {"cut last line", "{\"call\":\"a\"}\n{\"call\":\"b\",\"ar", {"{\"call\":\"a\"}"}},
      {"random bytes", std::string("\x01\xff\x00garbage\x7f", 12), {}},
      {"a line that is not a report", "[1,2,3]\n{\"call\":\"a\"}\n", {"{\"call\":\"a\"}"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = Scratch("own-line") / "reports.jsonl";
    // The empty case creates no file at all, so Append has to make it.
    if (!c.before.empty()) std::ofstream(file, std::ios::binary) << c.before;
    // After the cut line {"call":"b","ar the report must not be joined on, or both would be lost:
    // a line end has to come first.
    ASSERT_TRUE(ReportLog::Append(file.string(), "{\"call\":\"next\"}"));
    // A second report follows directly, to show that the first one closed its own line.
    ASSERT_TRUE(ReportLog::Append(file.string(), "{\"call\":\"after\"}"));
    auto want = c.readBefore;
    want.push_back("{\"call\":\"next\"}");
    want.push_back("{\"call\":\"after\"}");
    EXPECT_EQ(ReportLog::Read(file.string()), want);
    // Damage is skipped in reading, not repaired: the old bytes stay as the start of the file.
    EXPECT_EQ(Slurp(file).substr(0, c.before.size()), c.before) << "what was there stays";
  }
}

TEST(ReportLog, ReportsFollowTheFileAtThePathWhateverHappenedToItBetweenThem) {
  const std::string first = "{\"call\":\"first\"}", second = "{\"call\":\"second\"}";
  struct Case {
    const char* name;
    // Runs between the two appends and acts on the file as another program would.
    std::function<void(const fs::path& file, const fs::path& aside)> between;
    // What Read must give afterwards at the log's own path and at the path the file was moved to.
    std::vector<std::string> atPath, aside;
  } cases[] = {
      {"nothing", [](const fs::path&, const fs::path&) {}, {first, second}, {}},
      {"moved away", [](const fs::path& f, const fs::path& a) { fs::rename(f, a); }, {second}, {first}},
      {"removed", [](const fs::path& f, const fs::path&) { fs::remove(f); }, {second}, {}},
      {"replaced",
       [](const fs::path& f, const fs::path& a) {
         // On Linux an open handle would follow the renamed file; the second report has to land in
         // the new file at the path instead.
         fs::rename(f, a);
         std::ofstream(f, std::ios::binary) << "{\"call\":\"other\"}";  // no line end
       },
       {"{\"call\":\"other\"}", second}, {first}},
      {"a cut line appended by another writer",
       [](const fs::path& f, const fs::path&) { std::ofstream(f, std::ios::app) << "{\"call\":\"cu"; },
       {first, second}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = Scratch("follow");
    const fs::path file = dir / "reports.jsonl", aside = dir / "aside.jsonl";
    ASSERT_TRUE(ReportLog::Append(file.string(), first));
    c.between(file, aside);
    ASSERT_TRUE(ReportLog::Append(file.string(), second));
    EXPECT_EQ(ReportLog::Read(file.string()), c.atPath);
    // In the cases that move nothing this file doesn't exist, and reading it gives an empty list.
    EXPECT_EQ(ReportLog::Read(aside.string()), c.aside);
    EXPECT_EQ(Slurp(file).back(), '\n') << "every line complete on disk";
  }
  // A folder gone: the report fails and the next one, once it is back, lands.
  const fs::path dir = Scratch("gone"), file = dir / "reports.jsonl";
  ASSERT_TRUE(ReportLog::Append(file.string(), first));
  fs::remove_all(dir);
  // Append doesn't make the folder again; it reports the failure to its caller.
  EXPECT_FALSE(ReportLog::Append(file.string(), second));
  fs::create_directories(dir);
  ASSERT_TRUE(ReportLog::Append(file.string(), second));
  // One report and not two: the failed one was not held back and written later.
  EXPECT_EQ(ReportLog::Read(file.string()), std::vector<std::string>{second});
}

TEST(ReportLog, PastItsBoundTheLogStartsAgainKeepingOneOlderGeneration) {
  const fs::path file = Scratch("bound") / "reports.jsonl";
  const std::string report = "{\"call\":\"onNewEvent\",\"args\":[\"" + std::string(1000, 'x') + "\"]}";
  // Each report takes its own bytes and one line end, so this many fit into one file within the
  // bound.
  const int perFile = static_cast<int>(ReportLog::kMaxBytes / (report.size() + 1));
  // More than three files' worth, so the log has to start again several times and an older
  // generation has to be replaced.
  for (int i = 0; i < perFile * 3 + 5; ++i) ASSERT_TRUE(ReportLog::Append(file.string(), report));
  EXPECT_LE(fs::file_size(file), ReportLog::kMaxBytes);
  EXPECT_LE(fs::file_size(ReportLog::OlderGeneration(file.string())), ReportLog::kMaxBytes);
  EXPECT_FALSE(fs::exists(file.string() + ".2"));
  // With true, Read takes in the older generation as well as the current file.
  const auto both = ReportLog::Read(file.string(), true);
  // At least one full file of reports survives, however often the log has started again.
  EXPECT_GE(static_cast<int>(both.size()), perFile);
  for (const auto& l : both) EXPECT_EQ(l, report);

  // A huge damaged log moves aside at the next report.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(ReportLog::kMaxBytes * 2, '\x01');
  ASSERT_TRUE(ReportLog::Append(file.string(), report));
  EXPECT_EQ(ReportLog::Read(file.string()), std::vector<std::string>{report});
}

}  // namespace
