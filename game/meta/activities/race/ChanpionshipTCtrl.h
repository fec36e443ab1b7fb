#pragma once
// The championship, the timed race: unlocked by level, offered on the home,
// it runs ChampionshipShowT hours once accepted. The player scores the tubes
// of every level passed; each opponent gains a random amount every so many
// minutes of real time and, by chance, when the player passes a level. After
// a contest it comes back when both cool-downs (hours and levels) are over.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/MsgDispatcher.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/foundation/util/RandomData.h"
#include "game/level/modes/ActivityLevelCtrl.h"
#include "game/meta/activities/race/RaceJointData.h"
#include "game/meta/activities/race/RaceRecords.h"

namespace Tolvane {

class ChanpionshipTCtrl : public ActivityLevelCtrl<ChampionshipData>, public IRaceHost {
 public:
  ChanpionshipTCtrl();
  ~ChanpionshipTCtrl() override;

  void RefreshActivityPro() override;
  void CheckStartActivityLevel() override;
  void CheckEndActivityLevel() override;
  void Disable() override;
  void StartActivity() override;
  void EndActivity(bool completed) override;
  void PreStartActivity() override;

  bool IsAlreadyUnlock();
  void SetIsAlreadyUnlock(bool v);
  int CurShowTimeCount();
  void SetCurShowTimeCount(int v);  // kept with the next save
  std::int64_t LastEndTimeStamp();
  void SetLastEndTimeStamp(std::int64_t v);
  std::int64_t LastTimeStampShow();
  void SetLastTimeStampShow(std::int64_t v);
  std::int64_t LastTimeSpan();
  void SetLastTimeSpan(std::int64_t v);
  int PlayerGetNum();
  void SetPlayerGetNum(int v);
  int CulComLevelAfterCD();
  void SetCulComLevelAfterCD(int v);

  void CheckIsUnlock();
  void AddCulComLevelNum();
  void UpdateRaceInfo();
  void UpdateRaceRank();
  void RaceDataToStr();
  int GetInitTime();
  // Level-pass gains for a level of the given tube count.
  void RefreshAIScore(int tubes);
  bool RollAIScoreChance(int percent);
  int AIRandomAdd();
  int GetAISpeed(int index) const;
  bool IsCoolDownOver();
  void OnSecondTick();
  void SavePauseStamp();
  void ResumeFromPause();
  void OnGamePause(const GameFramework::ArgList& args);

  // IRaceHost
  bool IsChampionship() const override { return true; }
  bool Running() override { return IsInActivity(); }
  int RaceLen() override { return 0; }
  int TimedGain() override { return AIRandomAdd(); }
  bool ContestOver() override { return CurShowTimeCount() < 1; }
  void Rank() override { UpdateRaceRank(); }

  RaceJoints raceJointDatas;
  RaceJointData* playerData = nullptr;
  int jointPlayerNum = 1;
  int unlockLevel = 0;
  int activityTime = 0;     // seconds a contest runs
  int activityGapTime = 0;  // seconds of cool-down
  std::function<void()> onRankViews;
  // The tubes of the level just played (the board's curNeedComCups).
  std::function<int()> levelTubes;

 private:
  ChampionshipManger* Manager();
  ChampionshipData* Record();
  template <class V, class B>
  void Put(V B::*field, const V& v);
  void ReadRaceData();
  void StartSecondTimer();

  std::vector<int> aiT_, aiTv_, aiP_, aiPv_;
  int levelCd_ = 0;
  std::vector<RandomData> chanceEntries_;
  RaceJointData sortTemp_;
  bool isInRanking_ = false;
  NormalTimeHelper tickTimer_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  GameFramework::MsgDispatcher::EventHandler pauseHandler_;
};

}  // namespace Tolvane
