#pragma once
// What the game asks of the activities and competitions: the daily and
// every-day challenges, the trophy calendar, the championship, the dragon-year
// market, the treasure box, the special gift's entry, the online reward's
// entry, the activities that mark levels, and the settle step's checks.

#include <string>
#include <vector>

#include "framework/services/Seam.h"
#include "game/foundation/services/ActivityRecords.h"

namespace Tolvane {

class IActivityServices {
 public:
  virtual ~IActivityServices() = default;
  // DairlyLevelControl
  virtual DairlyState DairlyCurDairlyState() = 0;
  virtual bool DairlyIsAlreadyUnlock() = 0;
  virtual int DairlyCurTimeDown() = 0;     // seconds left in the phase
  virtual int DairlyLevelNum() = 0;        // levels of a cycle
  virtual int DairlyCurLevelIndex() = 0;   // the cycle's level the player stands on
  virtual bool DairlyLevelIsCom() = 0;
  virtual void DairlyEnterModel() = 0;
  virtual void DairlyResetAcitivity() = 0;
  // Its unlock pop-up opened (IsAlreadyUnlock = true), then closed (the phases start).
  virtual void DairlySetIsAlreadyUnlock(bool on) = 0;
  virtual void DairlyUnlockDairlyModel() = 0;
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
  virtual void EveryChallCheckModelUnlock() = 0;
  // The daily settle: the completed level, its progress and reward stages.
  virtual void EveryChallLevelCom() = 0;
  virtual int GetCurShowLevelPro() = 0;
  virtual int maxShowPro() = 0;
  virtual void CheckCurBoxIsGet_GameSettle() = 0;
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
  virtual void TrophyComOneLevel() = 0;
  virtual void TrophyCheckUnlock() = 0;
  // ActivityLevelFactory.chanpionshipTCtrl
  virtual bool ChampIsOpenAcitivityFunc() = 0;
  virtual int ChampCurShowTimeCount() = 0;
  virtual std::vector<ChampionJoint> ChampJoints() = 0;
  virtual bool ChampionshipRunning() = 0;  // isOpenAcitivityFunc and IsInActivity
  // Championship, then key-and-box: unlock check and end check when switched on.
  virtual void CheckCompetitionUnlocks() = 0;
  virtual void CheckEndActivityLevel() = 0;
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
  // The skin try-out offered for a video: a first try-out of the kind (0 tube,
  // 1 background), a continuation of ms milliseconds, the next queued offer.
  virtual void DragonStartTryOutSkin(int kind) = 0;
  virtual void DragonContinueTryOutSkin(int kind, long long ms) = 0;
  virtual void DragonShowTryUIInfo() = 0;
  // At a level's start: offers the festival's try-out skins when their level gap is due.
  virtual void DragonCheckTryoutStartSkin() = 0;
  // The home's queue is empty: while the festival runs, its next waiting
  // try-out opens; false when none waits.
  virtual bool DragonOpenNextTryOut() = 0;
  virtual void DragonYearAfterNewLevel() = 0;  // RefreshTryOutLevelGap, CheckActicityUnlock
  // The festival's try-outs as the skin kinds follow them (kind 0 tube, 1
  // background): the switch is on (ActivityIsOpen), the kind's try-out skin,
  // whether its try-out runs, the seconds it has left, the skin to give back
  // after it; ending it, and the player's own pick while it runs.
  virtual bool DragonIsOpen() = 0;
  virtual int DragonTryoutSkinId(int kind) = 0;
  virtual bool DragonSkinIsTryout(int kind) = 0;
  virtual bool DragonSkinIsTryoutId(int skinId) = 0;
  virtual int DragonTryoutSeconds(int kind) = 0;
  virtual int DragonAfterTryoutSkinId(int kind) = 0;
  virtual void DragonTryoutOver(int kind) = 0;
  virtual void DragonRecordAfterTrySkinID(int kind, int skinId) = 0;
  virtual void DragonCheckTryoutSkinOver() = 0;
  virtual int ShowGoldLevelGap() = 0;          // levels between gold-coin levels
  // ActivityLevelFactory.StartActivityLevel, on entering the normal mode.
  virtual void StartActivityLevel() = 0;
  // UpdateOldData of the treasure, gift and race controls, from the old home level record.
  virtual void TakeOverOldHomeLevelData() = 0;
  // The treasure-box activity has a box to open (HomeMenuUICtrl.NewTreasureIsCanOpenBox).
  virtual bool NewTreasureIsCanOpenBox() = 0;
  // The treasure-box or key-and-box activity runs (HomeMenuUICtrl.CheckTreasureBoxShow,
  // CheckNewTreasureBoxShow), and its count-down text (GetCurTreasuteTimeCount).
  virtual bool TreasureBoxShow() = 0;
  virtual std::string TreasureTimeCount() = 0;
  // SpecialGiftUIControl: CheckActivity, then isStart; CurTimeCount in seconds.
  virtual bool SpecialGiftIsStart() = 0;
  virtual int SpecialGiftCurTimeCount() = 0;
  // OnlineRewardControl: whether its entry shows; a reached stage waits to be
  // collected; else the seconds to the next stage (the entry's count-down).
  virtual bool OnlineRewardShow() = 0;
  virtual bool OnlineRewardCanGet() = 0;
  virtual int OnlineRewardNextSeconds() = 0;
  // The gold-coin collect pop-up: DragonYearActivityControl's offer, adding
  // coins, and a video's random amount (drawn and added).
  virtual CollectOffer GoldCoinCollect() = 0;
  virtual void DragonAddGoldCoin(int n) = 0;
  virtual int DragonGoldByVideo() = 0;
  // WheelEvDayRewardControl: seconds left on the home's wheel entry, 0 while
  // it hides (no countdown, or the wheel's day is over).
  virtual int WheelEntrySeconds() = 0;
  // ActivityLevelFactory's race, treasure and gift controls, as the ball list marks levels.
  virtual LevelMarkActivity Race() = 0;
  // The home's race block: the race checks its start and answers whether it runs.
  virtual bool RaceCheckShow() = 0;
  // The race's participants in array order (the order of place after a ranking).
  virtual std::vector<ChampionJoint> RaceJoints() = 0;
  virtual LevelMarkActivity Treasure() = 0;
  virtual LevelMarkActivity Gift() = 0;
  virtual int TreasureCurTimeCount() = 0;  // TreasureLevelCtrl.CurTimeCount, seconds
  // The home is created: new key-and-box cycles may start again, the gift level checks its start.
  virtual void HomeCheckWindows() = 0;
  // The level about to be played holds back the key-and-box cycle (gift level, race edges).
  virtual void HoldKeyAndBoxFor(int levelIndex) = 0;
};

// No activities yet: none is open or running, nothing is done or unlocked, no
// coins, no participants but the player, the daily challenge on its first
// level with a full day left; the daily settle's progress is kept here.
// Entering a mode only writes a log line.
class NoActivities : public IActivityServices {
 public:
  DairlyState DairlyCurDairlyState() override { return DairlyState::Run; }
  bool DairlyIsAlreadyUnlock() override { return false; }
  int DairlyCurTimeDown() override { return 24 * 3600 - 1; }
  int DairlyLevelNum() override { return 5; }
  int DairlyCurLevelIndex() override { return 1; }
  bool DairlyLevelIsCom() override { return false; }
  void DairlyEnterModel() override;
  void DairlyResetAcitivity() override {}
  void DairlySetIsAlreadyUnlock(bool) override {}
  void DairlyUnlockDairlyModel() override {}

