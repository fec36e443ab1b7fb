#pragma once
// What titles, tasks and the rank rows read of the skin holder: unlocked
// counts, the unlocked foods, whether a kind has coin skins left, the head in
// use. One place, so the skin holder answers all of them at once.

#include <string>

namespace Tolvane::SkinReads {

int CurUnlockSkinNum();          // NewSkinUIControl.curUnlockSkinNum
int HeadAndHeadFrameUnlockNum();  // unlockSkinNums of the head and head-frame kinds
int UnlockFoodNum();              // NewSkinUIControl.UnlockFoods
bool CheckAllCoinSkinIsUnlock(int skinType);
std::string CurHeadSkinName();    // HeadSkinControl.curSkinName; empty when unknown
std::string CurHeadFrameSkinName();  // HeadFrameSkinControl.curSkinName; empty when unknown
int CurGetSpuzzleNum();           // SpuzzleLevelControl.CurGetSpuzzleNum

}  // namespace Tolvane::SkinReads
