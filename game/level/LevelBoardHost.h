#pragma once
// The board record's questions answered by level control: the hub's mode,
// capacity and quick pass, the reward tube, and the undo step list.

#include "game/board/core/BoardRecordHost.h"

namespace Tolvane {

class LevelBoardHost : public BoardRecordHost {
 public:
  bool IsEndlessTimeMode() const override;
  bool IsLipstickModeActive() const override;
  bool IsNormalResumed() const override;
  int LevelCapacity() const override;
  int CurLevelIndex() const override;
  bool IsOpenQuickPassLv() const override;
  bool StartQuickPass() const override;
  void SetStartQuickPass(bool on) override;
  void OnQuickPassStarted() override;
  bool IsRewardTubeLevel() const override;
  bool IsRewardCup(int tube) const override;
  void SetWaitGetCupReward(bool wait) override;
  const std::vector<std::string>* CupStepRecords() const override;
  // The tube that holds the level's diamond or gold coin; -1 for none.
  int rewardCup = -1;
};

}  // namespace Tolvane
