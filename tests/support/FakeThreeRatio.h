#pragma once
// The triple-speed offer as the level hub and the level screens see it: a
// fake that records what they ask and answers from its fields.

#include <vector>

#include "game/level/services/LevelThreeRatioServices.h"

namespace testsupport {

struct FakeThreeRatio final : Tolvane::NoThreeRatio {
  bool unlocked = false, started = false;
  int ratio = 1, timeLeft = 0, runLength = 30;
  int stops = 0, unlockChecks = 0;
  std::vector<int> opens, timeCounts;
  bool isUnlock() override { return unlocked; }
  bool isStart() override { return started; }
  int CurRatio() override { return ratio; }
  int CurTimeCount() override { return timeLeft; }
  int timeCountStartT() override { return runLength; }
  void OpenThreeRatio(int r) override {
    opens.push_back(r);
    started = true;
    ratio = r;
  }
  void StopThreeRatio() override {
    ++stops;
    started = false;
    ratio = 1;
  }
  void AddTimeCount(int s) override {
    timeCounts.push_back(s);
    timeLeft = s;
  }
  void CheckUnlockThreeRatioModel() override { ++unlockChecks; }
};

// Installs a fresh fake and hands it back.
inline FakeThreeRatio* InstallFakeThreeRatio() {
  auto f = std::make_unique<FakeThreeRatio>();
  auto* raw = f.get();
  Tolvane::LevelThreeRatioServices().Install(std::move(f));
  return raw;
}

}  // namespace testsupport
