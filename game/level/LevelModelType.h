#pragma once
// The level modes; the hub holds the current one and dispatches every
// mode-dependent question by it. The board declares the values it is told.

#include <string>

#include "game/board/services/BoardLevelServices.h"

namespace Tolvane {

namespace LevelModelConst {
using Tolvane::LevelModelType;
std::string Name(LevelModelType type);
}  // namespace LevelModelConst

}  // namespace Tolvane
