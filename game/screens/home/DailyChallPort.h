#pragma once
// What the daily challenge's entry screen reads of the daily activity: its
// phase, countdown, the cycle's levels and the reward stages. Until the
// activity is built, it answers as for a fresh player at the start of a
// running cycle (first level, a full day left) and entering only logs.

#include <functional>
#include <vector>

namespace Tolvane {

enum class DairlyState { WaitPre = 0, Pre = 1, Run = 2 };

struct DailyChallPort {
  std::function<DairlyState()> curDairlyState;
  std::function<int()> CurTimeDown;   // seconds left in the phase
  std::function<int()> LevelNum;      // levels of a cycle
  std::function<int()> CurLevelIndex;  // the cycle's level the player stands on
  std::function<bool()> LevelIsCom;
  std::function<std::vector<int>()> rewardStage;  // EveryChallLevelCrtl.rewardStage
  std::function<void()> EnterModel;
  std::function<void()> ResetAcitivity;

  static DailyChallPort& Get();
  static void Reset();
};

}  // namespace Tolvane
