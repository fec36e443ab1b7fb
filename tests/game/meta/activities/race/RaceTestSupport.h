#pragma once
// The race and the championship over the level windows' fixture: the
// participants' machines on a state-machine module stepped by hand, and the
// error log read back.

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "framework/FsmManager.h"
#include "game/meta/activities/race/RaceRecords.h"
#include "tests/game/meta/activities/windows/WindowsTestSupport.h"

namespace race_test {

using namespace Tolvane;

class RaceTest : public windows_test::WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    ComFsmManager<RaceFsm>::managerSource = [this] { return &fsm; };
    logId = engine::Debug::AddListener([this](const std::string& m, const std::string&, engine::LogType) {
      logs.push_back(m);
    });
    RegisterRaceDataManagers();
    auto& s = *ConfigMgr::Instance().settingConfig;
    s.CompeteStart = 20;
    s.CompeteCount = 9;
    s.NextCompete = 10;
    s.PlayerRaceProSp = {3, 5, 7};
    s.raceReward = {300, 200, 100};
    Championship(false);
  }
  void TearDown() override {
    engine::Debug::RemoveListener(logId);
    WindowsTest::TearDown();
    ComFsmManager<RaceFsm>::managerSource = nullptr;
  }
  void Championship(bool on) {
    ProcessControl::I()->curProcessData.isOpenChampionship = on;
    RestartGame();
  }
  RaceLevelCtrl& Race() { return *F().raceLevelCtrl; }
  ChanpionshipTCtrl& Champ() { return *F().chanpionshipTCtrl; }
  // Frames of the participants' machines.
  void Frames(int n, float dt = 1.0f) {
    for (int i = 0; i < n; ++i) fsm.Update(dt, dt);
  }
  bool Logged(const std::string& text) const {
    for (const auto& l : logs)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  // The next start reads these saved lines (the controls are gone, so nothing rewrites them).
  void StartWithRaceLines(const std::vector<std::string>& lines, bool running = true) {
    SingleClassExit::AllSingleClassToNull();
    auto* m = GameFramework::DataManagerPool::Instance().GetModel<RaceLevelManager>();
    m->data->raceAiInfos = lines;
    m->data->isInActivity = running;
    m->OnSave();
    RestartGame();
  }

  GameFramework::FsmManager fsm;
  std::vector<std::string> logs;
  int logId = 0;
};

}  // namespace race_test
