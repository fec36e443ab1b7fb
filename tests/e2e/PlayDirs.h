#pragma once
// Shared checks of the playthrough tests: scratch folders, the gaps of the
// game that stop a playthrough (shown as a skip naming the missing step), and
// what a sound data folder looks like after a run.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/e2e/driver/PlaySummary.h"

namespace e2e {

inline std::filesystem::path FreshDir(const std::string& name) {
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  auto dir = std::filesystem::path(base ? base : "/tmp/tolvane-e2e") / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "data");
  return dir;
}

// A step the game does not take fails the test: the run stopped on one, or
// the player had to go around one. A skip here would hide the fault.
#define E2E_FAIL_ON_GAP(result)                                                                 \
  do {                                                                                          \
    const std::string& stop_ = (result).stop;                                                   \
    ASSERT_TRUE(stop_.find("the level does not end") == std::string::npos &&                    \
                stop_.find("no settle screen leads on") == std::string::npos)                   \
        << "missing step: a won level is not left (no settle screen leads on to the next level): " \
        << e2e::Describe(result);                                                               \
    for (const auto& gap_ : (result).gaps) ADD_FAILURE() << "missing step: " << gap_;           \
  } while (0)

// A child play that ran to its end: the process exited cleanly, wrote its
// summary, met no gap and stopped because its levels were done.
#define E2E_ASSERT_PLAYED_TO_THE_END(play)                                                     \
  ASSERT_TRUE(WIFEXITED((play).status) && WEXITSTATUS((play).status) == 0) << "status " << (play).status; \
  ASSERT_TRUE((play).summarised);                                                               \
  E2E_FAIL_ON_GAP((play).result);                                                               \
  ASSERT_EQ((play).result.stop, "done") << e2e::Describe((play).result)

// No save was found damaged (the game keeps a damaged save beside it as
// <name>.damaged) and no save failed to be read or written.
inline void ExpectSavesSound(const std::filesystem::path& data, const PlayResult& r) {
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(data, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    EXPECT_EQ(it->path().string().find(".damaged"), std::string::npos) << "damaged save kept: " << it->path();
  for (const auto& e : r.errors)
    for (const char* bad : {"本地文件发生异常", "解密", "无法解析", "保存数据["})
      EXPECT_EQ(e.find(bad), std::string::npos) << "save trouble: " << e;
}

}  // namespace e2e
