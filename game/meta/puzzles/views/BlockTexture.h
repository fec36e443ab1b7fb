#pragma once
// The 16 piece shapes of the picture puzzles: each a mask over a 120 x 120
// cell with an outward tab of 35 px on its left and/or bottom edge and a
// socket where its right or upper neighbour's tab comes in, and the outline
// shown while the piece is selected. Made once, shared by every page.

#include <array>
#include <memory>

#include "game/meta/puzzles/views/PieceGeometry.h"

namespace engine {
class Texture2D;
}

namespace Tolvane {

struct TextureType {
  engine::Texture2D* texture = nullptr;        // the shape mask (alpha)
  OutType outType = OutType::Other;
  engine::Texture2D* selectTexture = nullptr;  // the selection outline
};

class BlockTexture {
 public:
  static constexpr int kCell = 120, kTab = 35, kShapes = 16;
  // The shared table; shape number k is entry k - 1.
  static const BlockTexture& Shared();
  // A table of its own, made now (what Shared makes once; benchmarks).
  static std::unique_ptr<BlockTexture> Make();
  const TextureType* Shape(int number) const;
  std::array<TextureType, kShapes> textures;

 private:
  BlockTexture();
  std::array<std::unique_ptr<engine::Texture2D>, kShapes * 2> owned_;
};

}  // namespace Tolvane
