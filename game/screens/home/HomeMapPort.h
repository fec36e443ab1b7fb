#pragma once
// What the home's level map reads of the level line beyond the current and
// highest level: the first-try passes, each level's difficulty, how the last
// level ended and the size of the screen in canvas units. Until the level hub
// installs its own answers, the map answers as for a fresh player: no first
// tries, plain levels, no level-up pending.

#include <functional>

namespace Tolvane {

struct HomeMapPort {
  std::function<bool(int)> IsOncePass;       // LevelControl.oncePassLv contains the index
  std::function<int(int)> LevelDiffType;     // the level row's Difficult; -1 when there is no row
  std::function<bool()> IsLevelUp;           // GameSettleUICtrl.IsLevelUp
  std::function<bool()> IsSkipLevel;         // GameSettleUICtrl.isSkipLevel
  std::function<bool()> NeedOnceFlagAnim;    // LevelControl.isNeedOnceFlagAnim
  std::function<float()> UIScreenHeight;     // LevelControl.UIScreenHeight
  std::function<float()> UIScreenWidth;      // LevelControl.UIScreenWidth

  static HomeMapPort& Get();
  static void Reset();
  // The game's answers: the level hub's first tries and flag animation, the
  // settle screen's level-up and skip flags. Installed by the home screens' start-up.
  static void InstallGameAnswers();
};

}  // namespace Tolvane
