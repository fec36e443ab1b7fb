#pragma once
// A level line for the home's logic tests: the fields are what the level hub
// would answer; entering the normal line records the level entered.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/screens/home/HomeLevelServices.h"

namespace hometest {

struct FakeHomeLevel final : Tolvane::NoHomeLevel {
  int CurLevelIndex() override { return cur; }
  void SetCurLevelIndex(int v) override { cur = v; }
  int CurMaxLevelIndex() override { return max; }
  void SetCurMaxLevelIndex(int v) override { max = v; }
  int CoinNum() override { return coins; }
  void EnterNormalModel() override { entered.push_back(cur); }
  void FixPourSpeed() override { steps.push_back("FixPourSpeed " + std::to_string(max)); }
  void HideBanner() override { steps.push_back("HideBanner"); }
  void PlayBgAudio() override { steps.push_back("PlayBgAudio"); }
  void CheckModeUnlocks() override { steps.push_back("CheckModeUnlocks"); }

  int cur = 1, max = 1, coins = 0;
  std::vector<std::string> steps;  // the home-creation steps asked for, in order
  std::vector<int> entered;
};

// Installs a fresh line and hands it back.
inline FakeHomeLevel& InstallFakeHomeLevel() {
  auto line = std::make_unique<FakeHomeLevel>();
  auto& ref = *line;
  Tolvane::HomeLevelServices().Install(std::move(line));
  return ref;
}

}  // namespace hometest
