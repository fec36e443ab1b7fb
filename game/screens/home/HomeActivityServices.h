#pragma once
// What the home's mode screens read of the activities and competitions: the
// every-day challenge, the trophy calendar, the championship and the
// dragon-year market. Owned by the activities; until they exist the start-up
// road installs FreshPlayerActivities, which answers as for a player who has
// done none of them.

#include <memory>
#include <string>
#include <vector>

#include "framework/services/Seam.h"

namespace Tolvane {

// A calendar date.
struct DataInfo {
  int year = 0;
  int month = 0;
  int day = 0;
  friend bool operator==(const DataInfo&, const DataInfo&) = default;
};

// One championship participant as its control ranks it.
struct ChampionJoint {
  std::string nameEntry;  // "key;display name"
  float progress = 0;     // raw progress value
  int rank = 1;           // 1 is first
  std::string frameName;  // avatar frame
  bool isPlayer = false;
};

class IHomeActivityServices {
 public:
  virtual ~IHomeActivityServices() = default;
  // EveryChallLevelCrtl
  virtual int EveryChallCurShowLevelPro() = 0;
  virtual bool EveryChallCurLevelIsCom() = 0;
  virtual void EveryChallEnterModel() = 0;
  // TrophyLevelCtrl
  virtual DataInfo TrophyCurSelectData() = 0;
  virtual void TrophySetCurSelectData(DataInfo d) = 0;
  virtual DataInfo TrophyMinDateTime() = 0;
  virtual bool TrophyIsComData(DataInfo d) = 0;
  virtual bool TrophyCheckeDayUnlock(DataInfo d) = 0;
  virtual void TrophyUpdateSelectData(int year, int month) = 0;
  // Today, or the latest day before it not yet won.
  virtual void TrophyUpdateCurSelectData() = 0;
  virtual void TrophyEnterModel() = 0;
  // ActivityLevelFactory.chanpionshipTCtrl
  virtual bool ChampIsOpenAcitivityFunc() = 0;
  virtual int ChampCurShowTimeCount() = 0;
  virtual std::vector<ChampionJoint> ChampJoints() = 0;
  // DragonYearActivityControl
  virtual int DragonGoldCoinNum() = 0;
  virtual std::vector<int> DragonRewardList() = 0;
  virtual DataInfo DragonStartDate() = 0;
  virtual DataInfo DragonEndDate() = 0;
  virtual bool DragonHaveCanUnlockSkinReward() = 0;
  virtual int DragonRewardPrice(int rewardId) = 0;
  virtual bool DragonRewardOwned(int rewardId) = 0;
  // Exchanges coins for the reward; false when too few coins are owned.
  virtual bool DragonExchange(int rewardId) = 0;
};

GameFramework::Seam<IHomeActivityServices>& HomeActivityServices();

// A player who has started no activity: nothing done, today picked, no coins,
// no participants but the player; entering a mode that is not built shows
// the "Coming soon" tip.
std::unique_ptr<IHomeActivityServices> MakeFreshPlayerActivities();

}  // namespace Tolvane
