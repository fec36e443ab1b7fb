#pragma once
// The puzzles owner: the one answer to IPuzzleServices. The picture-puzzle
// collection, the diamond puzzle, the mini-game entry and the online chapters
// each live in their own room and answer their part of the face here; what
// no room answers yet keeps the fresh player's answer.

#include <memory>

#include "game/screens/home/FreshPlayerPuzzles.h"

namespace Tolvane {

class PuzzlesOwner : public FreshPlayerPuzzles {
 public:
  PuzzlesOwner();
  ~PuzzlesOwner() override;

  // --- Picture-puzzle collection, diamond puzzle, mini-game entry.

  // --- Online chapters and the limited-time daily activity.
  void OnlineComOneLevel() override;
  bool OnlineIsOpenModel() override;
  bool OnlineIsUnlocked() override;
  void OnlineUnlockDairlyModel() override;
};

struct PuzzlesInstall {
  // Installs the owner on the puzzles seam.
  static void Install();
};

}  // namespace Tolvane
