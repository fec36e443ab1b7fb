/*
 * Keeps a sparse map from cell to tile name: a cell without an entry is unpainted, and the bounds
 * are worked out from the entries at each call.
 */
#include "debug/gm/Tilemap.h"

#include <algorithm>

namespace Tolvane {

void Tilemap::SetTile(int x, int y, const std::string& name) {
  if (name.empty())
    tiles_.erase({x, y});
  else
    tiles_[{x, y}] = name;
}

std::optional<std::string> Tilemap::GetTile(int x, int y, int z) const {
  if (z != 0) return std::nullopt;
  auto it = tiles_.find({x, y});
  if (it == tiles_.end()) return std::nullopt;
  return it->second;
}

CellBounds Tilemap::cellBounds() const {
  // Maxima below the minima mean no cells; {0, 0, 0, 0} would be a box of one cell.
  if (tiles_.empty()) return {0, 0, -1, -1};
  CellBounds b{std::get<0>(tiles_.begin()->first), std::get<1>(tiles_.begin()->first),
               std::get<0>(tiles_.begin()->first), std::get<1>(tiles_.begin()->first)};
  for (const auto& [cell, name] : tiles_) {
    b.xMin = std::min(b.xMin, std::get<0>(cell));
    b.xMax = std::max(b.xMax, std::get<0>(cell));
    b.yMin = std::min(b.yMin, std::get<1>(cell));
    b.yMax = std::max(b.yMax, std::get<1>(cell));
  }
  return b;
}

}  // namespace Tolvane
