/*
 * Holds the seam that hands out the picture-puzzle services, with FreshPlayerPuzzles as its
 * default maker.
 */
#include "game/screens/home/HomePuzzleServices.h"

#include <algorithm>

#include "framework/CLog.h"
#include "game/screens/home/ComingSoonTip.h"

namespace Tolvane {

// std::all_of is true for an empty range, so the first test keeps a chapter without blocks from
// counting as complete.
bool DiamondChapter::IsCom() const {
  return !blocksCom.empty() && std::all_of(blocksCom.begin(), blocksCom.end(), [](bool b) { return b; });
}

namespace {

// Runs the accessor during static initialisation, so the seam exists without waiting for a first
// caller.
const bool kListed = (HomePuzzleServices(), true);

}  // namespace

GameFramework::Seam<IHomePuzzleServices>& HomePuzzleServices() {
  static GameFramework::Seam<IHomePuzzleServices> s("HomePuzzleServices",
                                                    [] { return std::make_unique<FreshPlayerPuzzles>(); });
  return s;
}

void FreshPlayerPuzzles::H5Enter() { ComingSoonTip::Show("H5GaneEntryControl.EnterH5GameEntry"); }
void FreshPlayerPuzzles::SetHavePopH5UnlockPopUI(bool) {
  GameFramework::CLog::UILog("HomePuzzleServices: the mini-game centre unlock was shown; its mode is not in the game yet");
}

std::unique_ptr<IHomePuzzleServices> MakeFreshPlayerPuzzles() { return std::make_unique<FreshPlayerPuzzles>(); }

}  // namespace Tolvane
