#pragma once
// Where a picture piece sits on its 756 x 756 page and which window of the
// picture it shows: one grid cell, grown by the shape's outward tabs (a
// 120 x 120 cell, a tab adds 35 px), shifted left or down by the tab.

#include <span>

namespace Tolvane {

enum class OutType { Left = 0, Down = 1, LeftAndDown = 2, Other = 3 };

struct PieceRect {
  float width = 0, height = 0;
  float x = 0, y = 0;  // anchored position, lower-left of the piece
  float gap = 0;       // gapT
  bool placed = false;
};

struct PieceWindow {
  float startU = 0, startV = 0, endU = 0, endV = 0;
};

class PieceGeometry {
 public:
  static constexpr float mainTexSizeW = 756;
  static constexpr float mainTexSizeH = 756;

  // SetBlockRect for column i, row j of a side-`size` grid and a shape of tw x th pixels.
  static PieceRect SetBlockRect(int size, int i, int j, int outType, float tw, float th,
                                float W = mainTexSizeW, float H = mainTexSizeH);
  // The picture window of the piece material (imgBlock filling the piece).
  static PieceWindow BlockWindow(int size, int i, int j, int outType, const PieceRect& r, float W = mainTexSizeW,
                                 float H = mainTexSizeH);
  // The shape numbers (1-based into the shape table) of a side-n grid in
  // spawn order; empty for a side outside 2 to 7.
  static std::span<const int> BlockTypes(int side);
  // The grid side of a chapter of `levelNum` pieces.
  static int Side(int levelNum);
};

}  // namespace Tolvane
