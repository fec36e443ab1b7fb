#pragma once

#include <string>
#include <vector>

namespace Tolvane {

// What the board record asks of the game around it: the level hub, the board
// controller, the undo booster and the ad pacing. The engine side implements it;
// the defaults describe a plain normal level with quick pass off.
class BoardRecordHost {
 public:
  virtual ~BoardRecordHost() = default;

  // The prop guide loads or animates its scripted board, or there is no board.
  virtual bool IsRecordDisabled() const { return false; }
  virtual bool IsEndlessTimeMode() const { return false; }
  virtual bool IsLipstickModeActive() const { return false; }
  // The normal line plays a board resumed from its saved strings.
  virtual bool IsNormalResumed() const { return false; }
  // Layers per tube of the level being played.
  virtual int LevelCapacity() const { return 4; }
  virtual int CurLevelIndex() const { return 0; }

  // Quick pass: unlocked and switched on, and whether it runs in this level.
  virtual bool IsOpenQuickPassLv() const { return false; }
  virtual bool StartQuickPass() const { return false; }
  virtual void SetStartQuickPass(bool /*on*/) {}
  // Quick pass just started: raise the pour speed and refresh the screen's mask.
  virtual void OnQuickPassStarted() {}

  virtual void SetLastComCupItemIndex(int /*tube*/) {}

  // Reward tubes of the diamond and gold-coin levels.
  virtual bool IsRewardTubeLevel() const { return false; }
  virtual bool IsRewardCup(int /*tube*/) const { return false; }
  virtual void SetWaitGetCupReward(bool /*wait*/) {}

  // A tube became full with one colour (the ad pacing counts these).
  virtual void OnCupFilled(int /*tube*/) {}

  // The undo booster's step records, oldest first; null when there is none.
  virtual const std::vector<std::string>* CupStepRecords() const { return nullptr; }
};

}  // namespace Tolvane
