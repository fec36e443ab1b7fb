#pragma once
// What the ball-line screens ask of the ball line (StickLevelControl): the
// selected and highest reached ball level, the guide and level-up flags and
// the entry into a ball level. Filled from the ball line's control; tests may
// put their own answers in.

#include <functional>

namespace Tolvane {

struct StickLinePort {
  std::function<int()> CurSelectLevelIndex;
  std::function<void(int)> SetCurSelectLevelIndex;
  std::function<int()> CurMaxLevelIndex;
  std::function<void(int)> SetCurMaxLevelIndex;
  std::function<bool()> IsInGuiding;        // StickLevelControl.isInGuiding
  std::function<void(bool)> SetInGuiding;
  std::function<bool()> IsComGuide;         // StickLevelControl.IsComGuide
  std::function<bool()> IsAreadyUnlock;     // switched on and unlocked
  std::function<void(bool)> SetIsAreadyUnlock;
  std::function<bool()> LevelUp;            // StickModelLevelUICtrl.LevelUp, set by StickLevelControl.ComOneLevel
  std::function<void(bool)> SetLevelUp;
  std::function<void()> EnterModel;         // StickLevelControl.EnterModel
  std::function<int()> TopShowLevelNum;     // settings TopShowLevelNum

  static StickLinePort& Get();
  static void Reset();
};

}  // namespace Tolvane
