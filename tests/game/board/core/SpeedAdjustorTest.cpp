/*
 * Checks how linked speed adjustors pass speed to each other. A source joins a target through
 * SetMainDrive; from then on the target's speed is the sum of its sources' speeds, and
 * AddSpeedDriveSpeed on the target changes those sources instead. Each link is known at both ends,
 * so switching drives or destroying either adjustor has to clear the other end too.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/board/core/SpeedAdjustor.h"

namespace {

using Tolvane::SpeedAdjustor;

TEST(SpeedAdjustor, TargetRunsAtTheSumOfItsSourcesAndTapsHurryThem) {
  SpeedAdjustor a, b, c;
  a.SetMainDrive(&c);
  EXPECT_FLOAT_EQ(c.CurSpeed(), 1.0f);
  b.SetMainDrive(&c);
  EXPECT_FLOAT_EQ(c.CurSpeed(), 2.0f);
  c.AddSpeedDriveSpeed(0.5f);
  EXPECT_FLOAT_EQ(a.CurSpeed(), 1.5f);
  EXPECT_FLOAT_EQ(b.CurSpeed(), 1.5f);
  EXPECT_FLOAT_EQ(c.CurSpeed(), 3.0f);
  a.SetMainDrive(nullptr);
  EXPECT_FLOAT_EQ(a.CurSpeed(), 1.0f);
  // b is the one source left and keeps the 0.5 from the tap, while a dropped back to 1 on leaving.
  EXPECT_FLOAT_EQ(c.CurSpeed(), 1.5f);
  b.SetMainDrive(nullptr);
  EXPECT_FLOAT_EQ(c.CurSpeed(), 1.0f) << "exactly 1 once the last source leaves";
}

TEST(SpeedAdjustor, SameDriveTwiceAddsNoDuplicate) {
  SpeedAdjustor a, c;
  a.SetMainDrive(&c);
  a.SetMainDrive(&c);
  EXPECT_EQ(c.drivenAdjustors().size(), 1u);
}

TEST(SpeedAdjustor, SpeedsNeverFallBelowOne) {
  SpeedAdjustor a, c;
  a.SetMainDrive(&c);
  // 1 - 3 would be -2; the floor of 1 holds for the source.
  c.AddSpeedDriveSpeed(-3.0f);
  EXPECT_FLOAT_EQ(a.CurSpeed(), 1.0f);
  a.AddSpeed(-2.0f);
  EXPECT_FLOAT_EQ(a.CurSpeed(), 1.0f);
  a.SetCurSpeed(0.2f);
  EXPECT_FLOAT_EQ(a.CurSpeed(), 1.0f);
  a.AddSpeed(1.5f);
  EXPECT_FLOAT_EQ(c.CurSpeed(), 2.5f) << "the drive follows its source";
}

TEST(SpeedAdjustor, MovingToAnotherDriveLeavesTheOldOne) {
  SpeedAdjustor a, b, c, d;
  a.SetMainDrive(&c);
  b.SetMainDrive(&c);
  a.SetMainDrive(&d);
  EXPECT_EQ(c.drivenAdjustors().size(), 1u);
  EXPECT_FLOAT_EQ(c.CurSpeed(), 1.0f);
  EXPECT_EQ(d.drivenAdjustors().size(), 1u);
}

TEST(SpeedAdjustor, DestroyedAdjustorDetachesFromBothSides) {
  SpeedAdjustor c;
  auto a = std::make_unique<SpeedAdjustor>();
  SpeedAdjustor b;
  a->SetMainDrive(&c);
  b.SetMainDrive(&c);
  a.reset();
  EXPECT_EQ(c.drivenAdjustors().size(), 1u);
  auto target = std::make_unique<SpeedAdjustor>();
  SpeedAdjustor source;
  source.SetMainDrive(target.get());
  target.reset();
  EXPECT_EQ(source.MainDrive(), nullptr);
  source.AddSpeed(1.0f);  // must not reach the destroyed target
  EXPECT_FLOAT_EQ(source.CurSpeed(), 2.0f);
}

}  // namespace
