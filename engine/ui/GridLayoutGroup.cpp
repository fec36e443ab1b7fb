/*
 * Sizes and places children in equal cells. CalculateLayoutInput reports the room the grid asks
 * for along one axis, and SetLayout then acts on the real rectangle. Both run the horizontal axis
 * before the vertical one, because the vertical input reads the settled width and the horizontal
 * SetLayout pass only sizes children, leaving all positions to the vertical pass. A column or row
 * count below 1 is treated as 1 throughout.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GridLayoutGroup::CalculateLayoutInput(int axis) {
  int n = static_cast<int>(RectChildren().size());
  if (axis == 0) {
    int minCols = 1, prefCols = 1;
    if (constraint == Constraint::FixedColumnCount) {
      minCols = prefCols = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
      // Columns needed for a fixed row count, rounded up: 7 children in 3 rows give 2.333, so 3
      // columns. The 0.001 keeps float error on an exact quotient from adding an empty column.
      minCols = prefCols = static_cast<int>(std::ceil(n / static_cast<float>(std::max(1, constraintCount)) - 0.001f));
    } else {
      minCols = 1;
      // With no fixed count the preferred shape is close to square: 10 children give a root of
      // 3.16, so 4 columns, while the minimum stays at one column.
      prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    float pad = padding_.horizontal();
    // Each column brings one gap, and the last gap is taken off again: 3 columns of 100 with
    // spacing 10 need 330 - 10 = 320 plus padding. The flexible size of -1 means "not set" to the
    // size lookup in LayoutElement.cpp.
    SetTotals(0, pad + (cellSize.x + spacing.x) * minCols - spacing.x, pad + (cellSize.x + spacing.x) * prefCols - spacing.x, -1);
  } else {
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
      rows = static_cast<int>(std::ceil(n / static_cast<float>(std::max(1, constraintCount)) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
      rows = std::max(1, constraintCount);
    } else {
      float width = rectTransform().rect().width;
      // One spacing is added to the width because the last column has no gap after it: 320 wide
      // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The 0.001 keeps an exact fit
      // from rounding down to 2.
      int cols = std::max(1, static_cast<int>(std::floor((width - padding_.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
      rows = static_cast<int>(std::ceil(n / static_cast<float>(cols)));
    }
    float pad = padding_.vertical();
    float h = pad + (cellSize.y + spacing.y) * rows - spacing.y;
    SetTotals(1, h, h, -1);
  }
}

void GridLayoutGroup::SetLayout(int axis) {
  auto children = RectChildren();
  int n = static_cast<int>(children.size());
  if (axis == 0) {
    // Sizes are set in the horizontal pass; positions in the vertical one.
    for (auto* c : children) {
      c->SetAnchors({0, 1}, {0, 1});
      c->SetSizeDelta(cellSize);
    }
    return;
  }
  Vector2 size = rectTransform().rect().size();
  int cellX = 1, cellY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellX = std::max(1, constraintCount);
    // Integer division rounded up: 7 children in 3 columns give 9 / 3 = 3 rows.
    cellY = n > cellX ? (n + cellX - 1) / cellX : 1;
  } else if (constraint == Constraint::FixedRowCount) {
    cellY = std::max(1, constraintCount);
    cellX = n > cellY ? (n + cellY - 1) / cellY : 1;
  } else {
    // A cell step of zero or less can't be divided by, so the count becomes a huge number that the
    // clamps below cut to what the children need.
    cellX = cellSize.x + spacing.x <= 0 ? 1 << 20
                                        : std::max(1, static_cast<int>(std::floor((size.x - padding_.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    cellY = cellSize.y + spacing.y <= 0 ? 1 << 20
                                        : std::max(1, static_cast<int>(std::floor((size.y - padding_.vertical() + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
  }
  // Corner values split into two flags, right (remainder) and lower (quotient): LowerRight is 3,
  // giving 1 and 1.
  int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
  int perMain, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perMain = cellX;
    // Only cells in use count towards the block that gets aligned: 5 children with room for 8
    // columns make a block of 5 by 1, not 8 wide.
    actualX = std::clamp(cellX, 1, std::max(1, n));
    actualY = std::clamp(cellY, 1, std::max(1, (n + perMain - 1) / std::max(1, perMain)));
  } else {
    perMain = cellY;
    actualY = std::clamp(cellY, 1, std::max(1, n));
    actualX = std::clamp(cellX, 1, std::max(1, (n + perMain - 1) / std::max(1, perMain)));
  }
  Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
  Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    int px, py;
    if (startAxis == Axis::Horizontal) {
      px = i % perMain;
      py = i / perMain;
    } else {
      px = i / perMain;
      py = i % perMain;
    }
    // Filling from the right or the bottom mirrors the index inside the used block: with 3
    // columns, 0 becomes 2.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    SetChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
    SetChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
  }
}

}  // namespace engine
