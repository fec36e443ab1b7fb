#include "game/meta/ranks/SkinReads.h"

#include "game/foundation/services/SkinServices.h"

namespace Tolvane::SkinReads {

// The skin holder and the picture puzzles are not joined here yet: a fresh
// player's counts, and the skins face's one answer on coin skins.
int CurUnlockSkinNum() { return 0; }
int HeadAndHeadFrameUnlockNum() { return 0; }
int UnlockFoodNum() { return 0; }
bool CheckAllCoinSkinIsUnlock(int) { return SkinServices()->IsUnlockAllCoinSkin(); }
std::string CurHeadSkinName() { return {}; }
int CurGetSpuzzleNum() { return 0; }

}  // namespace Tolvane::SkinReads
