/*
 * Plans a wheel spin and plays it back by the frame. The plan holds absolute end angles, which
 * fall as the wheel turns, while distances and speeds are measured as positive. PlanWheelSpin
 * works out the speed at which the ramp ends, and WheelSpinner derives the same speed again while
 * running, so both must keep the same constant-acceleration formulas.
 */
#include "game/meta/rewards/offers/WheelSpin.h"

#include <cmath>
#include <cstdlib>

#include "framework/CLog.h"

namespace Tolvane {

std::vector<SpedData> ParseWheelSteps(const std::vector<std::string>& steps) {
  std::vector<SpedData> out;
  for (const auto& s : steps) {
    const auto cut = s.find('_');
    if (cut == std::string::npos) continue;
    char* end = nullptr;
    // "500_90" gives 0.5 s and 90 degrees, as strtod stops at the underscore by itself. Zero or
    // negative times are dropped because the planner divides by the time.
    const double ms = std::strtod(s.c_str(), &end);
    const double deg = std::strtod(s.c_str() + cut + 1, nullptr);
    if (end == s.c_str() || ms <= 0) continue;
    out.push_back({static_cast<float>(ms / 1000.0), static_cast<float>(deg)});
  }
  return out;
}

std::vector<SpedData> PlanWheelSpin(float startAngle, const std::vector<SpedData>& steps, float cruiseSpeed,
                                    float cruiseTime, float sectorAngle, int index) {
  std::vector<SpedData> plan;
  float theta = startAngle;
  for (const auto& s : steps) {
    theta -= s.rotValue;
    plan.push_back({s.t, theta});
  }
  // Constant acceleration inside each ramp step gives the ramp's end speed.
  double v = 0;
  float prev = startAngle;
  for (const auto& s : plan) {
    v = 2.0 * std::fabs(s.rotValue - prev) / s.t - v;
    prev = s.rotValue;
  }
  // The cruise follows any ramp end, so the stop is measured from where the
  // ramp really ends and the wheel never turns back.
  float cruiseEnd = theta;
  if (v >= 0 && cruiseTime > 0) {
    // Average of the two speeds times the time, so the segment ends at cruiseSpeed.
    cruiseEnd = theta - static_cast<float>(cruiseTime * (v + cruiseSpeed) / 2.0);
    plan.push_back({cruiseTime, cruiseEnd});
  }
  const double a = std::fabs(cruiseEnd);
  const double m = std::floor(a / 360.0) * 360.0;
  // For a cruiseEnd at or below zero this equals sectorAngle * index - m - 720, whole turns away
  // from the sector's angle. With cruiseEnd -1000, 45 degree sectors and index 2, m is 720 and the
  // stop is -1350, which is 90 after adding four turns.
  const double stop = cruiseEnd - (360.0 - sectorAngle * index + (m - a + 360.0));
  plan.push_back({3.f, static_cast<float>(stop)});
  return plan;
}

void WheelSpinner::Start(float startAngle, std::vector<SpedData> plan) {
  plan_ = std::move(plan);
  startAngle_ = angle_ = startAngle;
  index_ = -1;
  speed_ = acceleration_ = segmentTime_ = duration_ = 0;
  spinning_ = NextSegment();
}

bool WheelSpinner::NextSegment() {
  if (index_ + 1 >= static_cast<int>(plan_.size())) return false;
  speed_ += acceleration_ * segmentTime_;
  ++index_;
  from_ = index_ == 0 ? startAngle_ : plan_[index_ - 1].rotValue;
  to_ = plan_[index_].rotValue;
  const float d = std::fabs(to_ - from_);
  const float t = plan_[index_].t;
  segmentTime_ = 0;
  if (index_ + 1 == static_cast<int>(plan_.size()) && speed_ != 0 && d > 0) {
    // Braking to rest over d ignores the planned 3 seconds: 360 degrees per second with 720 left
    // gives an acceleration of -90 and a duration of 4 seconds.
    acceleration_ = speed_ * speed_ / (-2 * d);
    duration_ = -speed_ / acceleration_;
    return true;
  }
  if (index_ + 1 == static_cast<int>(plan_.size()) && speed_ == 0)
    GameFramework::CLog::Warning("最后一段初速度==0！！！");
  acceleration_ = t > 0 ? 2 * (d - speed_ * t) / (t * t) : 0;
  duration_ = t;
  return true;
}

bool WheelSpinner::Advance(float dt) {
  if (!spinning_) return false;
  segmentTime_ += dt;
  const float s = speed_ * segmentTime_ + acceleration_ * segmentTime_ * segmentTime_ / 2;
  if (segmentTime_ < duration_ && from_ - s > to_) {
    angle_ = from_ - s;
    return true;
  }
  // Landing on to_ itself removes rounding drift. Time left over from the frame is dropped, and
  // one call ends at most one segment.
  angle_ = to_;
  // The finished segment's own length carries its end speed into the next.
  segmentTime_ = duration_;
  if (NextSegment()) return true;
  spinning_ = false;
  return false;
}

}  // namespace Tolvane
