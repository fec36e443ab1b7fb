#pragma once
// Water levels in a tilted tube. The tube's inside is a w x H rectangle
// standing on its base and tilted by a degrees; water settles with a level
// surface. Plain math, so the tilt of every layer view can be checked alone.

namespace Tolvane {

struct TiltWaterLevel {
  // Past a quarter turn the mouth drops below the base and the water cannot
  // stack from the base any more: such tilts read as the quarter turn.
  static constexpr double kMaxTiltDeg = 90.0;

  // The area of the inside below a level y, measured upwards from the lowest
  // point of the tilted inside.
  static double AreaBelow(double w, double H, double tiltDeg, double y);
  // The level (above the lowest point) that an area of water reaches; the
  // area is clamped to the inside. Never negative, and rising with the area.
  static double LevelOf(double w, double H, double tiltDeg, double area);
};

}  // namespace Tolvane
