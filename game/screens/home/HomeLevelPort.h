#pragma once
// What the home asks of the level hub: the current and highest reached level,
// the coin balance and the entry into the normal line. Until the level hub
// installs its own answers, the home answers as a fresh player would.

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
  // Back to the fresh player's answers.
  static void Reset();
};

}  // namespace Tolvane
