// The triple pour speed on the running game: at its level the offer opens,
// the player watches its video, the pours run three times faster and the
// play screen counts the run down; the next start of the game runs the rest
// of the count-down on.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "HostProcess.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/board/control/CupCtrl.h"
#include "game/level/LevelControl.h"
#include "game/meta/rewards/ThreeRatioUIControl.h"
#include "game/screens/level/MainFunUI.h"
#include "game/screens/level/MainFunUICtrl.h"
#include "tests/e2e/ChildProbe.h"
#include "tests/e2e/PlayDirs.h"

namespace {

namespace fs = std::filesystem;
using Tolvane::CupCtrl;
using Tolvane::MainFunUICtrl;
using Tolvane::ThreeRatioUIControl;

// What the running game showed while the player played (read in the game's process).
struct Probe {
  int runFrames = 0;        // frames with a timed run on and no quick pass
  int fastFrames = 0;       // of them, frames the board poured at three times its base speed
  int lowestCount = 1 << 30;
  std::string shownCount;   // the play screen's count-down text while it showed
  void Look() {
    if (!ThreeRatioUIControl::HasInstance()) return;
    auto* three = ThreeRatioUIControl::I();
    if (!three->isStart || three->CurTimeCount() <= 0) return;
    // Quick pass sets its own pour speed while it runs.
    if (Tolvane::LevelControl::HasInstance() && Tolvane::LevelControl::I()->startQuickPass) return;
    ++runFrames;
    lowestCount = std::min(lowestCount, three->CurTimeCount());
    if (CupCtrl::HasInstance()) {
      auto& board = CupCtrl::Instance();
      if (std::fabs(board.cupCurOperateSpRatio() - 3 * board.CupInitOperateSpRatio()) < 1e-4f) ++fastFrames;
    }
    if (!MainFunUICtrl::HasInstance()) return;
    auto ui = MainFunUICtrl::Instance().mainFunUI();
    auto* count = ui ? ui->Get("objThreeTimeCount") : nullptr;
    auto* text = ui ? ui->Get<engine::Text>("texThreeRatTimeCount") : nullptr;
    if (count && count->activeInHierarchy() && text) shownCount = text->text();
  }
  void Write(const fs::path& file) const {
    std::ofstream(file) << runFrames << "\n" << fastFrames << "\n" << lowestCount << "\n" << shownCount << "\n";
  }
  static Probe Read(const fs::path& file) {
    Probe p;
    std::ifstream in(file);
    in >> p.runFrames >> p.fastFrames >> p.lowestCount >> p.shownCount;
    return p;
  }
};

TEST(ThreeRatioRoad, TheOfferAtItsLevelPoursThreeTimesFasterAndCountsDownAcrossARestart) {
  const fs::path dir = e2e::FreshDir("three-ratio");
  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.levels = 7;  // the offer comes on entering level 6
  o.errorFile = (dir / "errors.txt").string();
  const e2e::ChildProbe<Probe> probe(dir / "probe.txt");
  o.onFrame = probe.OnFrame();
  e2e::ChildPlay play = e2e::PlayInChild(o, dir.string());
  E2E_ASSERT_PLAYED_TO_THE_END(play);

  const Probe seen = probe.Read();
  EXPECT_GT(seen.runFrames, 60) << "a timed run was on while levels 6 and 7 were played";
  EXPECT_EQ(seen.fastFrames, seen.runFrames) << "the board pours three times faster through the run";
  EXPECT_LT(seen.lowestCount, 180) << "the count-down went down";
  ASSERT_EQ(seen.shownCount.size(), 5u) << "the play screen shows MM:SS: '" << seen.shownCount << "'";
  EXPECT_EQ(seen.shownCount[2], ':');
  EXPECT_EQ(seen.shownCount.substr(0, 2), "02");
  e2e::ExpectSavesSound(dir / "data", play.result);

  // The next start resumes the run where the last one left it and shows it on level 8.
  const std::string log = e2e::RunHeadless(dir, 420, "home-start-level.txt",
                                           "--screenshot " + e2e::Quote((dir / "level8.png").string()));
  EXPECT_NE(log.find("游戏继续：开启倒计时："), std::string::npos) << log;
  EXPECT_NE(log.find("GetModelLevelConfig:8"), std::string::npos) << log;
  EXPECT_TRUE(fs::exists(dir / "level8.png"));
}

}  // namespace
