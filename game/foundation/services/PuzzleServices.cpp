/*
 * Holds the completeness test for a chapter page and the puzzle fallback's mini-game calls, which
 * do nothing but write a UI log line.
 */
#include "game/foundation/services/PuzzleServices.h"

#include <algorithm>
#include <memory>

#include "framework/CLog.h"

namespace Tolvane {

// all_of is true for an empty range, so the empty check keeps a page whose blocks aren't filled in
// from counting as complete. Blocks {true, false} give false.
bool DiamondChapter::IsCom() const {
  return !blocksCom.empty() && std::all_of(blocksCom.begin(), blocksCom.end(), [](bool b) { return b; });
}

void NoPuzzles::H5Enter() { GameFramework::CLog::UILog("PuzzleServices: H5GaneEntryControl.EnterH5GameEntry; the mini-game centre is not in the game yet"); }
void NoPuzzles::H5EnterCenter() {
  GameFramework::CLog::UILog("PuzzleServices: H5GaneEntryControl.EnterH5GameCenterEntry; the mini-game centre is not in the game yet");
}
void NoPuzzles::SetHavePopH5UnlockPopUI(bool) {
  GameFramework::CLog::UILog("PuzzleServices: the mini-game centre unlock was shown; its mode is not in the game yet");
}

GameFramework::Seam<IPuzzleServices>& PuzzleServices() {
  static GameFramework::Seam<IPuzzleServices> s("PuzzleServices", [] { return std::make_unique<NoPuzzles>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (PuzzleServices(), true);
}  // namespace

}  // namespace Tolvane
