// Tasks on the running game: the player wins levels by taps, which completes
// the first stage of the level chain; the task is claimed through its owner
// (no screen lists tasks yet) and pays coins and a hint, each shown in the
// reward pop-up, the hint first; the claim and the counters are saved.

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
#include "game/meta/rewards/TaskBase.h"
#include "game/meta/rewards/TaskControl.h"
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

// What the running game did around the claim (read in the game's process).
struct Probe {
  int claimedAtLevel = 0;
  int coinsBefore = 0, coinsAfter = 0;
  int pointsAfter = 0;
  std::vector<std::string> popUps;  // "type:count" in the order they showed
  int shownFrames = 0;
  void Look() {
    if (!TaskControl::HasInstance() || !Tolvane::LevelControl::HasInstance()) return;
    auto* tasks = TaskControl::I();
    auto* hub = Tolvane::LevelControl::I();
    if (claimedAtLevel == 0) {
      Tolvane::TaskBase* task = tasks->ActiveTask(kLevelStage);
      if (!task || !task->CheckTaskCom() || tasks->IsClaimed(kLevelStage)) return;
      claimedAtLevel = hub->CurLevelIndex();
      coinsBefore = hub->CurCoinNum();
      task->GetReward({});
      coinsAfter = hub->CurCoinNum();
      pointsAfter = tasks->ArchPointV();
      return;
    }
    auto* m = Tolvane::UtilityHelper::UIModule();
    auto pop = m ? m->GetUI<GetTaskRewardUI>() : nullptr;
    if (!pop || !pop->IsLoadOver()) return;
    if (++shownFrames < 20) return;  // the player reads it first
    shownFrames = 0;
    popUps.push_back(std::to_string(pop->itemType) + ":" + std::to_string(pop->count));
    pop->CloseSelf();  // the player's tap on "GetButton"
  }
  void Write(const fs::path& file) const {
    std::ofstream out(file);
    out << claimedAtLevel << " " << coinsBefore << " " << coinsAfter << " " << pointsAfter << " " << popUps.size();
    for (const auto& p : popUps) out << " " << p;
    out << "\n";
  }
  static Probe Read(const fs::path& file) {
    Probe p;
    std::ifstream in(file);
    size_t n = 0;
    in >> p.claimedAtLevel >> p.coinsBefore >> p.coinsAfter >> p.pointsAfter >> n;
    for (size_t i = 0; i < n; ++i) {
      std::string s;
      in >> s;
      p.popUps.push_back(s);
    }
    return p;
  }
};

TEST(TaskRoad, WinningLevelsCompletesTheLevelTaskAndClaimingItPaysWithOnePopUpPerReward) {
  const fs::path dir = e2e::FreshDir("task-road");
  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.levels = 5;
  o.errorFile = (dir / "errors.txt").string();
  auto probe = std::make_shared<Probe>();
  const fs::path probeFile = dir / "probe.txt";
  o.onFrame = [probe, probeFile](int frame) {
    const size_t seen = probe->popUps.size();
    const bool claimed = probe->claimedAtLevel != 0;
    probe->Look();
    if (frame % 10 == 0 || seen != probe->popUps.size() || claimed != (probe->claimedAtLevel != 0))
      probe->Write(probeFile);
  };
  e2e::ChildPlay play = e2e::PlayInChild(o, dir.string());
  E2E_ASSERT_PLAYED_TO_THE_END(play);

  const Probe seen = Probe::Read(probeFile);
  EXPECT_EQ(seen.claimedAtLevel, 4) << "the stage completes once level 3 is won";
  EXPECT_EQ(seen.coinsAfter, seen.coinsBefore + 50);
  EXPECT_EQ(seen.pointsAfter, 10);
  EXPECT_EQ(seen.popUps, (std::vector<std::string>{"3:1", "0:50"})) << "the hint, pushed last, shows first";
  e2e::ExpectSavesSound(dir / "data", play.result);

  const std::string saved = ReadRecord(dir / "data", "TaskManager");
  EXPECT_NE(saved.find("\"curGetTaskIds\":[101001]"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"archPointV\":10"), std::string::npos) << saved;
}

}  // namespace
