#pragma once
// The dated modes over the level tests' set-up: their records in the pool,
// the shipped settings and level tables, a settable wall clock and the
// switches of the modes on.

#include "framework/LocalClock.h"
#include "game/foundation/services/LevelHubServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/level/LevelControlHubServices.h"
#include "game/meta/activities/dated/DatedInstall.h"
#include "game/startup/process/ProcessControl.h"
#include "tests/game/level/LevelTestSupport.h"

namespace dated_test {

using namespace Tolvane;
using GameFramework::LocalDateTime;

class DatedTest : public level_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    clock = LocalDateTime::FromCivil(2026, 3, 10, 12, 0, 0);
    GameFramework::LocalClock::SetSource([this] { return clock; });
    auto& p = ProcessControl::I()->curProcessData;
    p.isOpenNEveryChall = p.isOpenTrophyChall = p.isOpenNewYearActivity = p.isOpenValentineActivity = true;
    DatedInstall::RegisterDataManagers();
    // Rewards are paid through the level hub.
    LevelHubServices().Install(std::make_unique<LevelControlHubServices>());
    RewardServices().Install(std::make_unique<NoRewards>());
    Restart();
  }
  void TearDown() override {
    GameFramework::LocalClock::SetSource({});
    LevelTest::TearDown();
  }
  // The pool saves every manager; the process starts again.
  void SaveAndRestart() {
    GameFramework::DataManagerPool::Instance().SaveData();
    Restart();
  }
  void NextDay(int days = 1) { clock = clock.AddDays(days); }
  void At(int y, int m, int d, int h = 12, int min = 0) { clock = LocalDateTime::FromCivil(y, m, d, h, min); }
  LocalDateTime clock;
};

}  // namespace dated_test
