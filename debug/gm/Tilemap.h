#pragma once
// A grid of named tiles on a level designer's object (the engine's tile map
// stands in here: only the tools read it).

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/Component.h"

namespace Tolvane {

struct CellBounds {
  int xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // both ends included
};

class Tilemap : public engine::Component {
 public:
  void SetTile(int x, int y, const std::string& name);
  std::optional<std::string> GetTile(int x, int y, int z = 0) const;
  // The smallest box around every painted cell; empty when none is.
  CellBounds cellBounds() const;
  bool empty() const { return tiles_.empty(); }

 private:
  std::map<std::tuple<int, int>, std::string> tiles_;
};

}  // namespace Tolvane
