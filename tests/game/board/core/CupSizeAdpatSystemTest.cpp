/*
 * Checks the tube measures against values worked out by hand from one fixed skin. A test sets the
 * level shape, gives the sizing an area for one row, and reads back width, height and the gaps and
 * pivots scaled from them. The expected numbers rest on a reference tube of 168 by 640. The stick
 * tests attach a second measuring object, which the sizing updates as it goes, so both are read
 * after each size call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/board/core/CupSizeAdpatSystem.h"

namespace {

using Tolvane::CupSizeAdpatSystem;
using Tolvane::CupSizeSkin;
using Tolvane::PushDir;

CupSizeSkin Skin() {
  CupSizeSkin s;
  s.id = 1;
  s.topGap = 64;
  s.bottomGap = 32;
  s.horMinGap = 14;
  s.tapBotomGap = 40;
  s.leftTopGap = 12;
  s.rightTopGap = 16;
  s.capTopDisGap = 10;
  s.capTopEmpGap = 6;
  s.capW = 150;
  s.capH = 60;
  s.pushLineW = 20;
  s.capInitPos = 10;
  // Gaps between tubes as a share of the tube width, second number over first: 0.5, 0.4 and 0.3.
  // The list starts at a row of two tubes.
  s.cupOffsetSp = {{10, 5}, {10, 4}, {10, 3}};
  s.fourWaterAngle = {50, 65, 78, 88, 95};
  s.fifWaterAngle = {48, 60, 70, 80, 88, 95};
  s.sideSpace = 40;
  return s;
}

// Gives the sizing a provider rather than a skin, so the row is asked for when it is needed and
// may also be absent.
CupSizeAdpatSystem Make() { return CupSizeAdpatSystem([] { return std::optional<CupSizeSkin>(Skin()); }, 0.25f); }

TEST(CupSizeAdpatSystem, TwoRowsInAWideAreaCapAtTheReferenceTube) {
  auto sizing = Make();
  sizing.SetLevelShape(2, 5);
  sizing.SetCurCupSizeV(900.0f, 5000.0f, 0);
  EXPECT_FLOAT_EQ(sizing.CupW(), 168.0f);
  EXPECT_FLOAT_EQ(sizing.CupH(), 640.0f);
  // The row height now decides, and the width follows the reference ratio: 300 * 168 / 640 =
  // 78.75.
  sizing.SetCurCupSizeV(300.0f, 5000.0f, 0);
  EXPECT_FLOAT_EQ(sizing.CupH(), 300.0f) << "never taller than the row";
  EXPECT_FLOAT_EQ(sizing.CupW(), 300.0f * 168.0f / 640.0f);
}

TEST(CupSizeAdpatSystem, OneRowInANarrowAreaWidthDecides) {
  auto sizing = Make();
  sizing.SetLevelShape(1, 6);
  sizing.SetCurCupSizeV(2000.0f, 640.0f, 0);
  // w = 600, gap for 6 tubes = 3/10 clamped to the last entry.
  const float expect = 600.0f / (0.3f * 5.0f + 6.0f) / (1.0f - 28.0f / 168.0f);
  // 600 / 7.5 gives 80 per tube, and dividing by 1 - 28 / 168 gives 96. The 28 is the sum of the
  // left and right gaps, 12 + 16. The height comes to about 365.7, well below the row's 2000.
  EXPECT_NEAR(sizing.CupW(), expect, 1e-3);
  EXPECT_NEAR(sizing.CupH(), expect * 640.0f / 168.0f, 1e-2);
}

TEST(CupSizeAdpatSystem, FourRowsTakeTheRowHeightAndNarrowWhenTooWide) {
  auto sizing = Make();
  sizing.SetLevelShape(4, 5);
  sizing.SetCurCupSizeV(320.0f, 2000.0f, 0);
  EXPECT_FLOAT_EQ(sizing.CupH(), 320.0f);
  // The side space of 40 leaves 300 units, shared by five tubes without a gap: 60 each. The height
  // shrinks with the width to about 228.6.
  sizing.SetCurCupSizeV(320.0f, 340.0f, 0);  // w = 300 < 84 x 5
  EXPECT_FLOAT_EQ(sizing.CupW(), 60.0f);
  EXPECT_FLOAT_EQ(sizing.CupH(), 60.0f * 640.0f / 168.0f);
}

TEST(CupSizeAdpatSystem, RankGapClampsIntoTheList) {
  auto sizing = Make();
  EXPECT_FLOAT_EQ(sizing.GetCupRankGap(2), 0.5f);
  EXPECT_FLOAT_EQ(sizing.GetCupRankGap(3), 0.4f);
  EXPECT_FLOAT_EQ(sizing.GetCupRankGap(9), 0.3f);
  // A count below two takes the first entry, just as one past the end takes the last.
  EXPECT_FLOAT_EQ(sizing.GetCupRankGap(0), 0.5f);
}

TEST(CupSizeAdpatSystem, TiltTableByCapacity) {
  auto sizing = Make();
  EXPECT_EQ(sizing.GetCurCupRot(4, 1), 65);
  EXPECT_EQ(sizing.GetCurCupRot(5, 1), 60);
  // Index 5 exists only in the six-entry table, so a capacity of 3 reads the same table as a
  // capacity of 5.
  EXPECT_EQ(sizing.GetCurCupRot(3, 5), 95);
  EXPECT_EQ(sizing.GetCurCupRot(4, 9), 0) << "past the table";
}

TEST(CupSizeAdpatSystem, MeasuresFollowTheTubeSize) {
  auto sizing = Make();
  sizing.SetLevelCapacity(4);
  sizing.SetCurCupSizeVByCupH(320.0f);  // half the reference
  EXPECT_FLOAT_EQ(sizing.CupW(), 84.0f);
  EXPECT_FLOAT_EQ(sizing.cupTopGap(), 32.0f);
  // The inner height is what remains without the halved bottom and top gaps: 320 - 16 - 32 = 272.
  EXPECT_FLOAT_EQ(sizing.CupRealH(), 320.0f - 16.0f - 32.0f);
  // The frame is 5 units at full size and is halved with the tube. One layer is then 267 * 0.85 /
  // 4, about 56.74 units.
  const float frame = 2.5f;
  EXPECT_FLOAT_EQ(sizing.GetPerWaterH(4), (272.0f - 2.0f * frame) * 0.85f / 4.0f);
  EXPECT_FLOAT_EQ(sizing.CurPerWaterH(), sizing.GetPerWaterH(4));
  EXPECT_FLOAT_EQ(sizing.CupUpH(), 272.0f * 0.25f);
  // The cap keeps its 150 to 60 ratio: at half size it is 75 wide and 30 high.
  EXPECT_FLOAT_EQ(sizing.cupCapWH_value.CurValue02, 75.0f * 60.0f / 150.0f) << "cap height from cap width";
  EXPECT_FLOAT_EQ(sizing.cupTapWH_value.CurValue02, 44.0f * 168.0f / 88.0f) << "tap height from tap width";
  EXPECT_FLOAT_EQ(sizing.CupCapInitUpOff(), 32.0f);
  EXPECT_FLOAT_EQ(sizing.CurCupWRemoveMinGap(), 84.0f - 14.0f);
}

TEST(CupSizeAdpatSystem, PivotsBySide) {
  auto sizing = Make();
  // At the reference height the scale is 1, so the skin's gaps enter the sums below unchanged.
  sizing.SetCurCupSizeVByCupH(640.0f);
  const auto left = sizing.GetCurPushCupPivot(PushDir::Left);
  EXPECT_FLOAT_EQ(left.x, (5.0f + 12.0f) / 168.0f);
  EXPECT_FLOAT_EQ(left.y, 1.0f - (64.0f + 5.0f + 10.0f) / 640.0f);
  EXPECT_FLOAT_EQ(sizing.GetCurPushCupPivot(PushDir::Right).x, 1.0f - (5.0f + 16.0f) / 168.0f);
  EXPECT_FLOAT_EQ(sizing.GetCurPushCupPivot(PushDir::None).x, 0.5f);
  Tolvane::SizeVec2 min, max, pos;
  sizing.SetMidLinePivot(PushDir::Right, min, max, pos);
  EXPECT_FLOAT_EQ(min.x, 1.0f);
  // Measured from the right edge, where the anchor sits, so frame and right gap count inwards: -(5
  // + 16).
  EXPECT_FLOAT_EQ(pos.x, -21.0f);
  EXPECT_FLOAT_EQ(pos.y, -79.0f);
  sizing.SetMidLinePivot(PushDir::None, min, max, pos);
  EXPECT_FLOAT_EQ(pos.y, 40.0f);
  Tolvane::SizeVec2 offset;
  const auto pivot = sizing.GetCurPushWaterItemPivot(PushDir::Left, offset);
  EXPECT_FLOAT_EQ(pivot.y, 0.0f);
  // Half of the inner width, 168 - 28 = 140, to the left: -70.
  EXPECT_FLOAT_EQ(offset.x, -0.5f * (168.0f - 28.0f));
}

TEST(CupSizeAdpatSystem, SkinWithoutSizeRowKeepsMeasures) {
  bool haveRow = true;
  CupSizeAdpatSystem sizing([&] { return haveRow ? std::optional<CupSizeSkin>(Skin()) : std::nullopt; }, 0.25f);
  sizing.SetCurCupSizeVByCupH(640.0f);
  // The provider reads this flag by reference, so the refresh below finds no row. The measures
  // taken from the earlier row must stay rather than drop to zero.
  haveRow = false;
  sizing.RefreshCupSkin();
  EXPECT_FLOAT_EQ(sizing.cupTopGap(), 64.0f);
  EXPECT_FLOAT_EQ(sizing.GetCupRankGap(2), 0.5f);
}

}  // namespace

namespace {

// Sticks: the height is the stick board's for the row, the width the piece's,
// and a narrow area shrinks the pieces until the widest row fits.
TEST(CupSizeAdpatSystem, SticksTakeTheStickHeightAndThePieceWidth) {
  Tolvane::StickMeasures stick;
  Tolvane::StickSettings st;
  st.StickDownGap = 30;
  st.curCupOffsetSp = {{10, 6}, {10, 5}, {10, 4}};
  stick.ApplySettings(st);
  // The third source gives the capacity, so four pieces stand on each stick.
  stick.SetSources(nullptr, nullptr, [] { return 4; });
  auto sizing = Make();
  sizing.SetStickMode(&stick);
  sizing.SetLevelShape(1, 3);
  sizing.SetCurCupSizeV(900.0f, 720.0f, 0);
  // Pieces fill 0.94 of the stick above its lower gap: 30 + 4 * 112 / 0.94 is about 506.6, which
  // fits into the row of 900.
  EXPECT_NEAR(sizing.CupH(), 30.0f + 4 * 112.0f / 0.94f, 0.01f);
  EXPECT_FLOAT_EQ(stick.foodH(), 112.0f);
  EXPECT_FLOAT_EQ(sizing.CupW(), stick.foodW());
  // The gap for three sticks comes from the stick's own list, where it is 0.5. The skin's list
  // would give 0.4.
  EXPECT_FLOAT_EQ(sizing.CupRankSpaceW(), (1.0f + 0.5f) * stick.foodW());

  sizing.SetLevelShape(1, 6);
  sizing.SetCurCupSizeV(900.0f, 720.0f, 0);
  // Six sticks with a 0.4 gap in 680 units: each piece at most 680 / (1.4 * 6) wide.
  EXPECT_LE(stick.foodW(), 680.0f / (1.4f * 6.0f) + 0.01f);
  // This counts a gap after the last stick too, so six sticks with their spacing stay within 720 -
  // 40 = 680 units.
  EXPECT_LE(sizing.CupRankSpaceW() * 6.0f, 680.0f + 0.1f);
  EXPECT_NEAR(stick.foodH(), (sizing.CupH() - 30.0f) * 0.94f / 4.0f, 0.01f) << "pieces fill the stick they stand on";
}

// The prop guide's demo board leaves room for its hovering pieces even with
// one row that fits: the stick height drops by the hover share and 0.20895523
// of the row, the width follows the tube ratio again and the pieces the height.
// A level's board of one row keeps the stick board's height.
TEST(CupSizeAdpatSystem, TheGuideBoardAlwaysTakesTheHoverReducedHeight) {
  Tolvane::StickMeasures stick;
  Tolvane::StickSettings st;
  st.StickDownGap = 30;
  st.BallUpH = 20;
  st.curCupOffsetSp = {{10, 5}};
  stick.ApplySettings(st);
  stick.SetSources(nullptr, nullptr, [] { return 4; });
  const float rowH = 700.0f;
  const float levelH = 30.0f + 4 * 112.0f / 0.94f;
  // Both passes use the same area and shape, so the guide flag alone makes the difference. The
  // stick object is shared, and each pass measures it anew.
  for (const bool guide : {false, true}) {
    SCOPED_TRACE(guide ? "guide" : "level");
    auto sizing = Make();
    sizing.SetStickMode(&stick);
    sizing.SetGuideLoading([guide] { return guide; });
    sizing.SetLevelShape(1, 3);
    sizing.SetCurCupSizeV(rowH, 720.0f, 0);
    if (!guide) {
      EXPECT_NEAR(sizing.CupH(), levelH, 0.01f);
      EXPECT_FLOAT_EQ(sizing.CupW(), stick.foodW()) << "a level's stick is as wide as its pieces";
      continue;
    }
    // 0.20 is the BallUpH of 20 as a share. The height becomes 0.59104477 * 700, about 413.7,
    // instead of the 506.6 of a level. The width is then about 108.6 and a piece about 90.2 high.
    const float h = (1.0f - 0.20f - 0.20895523f) * rowH;
    EXPECT_NEAR(sizing.CupH(), h, 0.01f);
    EXPECT_NEAR(sizing.CupW(), h * 168.0f / 640.0f, 0.01f) << "the width follows the tube ratio again";
    EXPECT_NEAR(stick.foodH(), std::min(112.0f, (h - 30.0f) * 0.94f / 4.0f), 0.01f) << "the pieces follow the height";
  }
}

}  // namespace
