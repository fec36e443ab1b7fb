#pragma once
// For level design: logs the names of the tiles painted on the tile map of
// its object when it starts, column by column.

#include <sstream>
#include <string>

#include "engine/core/Behaviour.h"

namespace Tolvane {

class Tilemap;

class ReadBlockData : public engine::Behaviour {
 public:
  void Start() override;
  std::string GetCupData();

 private:
  Tilemap* tilemap = nullptr;
  // Kept across calls, as a second call appends to what the first wrote.
  std::ostringstream textBuilder;
  bool wrote_ = false;
};

}  // namespace Tolvane
