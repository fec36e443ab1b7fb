#pragma once
// What the home asks of the level hub: the current and highest reached level,
// the coin balance and the entry into the normal line, answered by the level
// hub (LevelControl and NormalLevelControl); tests may put their own in.

#include <cstdint>
#include <functional>

namespace Tolvane {

struct HomeLevelPort {
  std::function<int()> CurLevelIndex;
  std::function<void(int)> SetCurLevelIndex;
  std::function<int()> CurMaxLevelIndex;
  std::function<void(int)> SetCurMaxLevelIndex;
  std::function<int()> CoinNum;
  std::function<void()> EnterNormalModel;  // NormalLevelControl.EnterModel
  // The savings pot.
  std::function<bool()> IsUnlockSavePort;
  std::function<int()> SavePortCoin;
  std::function<bool()> SavePortIsFill;
  std::function<int64_t()> SavePortShakeStartTimeSpan;        // ms stamp of the last shake, 0 for none
  std::function<void(int64_t)> SetSavePortShakeStartTimeSpan;  // saved
  std::function<int()> SavePortShakeCD;                        // seconds between two shakes
  std::function<int64_t()> NowTimeSpan;                        // UtilityWays.GetCurTimeSpan

  static HomeLevelPort& Get();
  // Back to the level hub's answers.
  static void Reset();
};

}  // namespace Tolvane
