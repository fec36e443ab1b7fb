#pragma once
// The activities owner: the one answer to IActivityServices. Each group of
// activities lives in its own room (dated modes, level windows and
// treasures, race and championship) and answers its part of the face here;
// what no room answers yet keeps the absent answer.

#include <memory>

#include "game/foundation/services/ActivityServices.h"

namespace Tolvane {

class ActivitiesOwner : public NoActivities {
 public:
  ActivitiesOwner();
  ~ActivitiesOwner() override;

  // --- Dated modes and festivals: every-day challenge, trophy calendar,
  // dragon year, festival levels.
  bool EveryChallIsAreadyUnlock() override;
  int EveryChallCurShowLevelPro() override;
  bool EveryChallCurLevelIsCom() override;
  void EveryChallEnterModel() override;
  std::vector<int> EveryChallRewardStage() override;
  bool EveryChallHasRedPoint() override;
  void EveryChallSetIsAreadyUnlock(bool on) override;
  void EveryChallCheckModelUnlock() override;
  void EveryChallLevelCom() override;
  int GetCurShowLevelPro() override;
  int maxShowPro() override;
  void CheckCurBoxIsGet_GameSettle() override;
  bool TrophyIsAreadyUnlock() override;
  bool TrophyIsInGuiding() override;
  DataInfo TrophyCurSelectData() override;
  void TrophySetCurSelectData(DataInfo d) override;
  DataInfo TrophyMinDateTime() override;
  bool TrophyIsComData(DataInfo d) override;
  bool TrophyCheckeDayUnlock(DataInfo d) override;
  void TrophyUpdateSelectData(int year, int month) override;
  void TrophyUpdateCurSelectData() override;
  void TrophyEnterModel() override;
  void TrophyComOneLevel() override;
  void TrophyCheckUnlock() override;
  bool DragonIsInAct() override;
  int DragonGoldCoinNum() override;
  std::vector<int> DragonRewardList() override;
  DataInfo DragonStartDate() override;
  DataInfo DragonEndDate() override;
  bool DragonHaveCanUnlockSkinReward() override;
  int DragonRewardPrice(int rewardId) override;
  bool DragonRewardOwned(int rewardId) override;
  bool DragonExchange(int rewardId) override;
  void DragonStartTryOutSkin(int kind) override;
  void DragonContinueTryOutSkin(int kind, long long ms) override;
  void DragonShowTryUIInfo() override;
  void DragonCheckTryoutStartSkin() override;
  bool DragonOpenNextTryOut() override;
  void DragonYearAfterNewLevel() override;
  bool DragonIsOpen() override;
  int DragonTryoutSkinId(int kind) override;
  bool DragonSkinIsTryout(int kind) override;
  bool DragonSkinIsTryoutId(int skinId) override;
  int DragonTryoutSeconds(int kind) override;
  int DragonAfterTryoutSkinId(int kind) override;
  void DragonTryoutOver(int kind) override;
  void DragonRecordAfterTrySkinID(int kind, int skinId) override;
  void DragonCheckTryoutSkinOver() override;
  int ShowGoldLevelGap() override;

  // --- Level windows and treasures: dispatch, gift pack, timed treasure,
  // key and box.
  void StartActivityLevel() override;
  void TakeOverOldHomeLevelData() override;
  void CheckEndActivityLevel() override;
  void CheckCompetitionUnlocks() override;
  bool NewTreasureIsCanOpenBox() override;
  bool TreasureBoxShow() override;
  std::string TreasureTimeCount() override;
  LevelMarkActivity Treasure() override;
  LevelMarkActivity Gift() override;
  int TreasureCurTimeCount() override;
  void HomeCheckWindows() override;
  void HoldKeyAndBoxFor(int levelIndex) override;

  // --- Race and championship.
  LevelMarkActivity Race() override;
  bool RaceCheckShow() override;
  std::vector<ChampionJoint> RaceJoints() override;
  bool ChampIsOpenAcitivityFunc() override;
  int ChampCurShowTimeCount() override;
  std::vector<ChampionJoint> ChampJoints() override;
  bool ChampionshipRunning() override;

  // --- Offers: the special gift's, the online reward's and the wheel's
  // entries, and the gold-coin collect pop-up's offer.
  bool SpecialGiftIsStart() override;
  int SpecialGiftCurTimeCount() override;
  bool OnlineRewardShow() override;
  bool OnlineRewardCanGet() override;
  int OnlineRewardNextSeconds() override;
  CollectOffer GoldCoinCollect() override;
  void DragonAddGoldCoin(int n) override;
  int DragonGoldByVideo() override;
  int WheelEntrySeconds() override;

  // --- Daily: the limited-time daily activity.
  DairlyState DairlyCurDairlyState() override;
  bool DairlyIsAlreadyUnlock() override;
  int DairlyCurTimeDown() override;
  int DairlyLevelNum() override;
  int DairlyCurLevelIndex() override;
  bool DairlyLevelIsCom() override;
  void DairlyEnterModel() override;
  void DairlyResetAcitivity() override;
  void DairlySetIsAlreadyUnlock(bool on) override;
  void DairlyUnlockDairlyModel() override;
};

struct ActivitiesInstall {
  // Installs the owner on the activities seam.
  static void Install();
};

}  // namespace Tolvane
