// Water levels in a tilted tube: the level each area reaches, over every tilt
// a pour uses and past it.

#include "game/board/water/TiltWaterLevel.h"

#include <cmath>

#include <gtest/gtest.h>

namespace Tolvane {
namespace {

constexpr double kPi = 3.14159265358979323846;
double Rad(double deg) { return deg * kPi / 180.0; }

TEST(TiltWaterLevel, ClosedFormsWhereTheyHold) {
  const double w = 100, H = 400;
  struct Case {
    double deg, area, level;
  } cases[] = {
      {0, 10000, 100},
      // The water covers the whole base: the base's wedge, then slabs w / cos a wide.
      {30, 10000, 10000 * std::cos(Rad(30)) / w + w * std::sin(Rad(30)) / 2},
      {45, 20000, 20000 * std::cos(Rad(45)) / w + w * std::sin(Rad(45)) / 2},
      // Little water in the lowest corner: a right triangle.
      {70, 1000, std::sqrt(2 * 1000 * std::sin(Rad(70)) * std::cos(Rad(70)))},
      // A tube on its side: the water lies along the wall.
      {90, 10000, 10000 / H},
  };
  for (const auto& c : cases) EXPECT_NEAR(TiltWaterLevel::LevelOf(w, H, c.deg, c.area), c.level, 1e-6) << c.deg;
}

TEST(TiltWaterLevel, LevelsRiseWithTheAreaAndHoldExactlyIt) {
  const double w = 96, H = 420;
  for (double deg = 0; deg <= 180; deg += 2) {
    double last = 0;
    for (double area = 0; area <= w * H; area += w * H / 16) {
      const double y = TiltWaterLevel::LevelOf(w, H, deg, area);
      EXPECT_GE(y, last) << deg << " " << area;
      EXPECT_NEAR(TiltWaterLevel::AreaBelow(w, H, deg, y), area, 1e-4 * w * H) << deg << " " << area;
      last = y;
    }
  }
}

TEST(TiltWaterLevel, PastAQuarterTurnReadsAsTheQuarterTurn) {
  EXPECT_DOUBLE_EQ(TiltWaterLevel::LevelOf(100, 400, 92, 5000), TiltWaterLevel::LevelOf(100, 400, 90, 5000));
  EXPECT_DOUBLE_EQ(TiltWaterLevel::LevelOf(100, 400, 179, 5000), TiltWaterLevel::LevelOf(100, 400, 90, 5000));
}

TEST(TiltWaterLevel, BadSizesGiveNoWater) {
  EXPECT_EQ(TiltWaterLevel::LevelOf(0, 400, 30, 100), 0);
  EXPECT_EQ(TiltWaterLevel::LevelOf(100, 0, 30, 100), 0);
  EXPECT_EQ(TiltWaterLevel::LevelOf(100, 400, 30, -5), 0);
  EXPECT_EQ(TiltWaterLevel::LevelOf(100, 400, std::nan(""), 100), 1);
  // More than the tube holds stops at the full tube.
  EXPECT_DOUBLE_EQ(TiltWaterLevel::LevelOf(100, 400, 0, 1e9), 400);
}

}  // namespace
}  // namespace Tolvane
