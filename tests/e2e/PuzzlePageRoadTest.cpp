// The picture-puzzle collection on the running game: a ball-home player with
// two chapters half uncovered (a 3 x 3 and a 7 x 7) opens the puzzle tab; the
// chapter screen lays the shaped pieces of the first chapter, and the next
// arrow pages to the second. Both are compared with their reference pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "HostProcess.h"
#include "game/level/LevelData.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/SavedRecords.h"
#include "tests/support/ScreenCompare.h"

namespace {

namespace fs = std::filesystem;
using e2e::Quote;

// An unlocked chapter line: even pieces won, each bound to main-line level 10 + its number.
std::string ChapterLine(int number, const std::string& name, const std::string& picture, int pieces, int report) {
  std::string line = std::to_string(number) + "+SpuzzleAct_1+spuzzle_icon_1+2+" + name + "+" + picture + "+";
  for (int k = 0; k < pieces; ++k) {
    if (k) line += "#";
    line += std::to_string(10 + k) + ":" + std::to_string(report + k) + ":0:" + (k % 2 == 0 ? "1" : "0");
  }
  return line;
}

class PuzzlePage : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = e2e::FreshDir("puzzle-page/" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    Tolvane::LevelData level = Tolvane::LevelData::Fresh(100);
    level.curleveIndex = level.curMaxLevelIndex = 30;
    level.isFirstEnterGame = false;
    level.spuzzleIsAlreadyUnlock = true;
    e2e::WriteRecord(dir / "data", "LevelManager", level.ToJson());
    e2e::WriteRecord(dir / "data", "SpuzzleLevelManager",
                     R"({"haveComGuide":true,"getSpuzzleRecord":[],"curUnlockSpuzzleRecord":[")" +
                         ChapterLine(2, "SpuzzleChapter_2", "spuzzle_02", 9, 1) + R"(",")" +
                         ChapterLine(6, "SpuzzleChapter_6", "spuzzle_06", 49, 10) +
                         R"("],"cirParamRecords":[],"curReportMaxLevelInex":59})");
  }
  // The host on the ball home: the title's start, then the puzzle tab, then `more` taps.
  std::string Run(int frames, const std::string& taps, const fs::path& shot) {
    const fs::path input = dir / "input.txt";
    std::ofstream(input) << "120 tap 360 400\n240 tap 648 90\n" << taps;
    return e2e::RunHeadless(dir, frames, "", "--flow 4601 --input " + Quote(input.string()) + " --screenshot " + Quote(shot.string()));
  }
  fs::path dir;
};

TEST_F(PuzzlePage, TheFirstChapterShowsItsNinePiecesHalfUncovered) {
  const fs::path shot = dir / "shot.png";
  const std::string log = Run(420, "", shot);
  EXPECT_NE(log.find("MainMenu/LevelPuzzleUI"), std::string::npos) << "the puzzle tab opens the chapter screen";
  EXPECT_EQ(log.find("未找到GameObject对象"), std::string::npos) << "every outlet is in the layout";
  EXPECT_TRUE(testsupport::MatchesPicture(shot.string(), testsupport::ReferencePath("puzzle-page-3x3")));
}

TEST_F(PuzzlePage, TheNextArrowPagesToTheSevenBySevenChapter) {
  const fs::path shot = dir / "shot.png";
  Run(560, "360 tap 683 625\n", shot);
  EXPECT_TRUE(testsupport::MatchesPicture(shot.string(), testsupport::ReferencePath("puzzle-page-7x7")));
}

TEST_F(PuzzlePage, StartPlaysTheSelectedPieceLevelOnTheBallBoard) {
  const fs::path shot = dir / "shot.png";
  const std::string log = Run(600, "360 tap 360 260\n", shot);
  // Piece 1, the first covered one, is bound to main-line level 11 and reported as 720000 + 2.
  EXPECT_NE(log.find("MainFun_StickModelUI"), std::string::npos) << log;
  EXPECT_NE(log.find("720002"), std::string::npos) << log;
}

}  // namespace
