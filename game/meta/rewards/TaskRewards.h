#pragma once
// The task answers of the rewards face and the coin and video counters that
// level control feeds, from the task and title controls; the special gift's
// failure count, the online reward's unlock and the every-day rewards' day checks.

#include "game/foundation/services/RewardServices.h"

namespace Tolvane {

class TaskRewards : public NoRewards {
 public:
  void CheckOpenWheelEvDayRewardUI() override;
  void CheckOpenEvDayRewardUI() override;
  void OpenTaskRewardUI(int itemType, int param01, int param02, bool isNeedFlyAnim) override;
  void AddComSpecialLvNum() override;
  void AddComTimeLmitLevelNum() override;
  void SetMaxTopRank(int rank) override;
  void AddVideoPlayTimes() override;
  void AddComulCoins(int n) override;
  int CheckHaveNeedPopTipTask() override;
  bool CheckTaskBadge() override;
  void UnlockLevelFoods(const std::vector<std::string>& tubes) override;
  bool CheckHaveComTask(int taskType) override;
  void AddHaveComTipTask(int id) override;
  void ResetSpecialGiftReplay() override;
  void AddSpecialGiftReplay() override;
  void CheckOnlineRewardUnlock() override;
  void ShowRewardPage(RewardPageName page) override;
};

struct RewardsInstall {
  static void Install();
};

}  // namespace Tolvane
