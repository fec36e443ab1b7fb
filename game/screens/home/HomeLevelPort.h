#pragma once
// What the home asks of the level hub: the current and highest reached level,
// the coin balance and the entry into the normal line, answered by the level
// hub (LevelControl and NormalLevelControl); tests may put their own in.

#include <functional>

namespace Tolvane {

struct HomeLevelPort {
  std::function<int()> CurLevelIndex;
  std::function<void(int)> SetCurLevelIndex;
  std::function<int()> CurMaxLevelIndex;
  std::function<void(int)> SetCurMaxLevelIndex;
  std::function<int()> CoinNum;
  std::function<void()> EnterNormalModel;  // NormalLevelControl.EnterModel

  static HomeLevelPort& Get();
  // Back to the level hub's answers.
  static void Reset();
};

}  // namespace Tolvane
