#pragma once
// The level modes; the hub holds the current one and dispatches every
// mode-dependent question by it.

#include <string>

namespace Tolvane {

namespace LevelModelConst {
enum class LevelModelType {
  None = 0,
  NormalModel = 1,
  DairlyChallLevel = 2,
  OnlineTimeLevel = 3,
  NewYearLevel = 4,
  ValentineLevel = 5,
  EndlessTimeLevel = 6,
  EveryChallLevel = 7,
  TrophyChallLevel = 8,
  EndgameLevel = 9,
  StickLevel = 10,
  LipstickLevel = 11,
  SpuzzleLevel = 12,
};
std::string Name(LevelModelType type);
}  // namespace LevelModelConst

using LevelModelConst::LevelModelType;

}  // namespace Tolvane
