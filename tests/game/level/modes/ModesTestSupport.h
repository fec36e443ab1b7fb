#pragma once
// The level tests with the modes: their managers in the pool, a settable
// wall clock, and the mode controls initialised on every (re)start.

#include "framework/LocalClock.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/level/modes/EndLessTLevelControl.h"
#include "game/level/modes/EndgameLevelContrl.h"
#include "game/level/modes/EndlessLevelControl.h"
#include "game/level/modes/EndlessLevelFactory.h"
#include "game/level/modes/LevelModes.h"
#include "game/level/modes/LipstickLevelControl.h"
#include "game/level/modes/ModeSupport.h"
#include "game/level/modes/ModeTime.h"
#include "game/level/modes/StickLevelControl.h"
#include "tests/game/level/LevelTestSupport.h"

namespace modes_test {

using namespace Tolvane;
using GameFramework::LocalDateTime;

class ModeSwitches : public level_test::FakeSwitches {
 public:
  int endlessType() override { return endless; }
  bool isOpenEndlessModel() override { return endless != 0; }
  int endless = 1;
};

class ModesTest : public level_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    clock = LocalDateTime::FromCivil(2026, 3, 10, 12, 0, 0);
    GameFramework::LocalClock::SetSource([this] { return clock; });
    auto sw = std::make_unique<ModeSwitches>();
    modeSwitches = sw.get();
    switches = sw.get();
    LevelProcessSwitches().Install(std::move(sw));
    InstallLevelModes();
    StartModes();
  }
  void TearDown() override {
    GameFramework::LocalClock::SetSource({});
    LevelTest::TearDown();
  }
  // Managers re-read from disk and the controls initialised, as at a start of the process.
  void StartModes() {
    ResetModes();
    LevelTest::Restart();
    StickLevelControl::I()->OnInit();
    LipstickLevelControl::I()->OnInit();
    EndgameLevelContrl::I()->OnInit();
    if (modeSwitches->endless == 2) EndlessLevelControl::I()->OnInit();
    if (modeSwitches->endless == 1) EndLessTLevelControl::I()->OnInit();
  }
  void ResetModes() {
    StickLevelControl::ResetInstance();
    LipstickLevelControl::ResetInstance();
    EndgameLevelContrl::ResetInstance();
    EndlessLevelControl::ResetInstance();
    EndLessTLevelControl::ResetInstance();
    EndlessLevelFactory::Instance().isReRanking = false;
  }
  // The pool saves every manager, then the process starts again.
  void SaveAndRestart() {
    GameFramework::DataManagerPool::Instance().SaveData();
    StartModes();
  }
  void Advance(int64_t seconds) { clock = clock.AddMilliseconds(seconds * 1000); }
  // Plays the hub's current board with the solver to its end.
  bool SolveBoard(CoreLevelBoard& b) {
    for (int guard = 0; guard < 300 && !b.Recoder().levelCom(); ++guard) {
      int from = -1, to = -1;
      if (!SolverStep(b, from, to) || !b.Pour(from, to)) return false;
    }
    return b.Recoder().levelCom();
  }
  // A board for the mode just entered, loaded through the hub.
  CoreLevelBoard& LoadBoard() {
    board_ = std::make_unique<CoreLevelBoard>();
    hub().board = board_.get();
    EXPECT_TRUE(board_->LoadLevel());
    return *board_;
  }

  LocalDateTime clock;
  ModeSwitches* modeSwitches = nullptr;
};

}  // namespace modes_test
