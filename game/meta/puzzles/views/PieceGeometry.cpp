/*
 * Computes the place and size of a piece on the page and the matching part of the picture.
 * BlockWindow takes the rectangle from SetBlockRect for the same cell and shape, so both shift by
 * the same gap. The code keeps no state.
 */
#include "game/meta/puzzles/views/PieceGeometry.h"

#include <cmath>

namespace Tolvane {

namespace {

constexpr int kType2[] = {15, 11, 4, 16};
constexpr int kType3[] = {1, 5, 11, 2, 6, 12, 4, 7, 14};
constexpr int kType4[] = {15, 8, 5, 11, 3, 9, 6, 12, 2, 6, 9, 13, 4, 7, 10, 16};
constexpr int kType5[] = {1, 5, 8, 5, 11, 2, 6, 9, 6, 12, 3, 9, 6, 9, 13, 2, 6, 9, 6, 12, 4, 7, 10, 7, 14};
constexpr int kType6[] = {15, 8, 5, 8, 5, 11, 3, 9, 6, 9, 6, 12, 2, 6, 9, 6, 9, 13,
                          3,  9, 6, 9, 6, 12, 2, 6, 9, 6, 9, 13, 4, 7, 10, 7, 10, 16};
constexpr int kType7[] = {1, 5, 8, 5, 8, 5, 11, 2, 6, 9, 6, 9, 6, 12, 3, 9, 6, 9, 6, 9, 13, 2, 6, 9, 6,
                          9, 6, 12, 3, 9, 6, 9, 6, 9, 13, 2, 6, 9, 6, 9, 6, 12, 4, 7, 10, 7, 10, 7, 14};

}  // namespace

PieceRect PieceGeometry::SetBlockRect(int size, int i, int j, int outType, float tw, float th, float W, float H) {
  PieceRect r;
  // Invalid sizes return a rectangle with placed still false, as does an unknown outType, though
  // that one carries a width and height.
  if (size <= 0 || tw <= 0 || th <= 0) return r;
  float w = W / static_cast<float>(size), h = H / static_cast<float>(size);
  if (th >= 121 && tw >= 121) {
    h = h * th / 120;
    w = w * tw / 120;
  } else if (th > 120) {
    // With tabs on one axis only, the other side is the plain cell and the shape's aspect ratio
    // gives the long side. On a 6-wide grid the cell is 126, so a 120 x 155 shape becomes 126 x
    // 162.75.
    h = w * th / tw;
  } else if (tw > 120) {
    w = h * tw / th;
  }
  r.width = w;
  r.height = h;
  const float x0 = static_cast<float>(i) * W / static_cast<float>(size);
  const float y0 = static_cast<float>(j) * H / static_cast<float>(size);
  switch (static_cast<OutType>(outType)) {
    case OutType::Left:
      // The 35 px tab at the piece's scale: 162.75 * 35 / 155 = 36.75. In column 2 of 6, x becomes
      // 252 - 36.75 = 215.25.
      r.gap = w * 35 / tw;
      r = {w, h, x0 - r.gap, y0, r.gap, true};
      break;
    case OutType::Down:
      r.gap = h * 35 / th;
      r = {w, h, x0, y0 - r.gap, r.gap, true};
      break;
    case OutType::LeftAndDown:
      // The vertical tab is used for both shifts.
      r.gap = h * 35 / th;
      r = {w, h, x0 - r.gap, y0 - r.gap, r.gap, true};
      break;
    case OutType::Other:
      r = {w, h, x0, y0, 0, true};
      break;
  }
  return r;
}

PieceWindow PieceGeometry::BlockWindow(int size, int i, int j, int outType, const PieceRect& r, float W, float H) {
  // Needs size above 0. For that Left piece, u runs from 215.25 / 756 = 0.285 to 378 / 756 = 0.5,
  // the right edge of its cell.
  const float scale = 1.0f / static_cast<float>(size);
  float u = static_cast<float>(i) * scale, v = static_cast<float>(j) * scale;
  switch (static_cast<OutType>(outType)) {
    case OutType::LeftAndDown:
      u -= r.gap / W;
      v -= r.gap / H;
      break;
    case OutType::Down: v -= r.gap / H; break;
    case OutType::Left: u -= r.gap / W; break;
    case OutType::Other: break;
  }
  return {u, v, u + r.width / W, v + r.height / H};
}

// Each table has side * side entries, and the span points at static data, so it stays valid.
std::span<const int> PieceGeometry::BlockTypes(int side) {
  switch (side) {
    case 2: return kType2;
    case 3: return kType3;
    case 4: return kType4;
    case 5: return kType5;
    case 6: return kType6;
    case 7: return kType7;
    default: return {};
  }
}

int PieceGeometry::Side(int levelNum) {
  if (levelNum <= 0) return 0;
  // The whole part of the root, so 10 pieces give 3. The two loops correct a root that rounding
  // left one off.
  int s = static_cast<int>(std::sqrt(static_cast<double>(levelNum)));
  while ((s + 1) * (s + 1) <= levelNum) ++s;
  while (s * s > levelNum) --s;
  return s;
}

}  // namespace Tolvane
