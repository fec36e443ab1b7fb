// One level's reports as the game sends them: game start, the start
// procedure's mode, the level mode, the level start, 65 seconds of play and
// the settle screen's complete. Every call that
// reaches the Java layer is compared, in order, with the checked-in
// expectation, durations masked. TOLVANE_UPDATE_EXPECTED=1 rewrites it.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "../ServicesFixture.h"

namespace {

using namespace ZanthSDK;

std::string Masked(std::string line) {
  line = std::regex_replace(line, std::regex(R"re("_duration":\d+)re"), "\"_duration\":#");
  return std::regex_replace(line, std::regex(R"re(^(onEventDuration .*)\[\d+\]$)re"), "$1[#]");
}

class LevelSequence : public sdktest::ServicesFixture {};

TEST_F(LevelSequence, AStartAndOneLevelSendTheExpectedReports) {
  RM().StartMineGame();
  RM().StartGameModel(GameFramework::MineGameModel::None);
  RM().StartGameModel(GameFramework::MineGameModel::LevelModel);
  auto& start = RM().GetNewReportJsonData<JP::game_start>(true);
  start.mode_level = 1;
  RM().NewReportGameStart(&start, 1);
  Play(65.0f);
  auto& done = RM().GetNewReportJsonData<JP::game_complete>(true);
  done.mode_level = 1;
  RM().NewReportGameComplete(&done, 1);

  std::vector<std::string> have;
  for (const auto& c : bridge->Calls()) {
    std::string line = c.methodName;
    for (const auto& a : c.args) line += " [" + a.ToText() + "]";
    have.push_back(Masked(line));
  }
  const std::string file = std::string(TOLVANE_SOURCE_DIR) + "/tests/sdk/services/report/expected/one-level.txt";
  if (const char* u = std::getenv("TOLVANE_UPDATE_EXPECTED"); u && std::string(u) == "1") {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const auto& l : have) out << l << "\n";
    GTEST_SKIP() << "expectation rewritten: " << file;
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> want;
  for (std::string l; std::getline(in, l);)
    if (!l.empty()) want.push_back(l);
  ASSERT_FALSE(want.empty()) << "no expectation at " << file;
  EXPECT_EQ(have, want);
}

}  // namespace
