#pragma once
// What the home and its mode screens read of the activities and competitions:
// the daily and every-day challenges, the trophy calendar, the championship,
// the dragon-year market and the treasure box. Owned by the activities; until
// they exist the home screens' start-up installs FreshPlayerActivities, which
// answers as for a player who has done none of them.

#include <memory>
#include <string>
#include <vector>

#include "framework/services/Seam.h"
#include "game/level/modes/LimTimeModeBase.h"  // DairlyState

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
  // DairlyLevelControl
  virtual DairlyState DairlyCurDairlyState() = 0;
  virtual bool DairlyIsAlreadyUnlock() = 0;
  virtual int DairlyCurTimeDown() = 0;     // seconds left in the phase
  virtual int DairlyLevelNum() = 0;        // levels of a cycle
  virtual int DairlyCurLevelIndex() = 0;   // the cycle's level the player stands on
  virtual bool DairlyLevelIsCom() = 0;
  virtual void DairlyEnterModel() = 0;
  virtual void DairlyResetAcitivity() = 0;
  // EveryChallLevelCrtl
  virtual bool EveryChallIsAreadyUnlock() = 0;
  virtual int EveryChallCurShowLevelPro() = 0;
  virtual bool EveryChallCurLevelIsCom() = 0;
  virtual void EveryChallEnterModel() = 0;
  virtual std::vector<int> EveryChallRewardStage() = 0;  // rewardStage
  // A reward stage waits, or today's level is not done.
  virtual bool EveryChallHasRedPoint() = 0;
  // Its unlock pop-up was shown (IsAreadyUnlock = true).
  virtual void EveryChallSetIsAreadyUnlock(bool on) = 0;
  // TrophyLevelCtrl
  virtual bool TrophyIsAreadyUnlock() = 0;
  virtual bool TrophyIsInGuiding() = 0;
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
  virtual bool DragonIsInAct() = 0;
  virtual int DragonGoldCoinNum() = 0;
  virtual std::vector<int> DragonRewardList() = 0;
  virtual DataInfo DragonStartDate() = 0;
  virtual DataInfo DragonEndDate() = 0;
  virtual bool DragonHaveCanUnlockSkinReward() = 0;
  virtual int DragonRewardPrice(int rewardId) = 0;
  virtual bool DragonRewardOwned(int rewardId) = 0;
  // Exchanges coins for the reward; false when too few coins are owned.
  virtual bool DragonExchange(int rewardId) = 0;
  // The treasure-box activity has a box to open (HomeMenuUICtrl.NewTreasureIsCanOpenBox).
  virtual bool NewTreasureIsCanOpenBox() = 0;
  // The treasure-box or key-and-box activity runs (HomeMenuUICtrl.CheckTreasureBoxShow,
  // CheckNewTreasureBoxShow), and its count-down text (GetCurTreasuteTimeCount).
  virtual bool TreasureBoxShow() = 0;
  virtual std::string TreasureTimeCount() = 0;
  // SpecialGiftUIControl: CheckActivity, then isStart; CurTimeCount in seconds.
  virtual bool SpecialGiftIsStart() = 0;
  virtual int SpecialGiftCurTimeCount() = 0;
  // OnlineRewardControl: whether its entry shows.
  virtual bool OnlineRewardShow() = 0;
};

GameFramework::Seam<IHomeActivityServices>& HomeActivityServices();

// The trophy challenge's unlock as its settle check records it: a trophy
// switch is on and the player has passed TrophyLevelUnlockLv.
bool TrophyUnlockedByLevel();

// A player who has started no activity: nothing done, today picked, no coins,
// no participants but the player, the daily challenge running on its first
// level with a full day left, today's every-day level still to play; the
// trophy calendar unlocks with the level reached. Entering a mode that is not
// built shows the "Coming soon" tip.
class FreshPlayerActivities : public IHomeActivityServices {
 public:
  DairlyState DairlyCurDairlyState() override { return DairlyState::Run; }
  // Unlocked once its unlock pop-up was shown (after DailyLevelUnlockLv).
  bool DairlyIsAlreadyUnlock() override;
  int DairlyCurTimeDown() override { return 24 * 3600 - 1; }
  int DairlyLevelNum() override { return 5; }
  int DairlyCurLevelIndex() override { return 1; }
  bool DairlyLevelIsCom() override { return false; }
  void DairlyEnterModel() override;
  void DairlyResetAcitivity() override {}

  bool EveryChallIsAreadyUnlock() override { return false; }
  int EveryChallCurShowLevelPro() override { return 0; }
  bool EveryChallCurLevelIsCom() override { return false; }
  void EveryChallEnterModel() override;
  std::vector<int> EveryChallRewardStage() override { return {2, 4, 5}; }
  bool EveryChallHasRedPoint() override { return true; }
  void EveryChallSetIsAreadyUnlock(bool on) override;

  bool TrophyIsAreadyUnlock() override { return TrophyUnlockedByLevel(); }
  bool TrophyIsInGuiding() override { return false; }
  DataInfo TrophyCurSelectData() override;
  void TrophySetCurSelectData(DataInfo d) override { select_ = d; }
  // The challenge starts in the month the player first meets it.
  DataInfo TrophyMinDateTime() override;
  bool TrophyIsComData(DataInfo) override { return false; }
  bool TrophyCheckeDayUnlock(DataInfo) override { return false; }
  // Nothing is done, so the pick is the first of the month.
  void TrophyUpdateSelectData(int year, int month) override { select_ = {year, month, 1}; }
  void TrophyUpdateCurSelectData() override;
  void TrophyEnterModel() override;

  bool ChampIsOpenAcitivityFunc() override { return false; }
  int ChampCurShowTimeCount() override { return 0; }
  std::vector<ChampionJoint> ChampJoints() override { return {{"Player_Me;", 0, 1, "", true}}; }

  bool DragonIsInAct() override { return false; }
  int DragonGoldCoinNum() override { return 0; }
  std::vector<int> DragonRewardList() override { return {}; }
  DataInfo DragonStartDate() override;
  DataInfo DragonEndDate() override;
  bool DragonHaveCanUnlockSkinReward() override { return false; }
  int DragonRewardPrice(int) override { return 0; }
  bool DragonRewardOwned(int) override { return false; }
  bool DragonExchange(int) override { return false; }

  bool NewTreasureIsCanOpenBox() override { return false; }
  bool TreasureBoxShow() override { return false; }
  std::string TreasureTimeCount() override { return {}; }
  bool SpecialGiftIsStart() override { return false; }
  int SpecialGiftCurTimeCount() override { return 0; }
  bool OnlineRewardShow() override { return false; }

 private:
  DataInfo select_;
};

std::unique_ptr<IHomeActivityServices> MakeFreshPlayerActivities();

}  // namespace Tolvane
