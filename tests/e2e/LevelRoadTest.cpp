// The running game enters level 1 from the home hub on the real level hub:
// the normal line's row 1 is chosen by level control, the in-level screen
// opens through the UI module, the board loads its tubes from the hub's pool
// and the booster row is laid out; no seam is served by a stand-in.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HostProcess.h"
#include "tests/e2e/PlayDirs.h"

namespace {

namespace fs = std::filesystem;
using e2e::ExpectInOrder;
using e2e::Slurp;

class LevelRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = e2e::FreshDir("level-road/" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  }
  std::string Run(int frames, const std::string& input) {
    return e2e::RunHeadless(dir, frames, input, "--screenshot " + e2e::Quote((dir / "level.png").string()));
  }
  fs::path dir;
};

TEST_F(LevelRoad, TheHubsLevelButtonPlaysLevelOneOnTheRealHub) {
  const std::string log = Run(420, "home-start-level.txt");
  ExpectInOrder(log, {"UIModule.Open: Tolvane.UI.MainMenu.HomeMenuUI", "NormalLevelControl.EnterModel",
                      "当前关卡模式:NormalModel", "GetModelLevelConfig:1",
                      "UIModule.Open: Tolvane.UI.MainMenu.MainFunUI", "关卡加载完成", "StartLoadMainFunItems:",
                      "levelLoadCom"});
  EXPECT_EQ(log.find("未找到UI类型"), std::string::npos) << log;
  EXPECT_EQ(log.find("is not installed"), std::string::npos) << log;
  EXPECT_EQ(log.find("没有关卡配置"), std::string::npos) << log;
  EXPECT_TRUE(fs::exists(dir / "level.png"));
}

// Played to its end by taps, level 1 is passed by the hub (its coins paid, the
// next level current) and the settle screen is asked for by class name; the
// next start of the process plays level 2 from the home.
TEST_F(LevelRoad, LevelOnePlayedToItsEndMakesLevelTwoCurrentAcrossARestart) {
  const std::string log = Run(760, "level-one-played.txt");
  ExpectInOrder(log, {"GetModelLevelConfig:1", "levelLoadCom", "LevelComplete:1:new:+10",
                      "UIModule.Open: Tolvane.UI.MainMenu.GameSettleUI"});
  const std::string again = Run(420, "home-start-level.txt");
  ExpectInOrder(again, {"NormalLevelControl.EnterModel", "GetModelLevelConfig:2", "levelLoadCom"});
}

}  // namespace
