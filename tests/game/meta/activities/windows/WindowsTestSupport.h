#pragma once
// The level windows over the shipped tables and real level saves: a set clock
// (UTC and local), the engine timer stepped by hand, the home queue read back
// and a process restart that keeps the saves.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "framework/LocalClock.h"
#include "framework/MsgDispatcher.h"
#include "framework/TimeModule.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/foundation/util/SingleClass.h"
#include "game/meta/activities/windows/ActivityLevelFactory.h"
#include "game/meta/activities/windows/WindowRecords.h"
#include "game/meta/activities/windows/WindowSupport.h"
#include "game/level/LevelControlHubServices.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/LevelHubServices.h"
#include "game/screens/home/HomeLevelServices.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/startup/process/ProcessControl.h"
#include "tests/game/level/LevelTestSupport.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"
#include "framework/services/TestResets.h"

namespace windows_test {

using namespace Tolvane;
using GameFramework::LocalDateTime;

class WindowsTest : public level_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    GameFramework::LocalClock::SetSource([this] { return LocalDateTime{nowMs}; });
    Windows::SetUtcSource([this] { return nowMs - 8 * 3600 * 1000LL; });
    NormalTimeHelper::moduleSource = [this] { return &time; };
    UtilityHelper::SetUIModule(&uiModule);
    HomeLevelServices().Install(std::make_unique<HubHomeLevelServices>());
    LevelHubServices().Install(std::make_unique<LevelControlHubServices>());
    HomeMenuUICtrl::Instance().homeIsOpen = [] { return false; };
    HomeServices().Install(std::make_unique<NoHome>());
    RegisterWindowDataManagers();
    KeyAndBox(false);
  }
  void TearDown() override {
    SingleClassExit::AllSingleClassToNull();
    NormalTimeHelper::moduleSource = nullptr;
    Windows::SetUtcSource(nullptr);
    GameFramework::TestResets::Run("UtilityHelper");
    GameFramework::LocalClock::SetSource(nullptr);
    LevelTest::TearDown();
    engine::Time::Reset();
  }

  // Picks the treasure variant and starts the process over with it.
  void KeyAndBox(bool on) {
    ProcessControl::I()->curProcessData.isOpenNTreasure = on;
    RestartGame();
  }
  // The process ends (saved), is away a while and starts again.
  void RestartGame(int awaySeconds = 0) {
    if (ActivityLevelFactory::HasInstance()) GameFramework::DataManagerPool::Instance().SaveData();
    SingleClassExit::AllSingleClassToNull();
    nowMs += awaySeconds * 1000LL;
    Restart();
    if (afterRestart) afterRestart();
    ActivityLevelFactory::Instance();
  }
  // Controls of other rooms a test starts again with the process.
  std::function<void()> afterRestart;
  ActivityLevelFactory& F() { return ActivityLevelFactory::Instance(); }
  TreasureLevelCtrl& Box() { return *F().treasureLevelCtrl; }
  GiftLevelCtrl& Gift() { return *F().giftLevelCtrl; }
  NTreasureLevelCtrl& Keys() { return *F().nTreasureLevelCtrl; }

  void Seconds(int n) {
    for (int i = 0; i < n * 4; ++i) {
      engine::Time::Advance(0.25);
      time.Update(0.25f, 0.25f);
    }
  }
  void Pause(bool paused) { GameFramework::MsgDispatcher::SendMessage("GamePause", {paused}); }
  bool Queued(HomePopUI t) const { return Windows::Queued(t); }
  void ClearQueue() { HomeMenuUICtrl::Instance().popUITypes.clear(); }
  // The player stands on a level of the normal line, reached for the first time.
  void Reach(int level) {
    hub().SetCurLevelModelType(LevelModelType::NormalModel);
    hub().SetCurLevelIndex(level);
    hub().SetCurMaxLevelIndex(std::max(hub().CurMaxLevelIndex(), level));
  }

  std::int64_t nowMs = LocalDateTime::FromCivil(2026, 12, 31, 10, 0, 0).ms;
  GameFramework::TimeModule time;
  GameFramework::UIModule uiModule;
};

}  // namespace windows_test
