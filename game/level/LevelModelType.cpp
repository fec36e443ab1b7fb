#include "game/level/LevelModelType.h"

namespace Tolvane::LevelModelConst {

std::string Name(LevelModelType type) {
  static const char* const names[] = {"None",           "NormalModel",      "DairlyChallLevel", "OnlineTimeLevel",
                                      "NewYearLevel",   "ValentineLevel",   "EndlessTimeLevel", "EveryChallLevel",
                                      "TrophyChallLevel", "EndgameLevel",   "StickLevel",       "LipstickLevel",
                                      "SpuzzleLevel"};
  const int i = static_cast<int>(type);
  return i >= 0 && i < 13 ? names[i] : std::to_string(i);
}

}  // namespace Tolvane::LevelModelConst
