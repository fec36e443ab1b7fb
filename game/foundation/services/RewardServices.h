#pragma once
// What the game asks of rewards, tasks and offers: the every-day rewards
// (WheelEvDayRewardControl, EvDayRewardCtrl), the task reward screen and the
// tasks (TaskControl), the special gift (SpecialGiftUIControl) and the online
// reward (OnlineRewardControl).

#include <string>
#include <vector>

#include "framework/services/Seam.h"

namespace Tolvane {

// The achievement screen's reward sub-pages.
enum class RewardPageName { None = 0, SpuzzleRewarsPage = 1, TrophyRewardPage = 2 };

class IRewardServices {
 public:
  virtual ~IRewardServices() = default;
  virtual void CheckOpenWheelEvDayRewardUI() = 0;  // WheelEvDayRewardControl
  virtual void CheckOpenEvDayRewardUI() = 0;       // EvDayRewardCtrl
  // GetTaskRewardUI with (itemType, param01, param02, isNeedFlyAnim).
  virtual void OpenTaskRewardUI(int itemType, int param01, int param02, bool isNeedFlyAnim) = 0;

  // TaskControl's counters.
  virtual void AddComSpecialLvNum() = 0;
  virtual void AddComTimeLmitLevelNum() = 0;
  virtual void SetMaxTopRank(int rank) = 0;  // keeps the smaller of the two
  virtual void AddVideoPlayTimes() = 0;
  virtual void AddComulCoins(int n) = 0;  // CurComulCoins += n
  // A completed task whose tip is due (0: none); not marked.
  virtual int CheckHaveNeedPopTipTask() = 0;
  // The home's task badge: a completed task waits; every one found is marked tipped.
  virtual bool CheckTaskBadge() = 0;
  // TaskControl.CheckHaveComTask: the active task of the kind is complete.
  virtual bool CheckHaveComTask(int taskType) = 0;
  virtual void AddHaveComTipTask(int id) = 0;
  virtual void ResetSpecialGiftReplay() = 0;  // rePlayTime = 0, isActiveLevel = false
  virtual void AddSpecialGiftReplay() = 0;    // SpecialGiftUIControl.rePlayTime += 1
  virtual void CheckOnlineRewardUnlock() = 0;
  // The ball home's won level: each tube text ("3/7/12", food ids) unlocks the
  // foods not yet unlocked and counts one cleared tube.
  virtual void UnlockLevelFoods(const std::vector<std::string>& tubes) = 0;
  // The achievement screen opens on, or the open one jumps to, that reward sub-page.
  virtual void ShowRewardPage(RewardPageName page) = 0;
};

// No rewards yet: no day rewards are due, the reward screen is only written
// down, no task tip is due, the task and gift counters are kept here.
class NoRewards : public IRewardServices {
 public:
  void CheckOpenWheelEvDayRewardUI() override {}
  void CheckOpenEvDayRewardUI() override {}
  void OpenTaskRewardUI(int itemType, int param01, int param02, bool isNeedFlyAnim) override;
  void AddComSpecialLvNum() override { ++specialLevels; }
  void AddComTimeLmitLevelNum() override { ++timeLimitLevels; }
  void SetMaxTopRank(int r) override { maxTopRank = maxTopRank == 0 || r < maxTopRank ? r : maxTopRank; }
  void AddVideoPlayTimes() override { ++videos; }
  void AddComulCoins(int n) override { comulCoins += n; }
  int CheckHaveNeedPopTipTask() override { return 0; }
  bool CheckTaskBadge() override { return false; }
  bool CheckHaveComTask(int) override { return false; }
  void AddHaveComTipTask(int) override {}
  void ResetSpecialGiftReplay() override {}
  void AddSpecialGiftReplay() override { ++specialGiftReplays; }
  void CheckOnlineRewardUnlock() override {}
  void UnlockLevelFoods(const std::vector<std::string>& tubes) override { stickTubes += static_cast<int>(tubes.size()); }
  void ShowRewardPage(RewardPageName page) override { rewardPage = page; }
  RewardPageName rewardPage = RewardPageName::None;
  int specialLevels = 0, timeLimitLevels = 0, maxTopRank = 0, videos = 0, comulCoins = 0, specialGiftReplays = 0, stickTubes = 0;
};

GameFramework::Seam<IRewardServices>& RewardServices();

}  // namespace Tolvane