  bool EveryChallIsAreadyUnlock() override { return false; }
  int EveryChallCurShowLevelPro() override { return 0; }
  bool EveryChallCurLevelIsCom() override { return false; }
  void EveryChallEnterModel() override;
  std::vector<int> EveryChallRewardStage() override { return {2, 4, 5}; }
  bool EveryChallHasRedPoint() override { return true; }
  void EveryChallSetIsAreadyUnlock(bool on) override;
  void EveryChallCheckModelUnlock() override {}
  void EveryChallLevelCom() override { ++progress; }
  int GetCurShowLevelPro() override { return progress; }
  int maxShowPro() override { return 10; }
  void CheckCurBoxIsGet_GameSettle() override {}

  bool TrophyIsAreadyUnlock() override { return false; }
  bool TrophyIsInGuiding() override { return false; }
  DataInfo TrophyCurSelectData() override { return select_; }
  void TrophySetCurSelectData(DataInfo d) override { select_ = d; }
  DataInfo TrophyMinDateTime() override { return {}; }
  bool TrophyIsComData(DataInfo) override { return false; }
  bool TrophyCheckeDayUnlock(DataInfo) override { return false; }
  // Nothing is done, so the pick is the first of the month.
  void TrophyUpdateSelectData(int year, int month) override { select_ = {year, month, 1}; }
  void TrophyUpdateCurSelectData() override {}
  void TrophyEnterModel() override;
  void TrophyComOneLevel() override {}
  void TrophyCheckUnlock() override {}

