#pragma once
// The board's completion check: the tubes whose completion is still showing,
// and the level-complete routine that, once no pour is running, leads from a
// complete board through the tip, the waits and the interstitial to the
// level, which passes and names its settle screen.

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace Tolvane {

class CupCtrl;

class LevelComCheck {
 public:
  explicit LevelComCheck(CupCtrl& board) : board_(board) {}
  ~LevelComCheck();
  LevelComCheck(const LevelComCheck&) = delete;
  LevelComCheck& operator=(const LevelComCheck&) = delete;

  // A level loads: no completion is showing and no check waits.
  void OnLevelLoad();
  // The loader prepares a level: its completion sequence may run once more.
  void ResetHaveComing() { isHaveComing_ = false; }

  // Indices of completed tubes whose completion animation has not ended;
  // while any is left the undo booster waits.
  const std::vector<int>& curInComingCups() const { return curInComingCups_; }
  void AddInComingCups(int index);
  void RemoveCoimingCups(int index);
  // Endless play ends: the showing completions no longer hold anything back.
  void ClearInComingCups();
  // A tube reset empties the list; the guide puts back the list it borrowed.
  void SetInComingCups(std::vector<int> cups) { curInComingCups_ = std::move(cups); }

  void StartCheckLvComAfterComCup(int index);
  void StopCheckComCor();
  // A tube came back to idle: a check that waited for returning pours starts now.
  void OnTubeBecameIdle();
  // A check waits for a pour still on its way back.
  bool pendingCheckCom() const { return pendingCheckCom_; }
  // The level-complete sequence has started for this level.
  bool isHaveComing() const { return isHaveComing_; }
  // The tube whose change completed the level, as the board record saw it.
  int lastComCupItemIndex() const { return lastComCupItemIndex_; }
  void SetLastComCupItemIndex(int tube) { lastComCupItemIndex_ = tube; }

 private:
  engine::Routine CheckLevelCom();

  CupCtrl& board_;
  std::vector<int> curInComingCups_;
  bool pendingCheckCom_ = false;
  bool isHaveComing_ = false;
  int lastComCupItemIndex_ = -1;
  engine::RoutineHandle checkComRoutine_;
};

}  // namespace Tolvane
