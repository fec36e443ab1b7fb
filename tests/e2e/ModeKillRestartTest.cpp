// A mode's run survives the game's process dying (kill -9) in the middle of
// it: the next start, entered the way a player enters it, shows the board
// the mode kept (an endless board after every pour, a lipstick level from
// its start, the endgame puzzles won), and the run plays on by taps.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/files/FileManager.h"
#include "HostProcess.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/level/CupCtrlBoard.h"
#include "game/level/LevelControl.h"
#include "game/level/LevelData.h"
#include "game/level/modes/EndgameLevelContrl.h"
#include "game/level/modes/LipstickLevelControl.h"
#include "game/screens/level/PlayBoard.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/SavedRecords.h"
#include "tests/e2e/driver/PlaySummary.h"

namespace {

namespace fs = std::filesystem;

// The board's tubes as the board record writes them, once the board is
// loaded and still (no pour, no tube arriving) in the given mode; empty otherwise.
std::vector<std::string> StillBoard(Tolvane::LevelModelType mode) {
  if (!Tolvane::LevelControl::HasInstance() || Tolvane::LevelControl::I()->CurLevelModelType() != mode) return {};
  if (!Tolvane::BoardLevelServices().IsInstalled() || !Tolvane::BoardLevelServices()->LevelLoadCom()) return {};
  auto& board = Tolvane::CupCtrlBoard::Instance();
  if (!board.CheckAllCupIsIdel() || !board.CheckWaterOperateIsOver() || Tolvane::PlayBoard::haveInComingCups())
    return {};
  return board.GetCurCupStrA();
}

// Some tube holds more than one colour ("3_0/5_0/..." strings, 0 for no layer).
bool Mixed(const std::vector<std::string>& board) {
  for (const auto& tube : board) {
    std::istringstream parts(tube);
    std::string first;
    for (std::string part; std::getline(parts, part, '/');) {
      const std::string colour = part.substr(0, part.find('_'));
      if (colour == "0") continue;
      if (first.empty()) first = colour;
      if (colour != first) return true;
    }
  }
  return false;
}

std::string Lines(const std::vector<std::string>& v) {
  std::string out;
  for (const auto& s : v) out += s + "\n";
  return out;
}

void WriteBoard(const fs::path& file, const std::vector<std::string>& board) {
  {
    std::ofstream out(file.string() + ".part");
    out << Lines(board) << "end\n";
  }
  fs::rename(file.string() + ".part", file);
}

// In the game's process: once the mode's board has been seen still `changes`
// times with a new look (its first look, then after each pour), its tubes go
// to file and the game stops stepping, as a process frozen by the system
// before it is killed. The first look goes to firstLook when one is named.
std::function<void(int)> FreezeAfter(Tolvane::LevelModelType mode, int changes, fs::path file,
                                     fs::path firstLook = {}) {
  struct Seen {
    std::vector<std::string> last;
    int looks = 0;
  };
  auto seen = std::make_shared<Seen>();
  return [mode, changes, file, firstLook, seen](int) {
    const auto now = StillBoard(mode);
    if (now.empty() || now == seen->last) return;
    seen->last = now;
    if (++seen->looks == 1 && !firstLook.empty()) WriteBoard(firstLook, now);
    if (seen->looks < changes) return;
    // The saves so far on the disk: the test reads the records from the files.
    GameFramework::Tools::FileManager::Instance().Flush();
    WriteBoard(file, now);
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
  };
}

// Starts the play in a child, waits for the frozen board's file and kills
// the child; the board, or empty when it never froze.
std::string PlayUntilFrozenThenKill(const e2e::PlayOptions& o, const fs::path& file) {
  pid_t pid = e2e::StartChild([o] {
    e2e::Playthrough(o).Run();
    return 0;
  });
  EXPECT_GT(pid, 0);
  // Generous: a sanitizer build on a loaded machine plays several times slower;
  // a game that ends or hangs is caught by its own exit or this bound.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(480);
  while (!fs::exists(file) && std::chrono::steady_clock::now() < until) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      ADD_FAILURE() << "the game ended before its board froze, status " << status;
      return {};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "status " << status;
  std::string text = e2e::Slurp(file);
  const auto end = text.rfind("end\n");
  return end == std::string::npos ? std::string() : text.substr(0, end);
}

TEST(ModeKillRestart, AnEndlessRunKilledMidPlayResumesOnTheBoardItLeft) {
  const fs::path dir = e2e::FreshDir("kill-endless");
  e2e::WritePlayer(dir / "data", fs::path(TOLVANE_SOURCE_DIR) / "tests/screens/players/endless.json");
  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.flow = 2001;
  o.endless = true;
  o.toDeadEnd = true;  // pours on whatever the board (an endless board has no whole solution)
  o.levels = 1;
  o.errorFile = (dir / "errors.txt").string();
  o.logFile = (dir / "log.txt").string();

  // Killed after three pours of the run.
  o.onFrame = FreezeAfter(Tolvane::LevelModelType::EndlessTimeLevel, 4, dir / "left.txt");
  const std::string left = PlayUntilFrozenThenKill(o, dir / "left.txt");
  ASSERT_FALSE(left.empty());

  // Started again: the run's entry on the home leads back to that board.
  o.onFrame = FreezeAfter(Tolvane::LevelModelType::EndlessTimeLevel, 1, dir / "found.txt");
  const std::string found = PlayUntilFrozenThenKill(o, dir / "found.txt");
  EXPECT_EQ(found, left) << "the restarted run shows the board the player left";

  // And plays on by taps into a dead end and its settle.
  o.onFrame = nullptr;
  e2e::ChildPlay play = e2e::PlayInChild(o, dir.string());
  E2E_ASSERT_PLAYED_TO_THE_END(play);
  EXPECT_EQ(play.result.lines.at(0).result, "settled");
  e2e::ExpectSavesSound(dir / "data", play.result);
  for (const auto& e : play.result.errors)
    EXPECT_EQ(e.find("未找到GameObject对象"), std::string::npos) << "an outlet the layout lacks is bound: " << e;
}

TEST(ModeKillRestart, ALipstickRunKilledMidLevelComesBackAtThatLevelsStart) {
  const fs::path dir = e2e::FreshDir("kill-lipstick");
  // A player at the lipstick run's unlock level, the run offered at its start.
  Tolvane::LevelData level = Tolvane::LevelData::Fresh(100);
  level.curleveIndex = level.curMaxLevelIndex = 32;
  level.isFirstEnterGame = false;
  level.isAlreadyUnlockPassLv = true;
  level.isFirstUnlockQucikPass = false;
  level.isComQucikPassGuide = true;
  e2e::WriteRecord(dir / "data", "LevelManager", level.ToJson());
  e2e::WriteRecord(dir / "data", "ThreeRatioUIManager", R"({"curTimeCount":0,"lastTimeSpan":0,"isUnlock":true,"curRatio":1})");
  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.lipstick = true;
  o.levels = 10;
  o.errorFile = (dir / "errors.txt").string();

  // The run's first level won, then killed two pours into its second.
  o.onFrame = [inner = FreezeAfter(Tolvane::LevelModelType::LipstickLevel, 3, dir / "left.txt",
                                   dir / "second.txt")](int frame) {
    // The second level's board, not the first one's sorted tubes still on the screen.
    if (Tolvane::LipstickLevelControl::I()->CurLevelIndex() >= 2 && Mixed(StillBoard(Tolvane::LevelModelType::LipstickLevel)))
      inner(frame);
  };
  const std::string left = PlayUntilFrozenThenKill(o, dir / "left.txt");
  ASSERT_FALSE(left.empty());
  std::string second = e2e::Slurp(dir / "second.txt");
  second = second.substr(0, second.rfind("end\n"));
  ASSERT_NE(second, left);
  const std::string saved = e2e::ReadRecord(dir / "data", "LipstickLevelManager");
  EXPECT_NE(saved.find("\"isAlreadyStart\":true"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"curLevelIndex\":2"), std::string::npos) << saved;

  // Started again, a normal level's lipstick button leads back into the run's second level, as it was left.
  o.onFrame = FreezeAfter(Tolvane::LevelModelType::LipstickLevel, 1, dir / "found.txt");
  const std::string found = PlayUntilFrozenThenKill(o, dir / "found.txt");
  // A lipstick board is kept when a tube completes, not after every pour:
  // the level starts again from its own start.
  EXPECT_EQ(found, second) << "the restarted run shows its second level as it began";

  // And the run is played on by taps to its end.
  o.onFrame = nullptr;
  o.levels = 4;
  e2e::ChildPlay play = e2e::PlayInChild(o, dir.string());
  E2E_ASSERT_PLAYED_TO_THE_END(play);
  // The start leads straight back into the run (the process died inside it).
  ASSERT_FALSE(play.result.lines.empty());
  EXPECT_EQ(play.result.lines[0].level, 710002) << e2e::Describe(play.result);
  EXPECT_EQ(play.result.lines[0].result, "won");
  e2e::ExpectSavesSound(dir / "data", play.result);
}

TEST(ModeKillRestart, AnEndgamePuzzleWonBeforeAKillStaysWonAndTheNextOnePlaysByTaps) {
  const fs::path dir = e2e::FreshDir("kill-endgame");
  // A player far enough along the line for several endgame puzzles, the list's guide seen.
  Tolvane::LevelData level = Tolvane::LevelData::Fresh(100);
  level.curleveIndex = level.curMaxLevelIndex = 300;
  level.isFirstEnterGame = false;
  level.isAlreadyUnlockPassLv = true;
  level.isFirstUnlockQucikPass = false;
  level.isComQucikPassGuide = true;
  e2e::WriteRecord(dir / "data", "LevelManager", level.ToJson());
  e2e::WriteRecord(dir / "data", "ThreeRatioUIManager", R"({"curTimeCount":0,"lastTimeSpan":0,"isUnlock":true,"curRatio":1})");
  e2e::WriteRecord(dir / "data", "EndgameLevelManager", R"({"isAreadyUnlock":true,"isComGuide":true})");
  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.endgame = true;
  o.levels = 10;
  o.errorFile = (dir / "errors.txt").string();

  // Killed a second after the first puzzle is won, before any exit save.
  const fs::path frozen = dir / "frozen.txt";
  o.onFrame = [frozen, wonAt = std::make_shared<int>(0)](int frame) {
    const auto& won = Tolvane::EndgameLevelContrl::I()->AlreadyComLevelIndexs();
    if (won.empty()) return;
    if (*wonAt == 0) *wonAt = frame;
    if (frame < *wonAt + 60) return;
    // The win's save on the disk first: the record is read from the file itself.
    GameFramework::Tools::FileManager::Instance().Flush();
    WriteBoard(frozen, {std::to_string(won.front())});
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
  };
  const std::string first = PlayUntilFrozenThenKill(o, frozen);
  ASSERT_FALSE(first.empty());
  const std::string firstWon = first.substr(0, first.find('\n'));
  auto saved = nlohmann::json::parse(e2e::ReadRecord(dir / "data", "EndgameLevelManager"), nullptr, false);
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved.value("alreadyComLevelIndexs", nlohmann::json::array()).dump(), "[" + firstWon + "]");

  // Started again: the list leads on to the next puzzle, played and won by taps.
  o.onFrame = nullptr;
  o.levels = 1;
  e2e::ChildPlay play = e2e::PlayInChild(o, dir.string());
  E2E_ASSERT_PLAYED_TO_THE_END(play);
  ASSERT_EQ(play.result.lines.size(), 1u);
  EXPECT_NE(play.result.lines[0].level, 510000 + std::stoi(firstWon)) << "not the puzzle won before the kill";
  EXPECT_EQ(play.result.lines[0].result, "won");
  saved = nlohmann::json::parse(e2e::ReadRecord(dir / "data", "EndgameLevelManager"), nullptr, false);
  EXPECT_EQ(saved.value("alreadyComLevelIndexs", nlohmann::json::array()).size(), 2u) << saved.dump();
  e2e::ExpectSavesSound(dir / "data", play.result);
}

}  // namespace
