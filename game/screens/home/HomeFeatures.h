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
  // The every-day challenge (EveryChallLevelCrtl): a reward stage waits, or today's level is not done.
  std::function<bool()> EveryChallHasRedPoint;
  // The hosted mini-game entry (H5GaneEntryControl).
  std::function<bool()> H5IsOpenGuide;       // the online switch of the entry
  std::function<bool()> H5IsUnlockEnter;     // IsUnlockH5Enter
  std::function<std::string()> H5GameName;
  std::function<bool(bool& isUnlockGuide)> H5CheckGuide;  // CheckH5GameGuide: a guide is due
  std::function<void(bool)> SetH5Guiding;    // isGuiding
  std::function<void()> H5Enter;             // EnterH5GameEntry
  // The treasure-box activity (HomeMenuUICtrl.NewTreasureIsCanOpenBox).
  std::function<bool()> TreasureCanOpenBox;
  // Every coin-bought skin is unlocked (NewSkinUIControl.isUnlockAllCoinSkin).
  std::function<bool()> IsUnlockAllCoinSkin;
  // A mode's unlock pop-up was shown: its control marks it announced and unlocks it.
  std::function<void(const std::string& mode)> ModeUnlockShown;

  // The trophy challenge's unlock as its settle check records it: a trophy
  // switch is on and the player has passed TrophyLevelUnlockLv. Installed on
  // the start-up road until the trophy challenge keeps its own record.
  static bool TrophyUnlockedByLevel();

  static HomeFeatures& Get();
  static void Reset();
};

}  // namespace Tolvane
