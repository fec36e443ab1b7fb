#include "game/board/water/TiltWaterLevel.h"

#include <algorithm>
#include <cmath>

namespace Tolvane {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Tilt(double deg) { return std::clamp(std::isfinite(deg) ? std::fabs(deg) : 0.0, 0.0, TiltWaterLevel::kMaxTiltDeg); }

struct Pt {
  double x, y;
};

// The four corners of the inside, tilted about its lower left corner, shifted
// so that the lowest one sits at height 0.
void Corners(double w, double H, double deg, Pt out[4]) {
  const double r = deg * kPi / 180.0, c = std::cos(r), s = std::sin(r);
  const Pt local[4] = {{0, 0}, {w, 0}, {w, H}, {0, H}};
  double low = 0;
  for (int i = 0; i < 4; ++i) {
    out[i] = {local[i].x * c - local[i].y * s, local[i].x * s + local[i].y * c};
    low = std::min(low, out[i].y);
  }
  for (int i = 0; i < 4; ++i) out[i].y -= low;
}

}  // namespace

double TiltWaterLevel::AreaBelow(double w, double H, double tiltDeg, double y) {
  if (!(w > 0) || !(H > 0) || !(y > 0)) return 0;
  Pt c[4];
  Corners(w, H, Tilt(tiltDeg), c);
  // Clip the rectangle to the half plane below y, then take the polygon's area.
  Pt poly[8];
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    const Pt a = c[i], b = c[(i + 1) % 4];
    const bool ain = a.y <= y, bin = b.y <= y;
    if (ain) poly[n++] = a;
    if (ain != bin) {
      const double t = (y - a.y) / (b.y - a.y);
      poly[n++] = {a.x + t * (b.x - a.x), y};
    }
  }
  double twice = 0;
  for (int i = 0; i < n; ++i) twice += poly[i].x * poly[(i + 1) % n].y - poly[(i + 1) % n].x * poly[i].y;
  return std::fabs(twice) / 2;
}

double TiltWaterLevel::LevelOf(double w, double H, double tiltDeg, double area) {
  if (!(w > 0) || !(H > 0) || !(area > 0)) return 0;
  const double deg = Tilt(tiltDeg);
  area = std::min(area, w * H);
  if (deg == 0) return area / w;
  Pt c[4];
  Corners(w, H, deg, c);
  double hi = 0;
  for (auto& p : c) hi = std::max(hi, p.y);
  // The area below a level rises strictly with it: halve the interval.
  double lo = 0;
  for (int i = 0; i < 64 && hi - lo > 1e-9 * (1 + hi); ++i) {
    const double mid = (lo + hi) / 2;
    (AreaBelow(w, H, deg, mid) < area ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

}  // namespace Tolvane
