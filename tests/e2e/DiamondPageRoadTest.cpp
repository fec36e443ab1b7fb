// The diamond picture puzzle on the running game: a player with the entry
// unlocked, diamonds and a 3 x 3 chapter partly uncovered taps the home's
// diamond button; the window draws the chapter in its shaped pieces, a reveal
// spends the price and uncovers the selected piece in the saved lines, and
// the game quits cleanly with the window still open.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "HostProcess.h"
#include "game/level/LevelData.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/SavedRecords.h"

namespace {

namespace fs = std::filesystem;
using e2e::Quote;

class DiamondPage : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = e2e::FreshDir("diamond-page/" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    Tolvane::LevelData level = Tolvane::LevelData::Fresh(100);
    level.curleveIndex = level.curMaxLevelIndex = 10;
    level.isFirstEnterGame = false;
    e2e::WriteRecord(dir / "data", "LevelManager", level.ToJson());
    // Pieces 1, 3, 5 and 7 still covered.
    e2e::WriteRecord(dir / "data", "DiamondSpuzzleManager",
                     R"({"entryAlreadyUnlock":true,"haveShowGuide":true,"curDiamondNum":50,)"
                     R"("curUnlockDiamondSpuzzle":["1+1+WorldSp_1+WorldSpD_1+world_icon_1+world_1+9+20+1/3/5/7",)"
                     R"("0+world_icon_2+world_2+9+15"]})");
  }
  std::string Run(int frames, const std::string& taps, const fs::path& shot) {
    const fs::path input = dir / "input.txt";
    std::ofstream(input) << "120 tap 360 400\n" << taps;
    return e2e::RunHeadless(dir, frames, "", "--input " + Quote(input.string()) + " --screenshot " + Quote(shot.string()));
  }
  fs::path dir;
};

TEST_F(DiamondPage, TheHomeButtonOpensTheChapterAndARevealUncoversTheSelectedPiece) {
  const fs::path shot = dir / "shot.png";
  // Positions from the lower left: the diamond button, then the reveal button.
  const std::string log = Run(540, "300 tap 640 1065\n400 tap 360 295\n", shot);
  EXPECT_NE(log.find("UIModule.Open: Tolvane.UI.MainMenu.DiamondPuzzleUI"), std::string::npos) << log;
  EXPECT_EQ(log.find("未找到GameObject对象"), std::string::npos) << "every outlet is in the layout";
  const std::string saved = e2e::ReadRecord(dir / "data", "DiamondSpuzzleManager");
  EXPECT_NE(saved.find("\"curDiamondNum\":30"), std::string::npos) << saved;
  EXPECT_NE(saved.find("+world_1+9+20+3/5/7\""), std::string::npos) << "piece 1, the first covered one, is uncovered: " << saved;
}

}  // namespace
