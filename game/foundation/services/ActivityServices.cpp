/*
 * Gives the no-activities default its logging bodies and owns the single activity seam built
 * around it. The logged calls change no state: progress and select_ move only through the methods
 * defined inline in the class.
 */
#include "game/foundation/services/ActivityServices.h"

#include <memory>

#include "framework/CLog.h"

namespace Tolvane {

void NoActivities::DairlyEnterModel() { GameFramework::CLog::UILog("ActivityServices: DairlyLevelControl.EnterModel; the daily mode is not in the game yet"); }
void NoActivities::EveryChallEnterModel() { GameFramework::CLog::UILog("ActivityServices: EveryChallLevelCrtl.EnterModel; the every-day mode is not in the game yet"); }
void NoActivities::DragonStartTryOutSkin(int kind) {
  GameFramework::CLog::UILog("ActivityServices: StartTryOutSkin(" + std::to_string(kind) + "); the dragon-year activity is not in the game yet");
}
// No try-out begins here, so DragonSkinIsTryout and DragonTryoutSeconds go on answering false and
// 0.
void NoActivities::DragonContinueTryOutSkin(int kind, long long ms) {
  GameFramework::CLog::UILog("ActivityServices: ContinueTryOutSkin(" + std::to_string(kind) + ", " + std::to_string(ms) +
                             "); the dragon-year activity is not in the game yet");
}
void NoActivities::TrophyEnterModel() { GameFramework::CLog::UILog("ActivityServices: TrophyLevelCtrl.EnterModel; the trophy mode is not in the game yet"); }
// The flag is dropped: EveryChallIsAreadyUnlock still answers false afterwards.
void NoActivities::EveryChallSetIsAreadyUnlock(bool) {
  GameFramework::CLog::UILog("ActivityServices: the every-day challenge unlock was shown; its mode is not in the game yet");
}

// The static is built on the first call, so kListed can reach it during static initialisation
// without depending on the order of source files; later calls return the same seam.
GameFramework::Seam<IActivityServices>& ActivityServices() {
  static GameFramework::Seam<IActivityServices> s("ActivityServices", [] { return std::make_unique<NoActivities>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (ActivityServices(), true);
}  // namespace

}  // namespace Tolvane
