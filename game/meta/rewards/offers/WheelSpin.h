#pragma once
// The lucky wheel's spin: a plan of segments (ramp steps, a cruise, a uniform
// stop) decided before the wheel moves, and the frame-by-frame turning that
// follows it so the wheel rests exactly on the drawn sector.

#include <string>
#include <vector>

namespace Tolvane {

// One segment of a spin: the wheel reaches rotValue degrees after t seconds.
struct SpedData {
  float t = 0;
  float rotValue = 0;
};

// "ms_deg" strings of the acceleration steps; a malformed step is skipped.
std::vector<SpedData> ParseWheelSteps(const std::vector<std::string>& steps);

// The segments from startAngle that end on sector index (drawn at
// -sectorAngle * index). cruiseSpeed in degrees per second, cruiseTime in seconds.
std::vector<SpedData> PlanWheelSpin(float startAngle, const std::vector<SpedData>& steps, float cruiseSpeed,
                                    float cruiseTime, float sectorAngle, int index);

// Turns the wheel along a plan; Advance gives the angle after each frame.
class WheelSpinner {
 public:
  void Start(float startAngle, std::vector<SpedData> plan);
  // Moves by dt seconds; false once the last segment has ended.
  bool Advance(float dt);
  float Angle() const { return angle_; }
  bool Spinning() const { return spinning_; }

 private:
  bool NextSegment();

  std::vector<SpedData> plan_;
  int index_ = -1;
  float speed_ = 0, acceleration_ = 0, segmentTime_ = 0, duration_ = 0;
  float from_ = 0, to_ = 0, startAngle_ = 0, angle_ = 0;
  bool spinning_ = false;
};

}  // namespace Tolvane
