#pragma once
// The activities and puzzles as a fresh player meets them, with the answers a
// home test turns: the daily challenge's phase, level and entry, the reward
// stages, the trophy unlock, the dragon-year activity and the mini-game
// centre's guide and entry. The trophy calendar and the festival's dates are
// today's, the trophy unlocked by a switch and the level reached.

#include <optional>
#include <vector>

#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/PuzzleServices.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/screens/home/HomeLevelServices.h"
#include "game/startup/process/ProcessControl.h"

namespace hometest {

inline Tolvane::DataInfo Today() {
  const auto now = Tolvane::UtilityWays::Instance().GetCurDataTime();
  return {now.Year(), now.Month(), now.Day()};
}

// A trophy switch is on and the player has passed TrophyLevelUnlockLv.
inline bool TrophyUnlockedByLevel() {
  const Tolvane::CurProcessData& d = Tolvane::ProcessControl::I()->curProcessData;
  if (!d.isOpenTrophyChall && !d.isOpenTrophyChall_N) return false;
  const Tolvane::SettingConfig* s = Tolvane::ConfigMgr::Instance().settingConfig.get();
  return s && s->TrophyLevelUnlockLv < Tolvane::HomeLevelServices()->CurLevelIndex();
}

struct StageActivities : Tolvane::NoActivities {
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
  int dairlyPhasesStarted = 0;  // UnlockDairlyModel
  void DairlySetIsAlreadyUnlock(bool on) override { dairlyUnlocked = on; }
  void DairlyUnlockDairlyModel() override { ++dairlyPhasesStarted; }
  std::vector<int> EveryChallRewardStage() override { return rewardStage; }
  bool TrophyIsAreadyUnlock() override {
    return trophyUnlocked ? *trophyUnlocked : TrophyUnlockedByLevel();
  }
  Tolvane::DataInfo TrophyCurSelectData() override {
    if (select_.year == 0) select_ = Today();
    return select_;
  }
  // The challenge starts in the month the player first meets it.
  Tolvane::DataInfo TrophyMinDateTime() override {
    const Tolvane::DataInfo t = Today();
    return {t.year, t.month, 1};
  }
  void TrophyUpdateCurSelectData() override { select_ = Today(); }
  Tolvane::DataInfo DragonStartDate() override { return Today(); }
  Tolvane::DataInfo DragonEndDate() override { return Today(); }
  bool DragonIsInAct() override { return dragonInAct; }
  int tryOutAsks = 0;  // the home asked the festival for its next skin try-out
  bool DragonOpenNextTryOut() override {
    ++tryOutAsks;
    return false;
  }
  // The race: its window and participants in place order.
  Tolvane::LevelMarkActivity race;
  std::vector<Tolvane::ChampionJoint> raceJoints;
  Tolvane::LevelMarkActivity Race() override { return race; }
  // The timed treasure: where its box and key lie.
  Tolvane::LevelMarkActivity treasure;
  Tolvane::LevelMarkActivity Treasure() override { return treasure; }
  bool RaceCheckShow() override { return race.open && race.running; }
  std::vector<Tolvane::ChampionJoint> RaceJoints() override { return raceJoints; }
};

struct StagePuzzles : Tolvane::NoPuzzles {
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
