/*
 * Checks the numbers behind the puzzle pages without building a scene. SetBlockRect turns a
 * piece's place and outType into a rectangle on a picture 756 units wide, and BlockWindow takes
 * that rectangle to find the part of the picture the piece shows, so the rectangle has to be made
 * first. The chapter flags' range and positions are plain functions of the chapter count and the
 * current number.
 */
#include <gtest/gtest.h>

#include "game/meta/puzzles/views/ChapterLayout.h"
#include "game/meta/puzzles/views/PieceGeometry.h"

namespace {

using namespace Tolvane;

struct RectCase {
  int outType;
  float tw, th;
  int i, j;
  float w, h, x, y, gap;
};

TEST(PieceGeometry, PiecesOfASideThreeGrid) {
  // A side of three gives cells of 756 / 3 = 252, so mask pixels scale by 252 / 120 = 2.1: 155
  // becomes 325.5 and the 35 extra become the gap of 73.5.
  const RectCase cases[] = {
      {3, 120, 120, 1, 2, 252, 252, 252, 504, 0},
      {2, 155, 155, 1, 1, 325.5f, 325.5f, 252 - 73.5f, 252 - 73.5f, 73.5f},
      {2, 155, 155, 2, 0, 325.5f, 325.5f, 504 - 73.5f, -73.5f, 73.5f},
      {0, 155, 120, 1, 0, 325.5f, 252, 252 - 73.5f, 0, 73.5f},
      {1, 120, 155, 0, 1, 252, 325.5f, 0, 252 - 73.5f, 73.5f},
  };
  for (const auto& c : cases) {
    const PieceRect r = PieceGeometry::SetBlockRect(3, c.i, c.j, c.outType, c.tw, c.th);
    SCOPED_TRACE(testing::Message() << "outType " << c.outType << " at " << c.i << "," << c.j);
    EXPECT_TRUE(r.placed);
    EXPECT_FLOAT_EQ(r.width, c.w);
    EXPECT_FLOAT_EQ(r.height, c.h);
    EXPECT_FLOAT_EQ(r.x, c.x);
    EXPECT_FLOAT_EQ(r.y, c.y);
    EXPECT_FLOAT_EQ(r.gap, c.gap);
  }
  EXPECT_FALSE(PieceGeometry::SetBlockRect(3, 0, 0, 7, 120, 120).placed) << "an unknown shape kind stays unplaced";
}

TEST(PieceGeometry, MaterialWindowStartsTheTabEarlier) {
  for (int i = 0; i < 3; ++i) {
    const PieceRect r = PieceGeometry::SetBlockRect(3, i, i, 2, 155, 155);
    const PieceWindow w = PieceGeometry::BlockWindow(3, i, i, 2, r);
    // For i = 0 the window starts below zero, at -73.5 / 756, since the tab reaches past the
    // picture's edge.
    EXPECT_FLOAT_EQ(w.startU, i / 3.0f - 73.5f / 756);
    EXPECT_FLOAT_EQ(w.startV, i / 3.0f - 73.5f / 756);
    EXPECT_FLOAT_EQ(w.endU, w.startU + 325.5f / 756);
  }
  const PieceRect plain = PieceGeometry::SetBlockRect(3, 2, 1, 3, 120, 120);
  const PieceWindow w = PieceGeometry::BlockWindow(3, 2, 1, 3, plain);
  EXPECT_FLOAT_EQ(w.startU, 2 / 3.0f);
  EXPECT_FLOAT_EQ(w.endV, 2 / 3.0f);
}

TEST(PieceGeometry, ShapeTablesCoverSidesTwoToSeven) {
  for (int side = 2; side <= 7; ++side) EXPECT_EQ(PieceGeometry::BlockTypes(side).size(), static_cast<size_t>(side * side));
  EXPECT_TRUE(PieceGeometry::BlockTypes(1).empty());
  EXPECT_TRUE(PieceGeometry::BlockTypes(8).empty());
  EXPECT_EQ(PieceGeometry::Side(49), 7);
  EXPECT_EQ(PieceGeometry::Side(10), 3);
}

TEST(ChapterLayout, TheCollectionShowsAtMostFiveFlags) {
  struct Case {
    int c, n, first, last;
  };
  // Five flags around n, slid back into 1 to c: n = 7 of 8 would be 5 to 9 and becomes 4 to 8.
  for (const Case& k : {Case{8, 6, 4, 8}, Case{8, 7, 4, 8}, Case{8, 8, 4, 8}, Case{8, 2, 1, 5}, Case{8, 4, 2, 6},
                        Case{3, 3, 1, 3}}) {
    EXPECT_EQ(ChapterLayout::FlagWindow(k.c, k.n), std::make_pair(k.first, k.last)) << k.c << " chapters, " << k.n;
  }
}

TEST(ChapterLayout, DiamondFlagsWidenTheCurrentOne) {
  EXPECT_EQ(ChapterLayout::DiamondFlagX(3, 2), (std::vector<float>{0, 184, 440}));
  EXPECT_FLOAT_EQ(ChapterLayout::DiamondFlagContentWidth(3), 584);
  EXPECT_TRUE(ChapterLayout::DiamondFlagX(1, 1).empty()) << "a single chapter has no flags";
  EXPECT_FLOAT_EQ(ChapterLayout::PageX(2), 1832);
}

}  // namespace
