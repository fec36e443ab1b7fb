#pragma once
// Whole-board operations over the tube list that its owner calls after a skin
// change or while it decides whether the board may be tested.

#include "game/board/core/CupItemData.h"
#include "game/board/core/CupSizeAdpatSystem.h"

namespace Tolvane {

class CupItemControl;
class LevelLoader;

// Rest positions of every row again, from the cup area's row containers as
// they are now; false (nothing changed) without rows or without a cup area.
bool ReCalCupPos(LevelLoader& loader);
// After a tube-skin change: each tube resizes its water and moves to the rest
// position of its place in its row.
void RefreshSkinLayout(CupItemControl& items, LevelLoader& loader);
// The empty tube (or stick) the add-tube booster lays at `at` in row `lineIndex`.
CupItemData AddedTubeData(int index, int lineIndex, SizeVec2 at, int capacity);
// Some tube plays its undo animation (never in an endless mode).
bool HaveCupInRev(const CupItemControl& items);

}  // namespace Tolvane
