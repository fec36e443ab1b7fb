// The game's process dies (kill -9) at a random frame of a playthrough, 20
// times on one data folder: each start continues at the level after the last
// one won, and no save is ever found damaged.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <new>
#include <random>
#include <string>
#include <thread>

#include <map>

#include <nlohmann/json.hpp>

#include "HostProcess.h"
#include "framework/files/FileManager.h"
#include "game/foundation/data/EncryptedFileHelper.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/driver/PlaySummary.h"

namespace {

namespace fs = std::filesystem;
using e2e::PlayOptions;
using e2e::PlayProgress;

// The progress record in memory the child shares with this process.
struct SharedProgress {
  SharedProgress() {
    void* p = ::mmap(nullptr, sizeof(PlayProgress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (p != MAP_FAILED) progress = new (p) PlayProgress();
  }
  ~SharedProgress() {
    if (progress) {
      progress->~PlayProgress();
      ::munmap(progress, sizeof(PlayProgress));
    }
  }
  void Clear() { new (progress) PlayProgress(); }
  PlayProgress* progress = nullptr;
};

#ifdef TOLVANE_SANITIZED
constexpr int kKills = 6;
#else
constexpr int kKills = 20;
#endif

#ifdef TOLVANE_SANITIZED
constexpr int kExitKills = 2;
// A sanitized game plays about ten times slower, and the suite runs in parallel.
constexpr int kBallSeconds = 540;
#else
constexpr int kExitKills = 4;
constexpr int kBallSeconds = 300;
#endif

// The stored files of a data folder by path below it (lock and half-written temporaries aside).
std::map<std::string, std::string> SaveFiles(const fs::path& data) {
  std::map<std::string, std::string> out;
  for (const auto& f : fs::recursive_directory_iterator(data)) {
    const std::string name = f.path().filename().string();
    if (!f.is_regular_file() || name == "tolvane.lock" || name.find(".temp") != std::string::npos ||
        name.find(".tmp") != std::string::npos)
      continue;
    out[fs::relative(f.path(), data).string()] = e2e::Slurp(f.path());
  }
  return out;
}

// A file as the game writes it whole: a save that deciphers to JSON (or to
// nothing), a JSON file, the first-run day.
bool WholeFile(const fs::path& data, const std::string& rel, const std::string& bytes) {
  using Helper = GameFramework::EncryptedFileHelper;
  std::string text = bytes;
  if (rel.rfind("LocalFile/Tolvane/", 0) == 0) {
    try {
      text = Helper::DecryptText(Helper::Bytes(bytes.begin(), bytes.end()));
    } catch (const std::exception&) {
      return false;
    }
    if (text.empty()) return true;
  }
  // The report log is appended to: a cut last line is closed by the next report.
  if (fs::path(rel).extension() == ".jsonl") return true;
  (void)data;
  return !nlohmann::json::parse(text, nullptr, false).is_discarded();
}

TEST(KillRestart, EveryStartAfterAKillContinuesAfterTheLastLevelWon) {
  const fs::path dir = e2e::FreshDir("kill-restart");
  SharedProgress shared;
  ASSERT_NE(shared.progress, nullptr);
  PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.levels = 1000;
  o.reportFile = (dir / "report.txt").string();
  o.errorFile = (dir / "errors.txt").string();
  o.progress = shared.progress;
  o.idleOnGap = true;
  bool gap = false;

  std::mt19937 random(20261230);
  int lastWon = 0;        // the last level won over all runs
  int maybeWon = -1;      // a level whose win was being saved when the process died
  int boards = 0;         // starts that showed a board before they died
  for (int kill = 0; kill < kKills; ++kill) {
    shared.Clear();
    pid_t pid = e2e::StartChild([&] {
      e2e::Playthrough(o).Run();
      return 0;
    });
    ASSERT_GT(pid, 0);
    // Die at a random frame: in the start-up, on the home, in a pour or after it.
    const int target = std::uniform_int_distribution<int>(1, 1700)(random);
    // Generous: a sanitizer build on a loaded machine plays a few dozen frames a second.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (shared.progress->frame < target && std::chrono::steady_clock::now() < until) {
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG) == pid) FAIL() << "the game ended on its own, status " << status;
      std::this_thread::yield();
    }
    ASSERT_GE(shared.progress->frame, target) << "the game is too slow: frame " << shared.progress->frame;
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    // The level this start found on its board, when it got that far.
    if (const int level = shared.progress->firstLevel; level != 0) {
      if (maybeWon > 0)
        EXPECT_TRUE(level == lastWon + 1 || level == maybeWon + 1) << "start " << kill << " at level " << level;
      else
        EXPECT_EQ(level, lastWon + 1) << "start " << kill << " after a kill";
      if (level == maybeWon + 1) lastWon = maybeWon;
      ++boards;
    }
    lastWon = std::max(lastWon, shared.progress->lastWon.load());
    gap = gap || shared.progress->idlingOnGap;
    // Killed inside a frame on a board: that frame may have been saving the win of its level.
    maybeWon = shared.progress->inFrame ? shared.progress->levelAtFrameStart.load() : -1;
    if (maybeWon <= lastWon) maybeWon = -1;
    e2e::PlayResult none;
    e2e::ExpectSavesSound(dir / "data", none);
  }

