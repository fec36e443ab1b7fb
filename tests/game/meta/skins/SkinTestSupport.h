#pragma once
// The skin owner over the shipped tables: the level hub for coins, the
// skin records read from a scratch save folder, a clock of the test's own.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "framework/LocalClock.h"
#include "framework/TimeModule.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/meta/skins/HeadSkinUIControl.h"
#include "game/meta/skins/NewSkinData.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "game/meta/skins/NewSkinUIData.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"
#include "tests/game/level/LevelTestSupport.h"
#include "framework/services/TestResets.h"

namespace skins_test {

using namespace Tolvane;
using SkinType = NewSkinConst::SkinType;

// Whether the get-skin task is complete, as the task owner would say.
struct SkinTaskRewards final : NoRewards {
  bool skinTaskDone = false;
  bool CheckHaveComTask(int type) override { return type == 108 && skinTaskDone; }
};

// The dragon-year festival as the skin kinds see it: whether it runs, its
// try-out skin, running try-out and seconds left per kind (0 tube, 1
// background), the skin to give back; the kinds' calls are recorded.
struct FestivalTryouts final : NoActivities {
  bool open = false, inAct = false;
  int tryoutId[2] = {0, 0};
  bool trying[2] = {false, false};
  int seconds[2] = {0, 0};
  int after[2] = {0, 0};
  std::vector<int> overs;
  std::vector<std::pair<int, int>> picks;
  int checks = 0;
  // The festival wears `id` of `kind` on trial, as a started try-out does.
  void Trying(int kind, int id, int left = 600) {
    open = inAct = true;
    tryoutId[kind] = id;
    trying[kind] = true;
    seconds[kind] = left;
  }
  bool DragonIsOpen() override { return open; }
  bool DragonIsInAct() override { return inAct; }
  int DragonTryoutSkinId(int kind) override { return kind == 0 || kind == 1 ? tryoutId[kind] : 0; }
  bool DragonSkinIsTryout(int kind) override { return (kind == 0 || kind == 1) && trying[kind]; }
  bool DragonSkinIsTryoutId(int id) override {
    return (trying[0] && tryoutId[0] == id) || (trying[1] && tryoutId[1] == id);
  }
  int DragonTryoutSeconds(int kind) override { return kind == 0 || kind == 1 ? seconds[kind] : 0; }
  int DragonAfterTryoutSkinId(int kind) override { return kind == 0 || kind == 1 ? after[kind] : 0; }
  void DragonTryoutOver(int kind) override {
    overs.push_back(kind);
    if (kind == 0 || kind == 1) trying[kind] = false;
  }
  void DragonRecordAfterTrySkinID(int kind, int id) override {
    picks.emplace_back(kind, id);
    if ((kind == 0 || kind == 1) && trying[kind] && id != tryoutId[kind]) after[kind] = id;
  }
  void DragonCheckTryoutSkinOver() override { ++checks; }
};

class SkinTest : public level_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    GameFramework::LocalClock::SetSource([this] { return GameFramework::LocalDateTime{nowMs}; });
    NewSkinUIControl::utcNowSource = [this] { return nowMs; };
    NormalTimeHelper::moduleSource = [this] { return &time; };
    UtilityHelper::SetUIModule(&uiModule);
    // The first flow of the shipped table: variant 1 of the skin columns.
    ProcessControl::I()->curDyProcessConfig = ConfigMgr::Instance().dicProcessDy.FindMutable(1001);
    auto rewards = std::make_unique<SkinTaskRewards>();
    taskRewards = rewards.get();
    RewardServices().Install(std::move(rewards));
    auto festival = std::make_unique<FestivalTryouts>();
    dragon = festival.get();
    ActivityServices().Install(std::move(festival));
    SkinServices().Install(std::make_unique<NoSkins>());
    RegisterSkinDataManagers();
    RegisterSkinUIDataManagers();
    Restart();
  }
  void TearDown() override {
    if (NewSkinUIControl::HasInstance()) NewSkinUIControl::I()->OnDispose();
    if (HeadSkinUIControl::HasInstance()) HeadSkinUIControl::I()->OnDispose();
    NewSkinUIControl::utcNowSource = nullptr;
    NormalTimeHelper::moduleSource = nullptr;
    GameFramework::TestResets::Run("UtilityHelper");
    GameFramework::LocalClock::SetSource(nullptr);
    LevelTest::TearDown();
    engine::Time::Reset();
  }
  // The skin controls start as the game starts them, after the managers are read.
  NewSkinUIControl& Skins() {
    if (!NewSkinUIControl::I()->cupSkinControl) NewSkinUIControl::I()->OnInit();
    return *NewSkinUIControl::I();
  }
  CupSkinControl& Cup() { return *Skins().cupSkinControl; }
  // The process saves, ends, is away a while and starts again.
  void RestartGame(int awaySeconds = 0) {
    GameFramework::DataManagerPool::Instance().SaveData();
    if (NewSkinUIControl::HasInstance()) NewSkinUIControl::I()->OnDispose();
    if (HeadSkinUIControl::HasInstance()) HeadSkinUIControl::I()->OnDispose();
    nowMs += awaySeconds * 1000LL;
    Restart();
  }
  void Seconds(int n) {
    for (int i = 0; i < n * 4; ++i) {
      engine::Time::Advance(0.25);
      time.Update(0.25f, 0.25f);
    }
  }
  void Pause(bool paused) { GameFramework::MsgDispatcher::SendMessage("GamePause", {paused}); }
  NewSkinConfig& Row(int id) { return *ConfigMgr::Instance().dicNewSkin.FindMutable(id); }

  std::int64_t nowMs = GameFramework::LocalDateTime::FromCivil(2026, 12, 31, 10, 0, 0).ms;
  GameFramework::TimeModule time;
  GameFramework::UIModule uiModule;
  SkinTaskRewards* taskRewards = nullptr;
  FestivalTryouts* dragon = nullptr;
};

}  // namespace skins_test
