#pragma once
// What the home asks of the mode and activity features that stand beside it
// (trophy calendar, endgame and ball lines, the dragon-year activity). Until
// each feature installs its own answers, the home answers as for a fresh
// player: nothing unlocked, no guide due, no activity running.

#include <functional>
#include <string>

namespace Tolvane {

struct HomeFeatures {
  std::function<bool()> TrophyIsAreadyUnlock;   // TrophyLevelCtrl.IsAreadyUnlock
  std::function<bool()> TrophyIsInGuiding;      // TrophyLevelCtrl.isInGuiding
  std::function<bool()> EndgameIsInGuiding;     // EndgameLevelContrl.isInGuiding
  std::function<bool()> StickIsInGuiding;       // StickLevelControl.isInGuiding
  std::function<bool()> DragonIsInAct;          // DragonYearActivityControl.IsInAct
  std::function<bool()> EndgameIsComGuide;      // EndgameLevelContrl.IsComGuide
  std::function<void(bool)> SetEndgameInGuiding;
  std::function<void(bool)> SetTrophyInGuiding;
  std::function<void(bool)> SetStickInGuiding;
  // A mode's unlock pop-up was shown: its control marks it announced and unlocks it.
  std::function<void(const std::string& mode)> ModeUnlockShown;

  static HomeFeatures& Get();
  static void Reset();
};

}  // namespace Tolvane