  bool ChampIsOpenAcitivityFunc() override { return false; }
  int ChampCurShowTimeCount() override { return 0; }
  std::vector<ChampionJoint> ChampJoints() override { return {{"Player_Me;", 0, 1, "", true}}; }
  bool ChampionshipRunning() override { return false; }
  void CheckCompetitionUnlocks() override {}
  void CheckEndActivityLevel() override {}

  bool DragonIsInAct() override { return false; }
  int DragonGoldCoinNum() override { return 0; }
  std::vector<int> DragonRewardList() override { return {}; }
  DataInfo DragonStartDate() override { return {}; }
  DataInfo DragonEndDate() override { return {}; }
  bool DragonHaveCanUnlockSkinReward() override { return false; }
  int DragonRewardPrice(int) override { return 0; }
  bool DragonRewardOwned(int) override { return false; }
  bool DragonExchange(int) override { return false; }
  void DragonStartTryOutSkin(int) override;
  void DragonContinueTryOutSkin(int, long long) override;
  void DragonShowTryUIInfo() override {}
  void DragonCheckTryoutStartSkin() override {}
  bool DragonOpenNextTryOut() override { return false; }
  void DragonYearAfterNewLevel() override {}
  bool DragonIsOpen() override { return false; }
  int DragonTryoutSkinId(int) override { return 0; }
  bool DragonSkinIsTryout(int) override { return false; }
  bool DragonSkinIsTryoutId(int) override { return false; }
  int DragonTryoutSeconds(int) override { return 0; }
  int DragonAfterTryoutSkinId(int) override { return 0; }
  void DragonTryoutOver(int) override {}
  void DragonRecordAfterTrySkinID(int, int) override {}
  void DragonCheckTryoutSkinOver() override {}
  int ShowGoldLevelGap() override { return 0; }
  void StartActivityLevel() override {}
  void TakeOverOldHomeLevelData() override {}

  bool NewTreasureIsCanOpenBox() override { return false; }
  bool TreasureBoxShow() override { return false; }
  std::string TreasureTimeCount() override { return {}; }
  bool SpecialGiftIsStart() override { return false; }
  int SpecialGiftCurTimeCount() override { return 0; }
  bool OnlineRewardShow() override { return false; }
  bool OnlineRewardCanGet() override { return false; }
  int OnlineRewardNextSeconds() override { return 0; }
  CollectOffer GoldCoinCollect() override { return {}; }
  void DragonAddGoldCoin(int) override {}
  int DragonGoldByVideo() override { return 0; }
  int WheelEntrySeconds() override { return 0; }

  LevelMarkActivity Race() override { return {}; }
  bool RaceCheckShow() override { return false; }
  std::vector<ChampionJoint> RaceJoints() override { return {}; }
  LevelMarkActivity Treasure() override { return {}; }
  LevelMarkActivity Gift() override { return {}; }
  int TreasureCurTimeCount() override { return 0; }
  void HomeCheckWindows() override {}
  void HoldKeyAndBoxFor(int) override {}

  int progress = 0;

 protected:
  DataInfo select_;
};

GameFramework::Seam<IActivityServices>& ActivityServices();

}  // namespace Tolvane
