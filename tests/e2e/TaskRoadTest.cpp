// Tasks on the running game: the player wins levels by taps, which completes
// the first stage of the level chain (the skin chain's first stage is complete
// from the start) and lights the hub's achievement badge; the player taps the
// badge's tab, each waiting task's button and each reward pop-up's button:
// coins and a hint per task, the hint first, then the points fly to the panel;
// the claims and the counters are saved.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HostProcess.h"
#include "game/foundation/data/EncryptedFileHelper.h"
#include "game/level/LevelControl.h"
#include "game/meta/rewards/GetTaskRewardUI.h"
#include "engine/ui/Text.h"
#include "game/meta/rewards/TaskControl.h"
#include "tests/e2e/ChildProbe.h"
#include "tests/e2e/PlayDirs.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"

namespace {

namespace fs = std::filesystem;
using Tolvane::TaskControl;
using Tolvane::UI::MainMenu::GetTaskRewardUI;

// A saved record as the game reads it.
std::string ReadRecord(const fs::path& data, const std::string& key) {
  std::ifstream in(data / "LocalFile/Tolvane" / (key + ".txt"), std::ios::binary);
  const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  using Helper = GameFramework::EncryptedFileHelper;
  return Helper::DecryptText(Helper::Bytes(raw.begin(), raw.end()));
}

constexpr int kLevelStage = 101001;  // pass three levels: 50 coins and a hint

// What the running game showed around the claim (read in the game's process;
// it only looks, the driver taps).
struct Probe {
  bool badgeSeen = false;  // the hub's achievement badge, before the claim
  int claimedAtLevel = 0;
  int coinsBefore = 0, coinsAfter = 0;
  int pointsShown = -1;                // the panel's points once the flight landed
  std::vector<std::string> popUps;     // "type:count" in the order they showed
  std::shared_ptr<GetTaskRewardUI> last;
  void Look() {
    if (!TaskControl::HasInstance() || !Tolvane::LevelControl::HasInstance()) return;
    auto* tasks = TaskControl::I();
    auto* hub = Tolvane::LevelControl::I();
    auto* m = Tolvane::UtilityHelper::UIModule();
    if (!m) return;
    if (!tasks->IsClaimed(kLevelStage)) {
      if (auto home = m->GetUI("HomeMenuUI"))
        if (auto* dot = home->Get("AchiTaskRedReportDotObj"); dot && dot->activeInHierarchy()) badgeSeen = true;
      coinsBefore = hub->CurCoinNum();
      return;
    }
    if (claimedAtLevel == 0) claimedAtLevel = hub->CurLevelIndex();
    auto pop = m->GetUI<GetTaskRewardUI>();
    if (pop && pop != last && pop->IsLoadOver()) {
      last = pop;
      popUps.push_back(std::to_string(pop->itemType) + ":" + std::to_string(pop->count));
      coinsAfter = hub->CurCoinNum();
    }
    if (auto screen = m->GetUI("AchievementUI"))
      if (auto* fly = screen->Get("AchiPointsObj"); fly && !fly->activeInHierarchy() && !pop)
        if (auto* t = screen->Get<engine::Text>("CurAchiPointText"); t && !t->text().empty())
          pointsShown = std::stoi(t->text());
  }
  void Write(const fs::path& file) const {
    std::ofstream out(file);
    out << badgeSeen << " " << claimedAtLevel << " " << coinsBefore << " " << coinsAfter << " " << pointsShown << " "
        << popUps.size();
    for (const auto& p : popUps) out << " " << p;
    out << "\n";
  }
  static Probe Read(const fs::path& file) {
    Probe p;
    std::ifstream in(file);
    size_t n = 0;
    in >> p.badgeSeen >> p.claimedAtLevel >> p.coinsBefore >> p.coinsAfter >> p.pointsShown >> n;
    for (size_t i = 0; i < n; ++i) {
      std::string s;
      in >> s;
      p.popUps.push_back(s);
    }
    return p;
  }
};

TEST(TaskRoad, TheHubBadgeLeadsToTheWaitingTasksWhoseClaimsByTapsPayWithOnePopUpPerReward) {
  const fs::path dir = e2e::FreshDir("task-road");
  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.levels = 5;
  o.errorFile = (dir / "errors.txt").string();
  o.visits = {{3, "btnRank", "tasks"}};
  const e2e::ChildProbe<Probe> probe(dir / "probe.txt");
  o.onFrame = probe.OnFrame();
  e2e::ChildPlay play = e2e::PlayInChild(o, dir.string());
  E2E_ASSERT_PLAYED_TO_THE_END(play);

  const Probe seen = probe.Read();
  EXPECT_TRUE(seen.badgeSeen) << "the hub's badge shows the waiting task";
  EXPECT_EQ(seen.claimedAtLevel, 4) << "the stage completes once level 3 is won";
  EXPECT_EQ(seen.popUps, (std::vector<std::string>{"3:1", "0:50", "3:1", "0:50"}))
      << "per task the hint, pushed last, shows first";
  EXPECT_EQ(seen.coinsAfter, seen.coinsBefore + 100);
  EXPECT_EQ(seen.pointsShown, 20) << "the points landed on the panel";
  e2e::ExpectSavesSound(dir / "data", play.result);

  const std::string saved = ReadRecord(dir / "data", "TaskManager");
  EXPECT_NE(saved.find("\"curGetTaskIds\":[101001,108001]"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"archPointV\":20"), std::string::npos) << saved;
}

}  // namespace
