#pragma once

#include <memory>
// The race: when the highest level reaches a window of the normal line the
// home offers a race against generated opponents; the player moves one step
// per window level passed, each opponent one step every raceSp minutes of
// real time (also while the game is away). Places 1 to 3 are paid by the
// result screen; the next window sits further up the level grid.

#include <cstdint>
#include <functional>

#include "framework/MsgDispatcher.h"
#include "game/level/modes/ActivityLevelCtrl.h"
#include "game/meta/activities/race/RaceJointData.h"
#include "game/meta/activities/race/RaceRecords.h"

namespace Tolvane {

class ActivityLevelFactory;

class RaceLevelCtrl : public ActivityLevelCtrl<RaceLevelData>, public IRaceHost {
 public:
  explicit RaceLevelCtrl(ActivityLevelFactory& owner);
  ~RaceLevelCtrl() override;

  void RefreshActivityPro() override;
  void CheckStartActivityLevel() override;
  void Disable() override;
  void OnStartActivityLevel() override;
  void UpdateActivityLevelIndex() override;
  void StartActivity() override;
  void EndActivity(bool completed) override;
  void PreStartActivity() override;

  int curRaceLen() { return endLevelIndex() - startLevelIndex() + 1; }
  std::int64_t LastTimeSpan();
  void SetLastTimeSpan(std::int64_t v);
  int GetInitTime();
  void UpdateRaceInfo();
  void UpdateRaceRank(bool refreshViews, bool noSave);
  void RaceDataToStr();
  void NormalRaceShowPro();
  void ConvertOldRaceData();
  void OnGamePause(const GameFramework::ArgList& args);

  // IRaceHost
  bool IsChampionship() const override { return false; }
  bool Running() override { return IsInActivity(); }
  int RaceLen() override { return curRaceLen(); }
  int TimedGain() override { return 0; }
  bool ContestOver() override { return false; }
  void Rank() override { UpdateRaceRank(true, false); }

  RaceJoints raceJointDatas;

 private:
  // Held while the control lives; the record's save hook checks it.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);

 public:
  RaceJointData* playerData = nullptr;
  // The open progress panel and home rows follow each ranking.
  std::function<void()> onRankViews;

 private:
  RaceLevelManager* Manager();
  void ReadRaceData();
  void FillEmptySlots(const std::vector<bool>& filled);
  std::vector<int> Speeds() const;

  ActivityLevelFactory& owner_;
  RaceJointData sortTemp_;
  bool isInRanking_ = false;
  GameFramework::MsgDispatcher::EventHandler pauseHandler_;
};

}  // namespace Tolvane
