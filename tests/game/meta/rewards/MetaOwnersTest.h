#pragma once
// A level-control fixture with the task, rank and title records registered,
// the feature switches on, the clock injected, and the reward pop-ups that
// would open written down in order.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/LocalClock.h"
#include "framework/files/FileManager.h"
#include "framework/MsgDispatcher.h"
#include "game/level/LevelControlHubServices.h"
#include "game/meta/ranks/RankControl.h"
#include "game/meta/ranks/RankManager.h"
#include "game/meta/ranks/RankedSkins.h"
#include "game/meta/ranks/TitleControl.h"
#include "game/meta/ranks/TitleManager.h"
#include "game/meta/rewards/TaskControl.h"
#include "game/meta/rewards/TaskManager.h"
#include "game/meta/rewards/TaskRewards.h"
#include "game/startup/process/ProcessControl.h"
#include "tests/game/level/LevelTestSupport.h"

namespace meta_test {

using namespace Tolvane;

struct Pop {
  int type, count, index;
  bool fly;
};

// The task answers with the pop-ups written down instead of opened.
struct RecordedRewards final : TaskRewards {
  std::vector<Pop> opened;
  void OpenTaskRewardUI(int t, int c, int i, bool fly) override { opened.push_back({t, c, i, fly}); }
};

// Whether every coin skin is owned, as the skin holder would say.
struct OwnedSkins final : NoSkins {
  bool allCoinSkins = false;
  bool IsUnlockAllCoinSkin() override { return allCoinSkins; }
};

class MetaOwnersTest : public level_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    GameFramework::LocalClock::SetSource([this] { return GameFramework::LocalDateTime{nowMs}; });
    auto& d = ProcessControl::I()->curProcessData;
    d.isOpenArchieve = true;
    d.isShowRank = true;
    d.isOpenPlayerInfo = true;
    d.isOpenArchRank = false;
    LevelHubServices().Install(std::make_unique<LevelControlHubServices>());
    auto r = std::make_unique<RecordedRewards>();
    rewards = r.get();
    RewardServices().Install(std::move(r));
    auto s = std::make_unique<OwnedSkins>();
    skins = s.get();
    SkinServices().Install(std::make_unique<RankedSkins>(std::move(s)));
    GameFramework::MsgDispatcher::AddEventListener("RrfreshTaskRedPointShow", [this](const GameFramework::ArgList& a) {
      badges.push_back(!a.empty() && std::any_cast<bool>(a[0]));
    });
    StartOwners();
  }
  void TearDown() override {
    GameFramework::LocalClock::SetSource(nullptr);
    LevelTest::TearDown();
  }
  // The owners' records read from disk with every other record, and their controls initialised in the game's order.
  void StartOwners() {
    RegisterRankDataManager();
    RegisterTitleDataManager();
    RegisterTaskDataManager();
    Restart();
    InitControls();
  }
  void InitControls() {
    RankControl::I()->OnInit();
    TaskControl::I()->OnInit();
    TitleControl::I()->OnInit();
  }
  // The process ends (every record saved, unless killed) and starts again.
  void RestartOwners(bool save = true) {
    if (save) GameFramework::DataManagerPool::Instance().SaveData();
    RankControl::ResetInstance();
    TaskControl::ResetInstance();
    TitleControl::ResetInstance();
    Restart();
    InitControls();
  }
  void Forget(const std::string& key) { GameFramework::Tools::FileManager::Instance().DelFile(SaveFile(key)); }
  bool Saved(const std::string& key) {
    GameFramework::Tools::FileManager::Instance().Flush();
    return std::filesystem::exists(SaveFile(key));
  }

  TaskControl& tasks() { return *TaskControl::I(); }
  RankControl& ranks() { return *RankControl::I(); }
  TitleControl& titles() { return *TitleControl::I(); }

  std::int64_t nowMs = GameFramework::LocalDateTime::FromCivil(2026, 12, 31, 10, 0, 0).ms;
  RecordedRewards* rewards = nullptr;
  OwnedSkins* skins = nullptr;
  std::vector<bool> badges;
};

}  // namespace meta_test
