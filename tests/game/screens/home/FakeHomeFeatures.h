#pragma once
// The activities and puzzles as a fresh player meets them, with the answers a
// home test turns: the daily challenge's phase, level and entry, the reward
// stages, the trophy unlock, the dragon-year activity and the mini-game
// centre's guide and entry.

#include <optional>
#include <vector>

#include "game/screens/home/FreshPlayerActivities.h"
#include "game/screens/home/FreshPlayerPuzzles.h"

namespace hometest {

struct StageActivities : Tolvane::FreshPlayerActivities {
  Tolvane::DairlyState dairlyState = Tolvane::DairlyState::Run;
  int dairlyLevel = 1;
  int dairlyEntered = 0;
  std::vector<int> rewardStage{2, 4, 5};
  std::optional<bool> trophyUnlocked;  // unset: by the level reached
  bool dragonInAct = false;
  bool dairlyUnlocked = false, everyChallUnlocked = false;  // the modes' own unlock records
  Tolvane::DairlyState DairlyCurDairlyState() override { return dairlyState; }
  bool DairlyIsAlreadyUnlock() override { return dairlyUnlocked; }
  bool EveryChallIsAreadyUnlock() override { return everyChallUnlocked; }
  int DairlyCurLevelIndex() override { return dairlyLevel; }
  void DairlyEnterModel() override { ++dairlyEntered; }
  std::vector<int> EveryChallRewardStage() override { return rewardStage; }
  bool TrophyIsAreadyUnlock() override {
    return trophyUnlocked ? *trophyUnlocked : FreshPlayerActivities::TrophyIsAreadyUnlock();
  }
  bool DragonIsInAct() override { return dragonInAct; }
  int tryOutAsks = 0;  // the home asked the festival for its next skin try-out
  bool DragonOpenNextTryOut() override {
    ++tryOutAsks;
    return false;
  }
};

struct StagePuzzles : Tolvane::FreshPlayerPuzzles {
  bool diamondUnlocked = false;  // DiamondSpuzzleControl.EntryAlreadyUnlock
  bool DiamondEntryAlreadyUnlock() override { return diamondUnlocked; }
  bool h5GuideDue = false, h5UnlockGuide = false;
  int h5Entered = 0;
  std::vector<bool> h5Guiding;  // every SetH5Guiding
  bool H5CheckGuide(bool& isUnlockGuide) override {
    isUnlockGuide = h5UnlockGuide;
    return h5GuideDue;
  }
  void SetH5Guiding(bool on) override { h5Guiding.push_back(on); }
  void H5Enter() override { ++h5Entered; }
  int h5CentreOpened = 0;
  bool h5Popped = false;
  void H5EnterCenter() override { ++h5CentreOpened; }
  void SetHavePopH5UnlockPopUI(bool on) override { h5Popped = on; }
};

}  // namespace hometest
