/*
 * Joins the names of the painted tiles, read through the tile map's bounds, into one
 * comma-separated line and logs it behind the object's name.
 */
#include "debug/gm/ReadBlockData.h"

#include "debug/gm/Tilemap.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Tolvane {

void ReadBlockData::Start() { engine::Debug::Log(gameObject().Name() + ":" + GetCupData()); }

std::string ReadBlockData::GetCupData() {
  if (!tilemap) tilemap = gameObject().GetComponent<Tilemap>();
  if (!tilemap) return textBuilder.str();
  const CellBounds b = tilemap->cellBounds();
  // Both ends belong to the box, hence <=; an empty map's maxima of -1 skip the loops.
  for (int x = b.xMin; x <= b.xMax; ++x)
    for (int y = b.yMin; y <= b.yMax; ++y) {
      auto tile = tilemap->GetTile(x, y, 0);
      if (!tile) continue;
      if (wrote_) textBuilder << ",";
      textBuilder << *tile;
      wrote_ = true;
    }
  return textBuilder.str();
}

}  // namespace Tolvane
