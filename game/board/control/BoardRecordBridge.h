#pragma once
// The board record's view of the game around it: the level hub, the board
// and the booster guide, through the board's seams.

#include "game/board/core/BoardRecordHost.h"

namespace Tolvane {

class CupCtrl;

class BoardRecordBridge final : public BoardRecordHost {
 public:
  explicit BoardRecordBridge(CupCtrl* board) : board_(board) {}
  bool IsRecordDisabled() const override;
  bool IsEndlessTimeMode() const override;
  bool IsLipstickModeActive() const override;
  bool IsNormalResumed() const override;
  int LevelCapacity() const override;
  int CurLevelIndex() const override;
  bool IsOpenQuickPassLv() const override;
  bool StartQuickPass() const override;
  void SetStartQuickPass(bool on) override;
  void OnQuickPassStarted() override;
  void SetLastComCupItemIndex(int tube) override;
  void OnCupFilled(int tube) override;
  bool IsRewardTubeLevel() const override;
  bool IsRewardCup(int tube) const override;
  void SetWaitGetCupReward(bool wait) override;
  const std::vector<std::string>* CupStepRecords() const override;

 private:
  CupCtrl* board_;
};

}  // namespace Tolvane
