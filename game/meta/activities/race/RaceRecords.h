#pragma once
// The saved records of the race and the championship and their managers, one
// save file each named after the manager. The participant lines are rewritten
// from the controls' entries before every save.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/level/modes/ModeManagers.h"
#include "game/level/modes/ModeRecords.h"

namespace Tolvane {

struct RaceLevelData : ActivityLevelDataBase {
  std::vector<std::string> raceAiInfos;  // one line per opponent, in order of place
  std::int64_t lastTimeSpan = 0;         // local ms of the last pause while running; 0 = none
  bool InRange() const { return lastTimeSpan >= 0; }
};
#define TOLVANE_RACE_KEYS TOLVANE_ACTIVITY_BASE_KEYS, raceAiInfos, lastTimeSpan
TOLVANE_MODE_RECORD_JSON(RaceLevelData, TOLVANE_RACE_KEYS)

struct ChampionshipData : RaceLevelData {
  bool isAlreadyUnlock = false;
  int curShowTimeCount = 0;  // seconds left of the contest
  std::int64_t lastEndTimeStamp = 0;
  std::int64_t lastTimeStampShow = 0;
  int culComLevelAfterCD = 0;
  int playerGetNum = 0;
  bool InRange() const {
    return RaceLevelData::InRange() && curShowTimeCount >= 0 && lastEndTimeStamp >= 0 && lastTimeStampShow >= 0 &&
           culComLevelAfterCD >= 0 && playerGetNum >= 0;
  }
};
TOLVANE_MODE_RECORD_JSON(ChampionshipData, TOLVANE_RACE_KEYS, isAlreadyUnlock, curShowTimeCount, lastEndTimeStamp,
                         lastTimeStampShow, culComLevelAfterCD, playerGetNum)

// A manager whose control rewrites the participant lines before each save.
template <class T>
class RaceManagerBase : public ActivityLevelManagerBase<T> {
 public:
  void OnSave() override {
    if (beforeSave) beforeSave();
    ActivityLevelManagerBase<T>::OnSave();
  }
  std::function<void()> beforeSave;
};

class RaceLevelManager : public RaceManagerBase<RaceLevelData> {
 protected:
  std::string RecordName() const override { return "RaceLevelManager"; }
  RaceLevelData Fresh() const override;
};

class ChampionshipManger : public RaceManagerBase<ChampionshipData> {
 protected:
  std::string RecordName() const override { return "ChampionshipManger"; }
  bool SaveAllowed() const override;
};

void RegisterRaceDataManagers();

}  // namespace Tolvane
