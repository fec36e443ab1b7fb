#pragma once
// Whole-board operations over the tube list that its owner calls after a skin
// change or while it decides whether the board may be tested.

namespace Tolvane {

class CupItemControl;
class LevelLoader;

// Rest positions of every row again, from the cup area's row containers as
// they are now; false (nothing changed) without rows or without a cup area.
bool ReCalCupPos(LevelLoader& loader);
// After a tube-skin change: each tube resizes its water and moves to the rest
// position of its place in its row.
void RefreshSkinLayout(CupItemControl& items, LevelLoader& loader);
// Some tube plays its undo animation (never in an endless mode).
bool HaveCupInRev(const CupItemControl& items);

}  // namespace Tolvane