  EXPECT_GT(boards, kKills / 3) << "too few kills came after a board showed";

  // Killed inside the exit saves: each file is the one before them or a whole new one.
  for (int kill = 0; kill < kExitKills && !gap; ++kill) {
    shared.Clear();
    PlayOptions exit = o;
    exit.levels = 1;
    exit.holdAtExit = true;
    pid_t pid = e2e::StartChild([&] {
      e2e::Playthrough(exit).Run();
      return 0;
    });
    ASSERT_GT(pid, 0);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!shared.progress->atExit && std::chrono::steady_clock::now() < until) {
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG) == pid) FAIL() << "the game ended before its exit, status " << status;
      std::this_thread::yield();
    }
    ASSERT_TRUE(shared.progress->atExit) << "the run did not reach its end";
    const auto before = SaveFiles(dir / "data");
    shared.progress->mayExit = 1;
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    lastWon = std::max(lastWon, shared.progress->lastWon.load());
    for (const auto& [rel, bytes] : SaveFiles(dir / "data")) {
      auto old = before.find(rel);
      if (old != before.end() && old->second == bytes) continue;
      EXPECT_TRUE(WholeFile(dir / "data", rel, bytes)) << rel << " is neither the old file nor a whole new one";
    }
    e2e::PlayResult none;
    e2e::ExpectSavesSound(dir / "data", none);
  }

  // A last start, played to the end of one level, reads every save.
  o.progress = nullptr;
  o.idleOnGap = false;
  o.levels = 1;
  auto last = e2e::PlayInChild(o, dir.string());
  ASSERT_TRUE(last.summarised) << "status " << last.status;
  EXPECT_TRUE(last.result.firstLevel == lastWon + 1 || last.result.firstLevel == maybeWon + 1)
      << e2e::Describe(last.result);
  e2e::ExpectSavesSound(dir / "data", last.result);
  const std::string errors = e2e::Slurp(dir / "errors.txt");
  for (const char* bad : {"本地文件发生异常", "解密", "无法解析"})
    EXPECT_EQ(errors.find(bad), std::string::npos) << errors;
  E2E_FAIL_ON_GAP(last.result);
  EXPECT_FALSE(gap) << "no level was ever left, so no restart could continue past one: missing step: a won level "
                       "is not left (no settle screen leads on to the next level)";
}

// The player wins the ball line's first level on the way and the process dies
// a second later, without its exit saves: the ball line's record on disk
// already holds the next ball level.
TEST(KillRestart, ABallLevelWonIsOnDiskBeforeTheProcessDies) {
  const fs::path dir = e2e::FreshDir("kill-ball");
  SharedProgress shared;
  ASSERT_NE(shared.progress, nullptr);
  PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.levels = 60;
  o.errorFile = (dir / "errors.txt").string();
  o.progress = shared.progress;
  pid_t pid = e2e::StartChild([&] {
    e2e::Playthrough(o).Run();
    return 0;
  });
  ASSERT_GT(pid, 0);
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kBallSeconds);
  int killAt = 0;
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) FAIL() << "the game ended before a ball level was won";
    if (!killAt && shared.progress->lastBallWon > 0) killAt = shared.progress->frame + 60;
    if (killAt && shared.progress->frame >= killAt) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  const int won = shared.progress->lastBallWon;
  ASSERT_GT(won, 0) << "no ball level was won in time (level " << shared.progress->level << ")";
  using Helper = GameFramework::EncryptedFileHelper;
  // Read as the next start reads it: a save the writer had not put in place yet is finished first.
  const auto held = GameFramework::Tools::FileManager::Instance().ReadFileBytes(
      (dir / "data" / "LocalFile" / "Tolvane" / "StickLevelManager.txt").string());
  const std::string bytes = held ? std::string(held->begin(), held->end()) : std::string();
  ASSERT_FALSE(bytes.empty()) << "the ball line's record was never written";
  const auto saved =
      nlohmann::json::parse(Helper::DecryptText(Helper::Bytes(bytes.begin(), bytes.end())), nullptr, false);
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved.value("curSelectLevelIndex", 0), won + 1) << saved.dump();
}

}  // namespace
