#pragma once
// The names of the item kinds, and the looks of a booster button.

#include <string>

#include "game/board/core/PushDir.h"
#include "game/foundation/rewards/ItemType.h"

namespace Tolvane {

std::string ItemTypeName(ItemType type);

enum class ItemState { None = 0, NormalBtn = 1, NormalBtnGray = 2, VideoBtn = 3, VideoBtnGray = 4, ForceGuide = 5 };

}  // namespace Tolvane
