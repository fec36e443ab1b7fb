/*
 * Paints small icons from shapes computed in code, with no image data. A picture is a list of
 * coloured distance fields; PaintOverlayIcon evaluates them at each pixel centre, lays them over
 * one another in list order and writes RGBA bytes into the caller's buffer. Names resolve through
 * the map in Pictures(), and OverlayIconNames() walks the same map, so a new entry there is listed
 * and paintable at once. The map and the name list are built on first use and only read
 * afterwards.
 */
#include "debug/gui/OverlayIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace GameFramework {

namespace {
// Shapes are distance fields over the unit square (y down): negative inside.
// A pixel is covered by how far its centre lies inside the edge, which gives
// smooth edges at any size.
struct P {
  float x, y;
};
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
float Dot(P a, P b) { return a.x * b.x + a.y * b.y; }
float Len(P a) { return std::sqrt(Dot(a, a)); }

using Field = std::function<float(P)>;

Field Circle(float cx, float cy, float r) {
  // Captured by copy, here and in the other field makers: the returned field outlives the call, so
  // references to the parameters would dangle.
  return [=](P p) { return Len(p - P{cx, cy}) - r; };
}
// w is the full width, half on either side of r: r 0.34 with w 0.1 fills the distances 0.29 to
// 0.39.
Field Ring(float cx, float cy, float r, float w) {
  return [=](P p) { return std::fabs(Len(p - P{cx, cy}) - r) - w / 2; };
}
// The radius is taken off the half extents and given back by the last subtraction, so rounding
// keeps the outer size. For x 0.30 to 0.70 and radius 0.06, hx is 0.14; at x 0.70, mid height, qx
// is 0.06 and the result 0, on the edge. The radius must not exceed half the shorter side, or hx
// or hy turns negative.
Field Box(float x0, float y0, float x1, float y1, float radius = 0) {
  return [=](P p) {
    const float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
    const float qx = std::fabs(p.x - (x0 + x1) / 2) - hx, qy = std::fabs(p.y - (y0 + y1) / 2) - hy;
    const float outside = Len({std::max(qx, 0.0f), std::max(qy, 0.0f)});
    // One of the two terms is zero at any point: outside counts beyond the shrunken box, the min
    // term within it.
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
  };
}
Field Outline(Field f, float w) {
  return [=](P p) { return std::fabs(f(p)) - w / 2; };
}
// A stroke through points, with round ends and joints.
Field Stroke(std::vector<P> pts, float w) {
  return [=](P p) {
    // With fewer than two points the loop does not run and the distance stays huge, so nothing is
    // painted.
    float best = 1e9f;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      const P ab = pts[i + 1] - pts[i], ap = p - pts[i];
      // t is the nearest place along the segment; clamping it to the ends gives the round caps.
      // The 1e-9 floor avoids 0 / 0 for two equal points, which then draw a dot.
      const float t = std::clamp(Dot(ap, ab) / std::max(Dot(ab, ab), 1e-9f), 0.0f, 1.0f);
      best = std::min(best, Len(ap - P{ab.x * t, ab.y * t}));
    }
    return best - w / 2;
  };
}
// A convex polygon, its corners rounded by `radius`.
Field Polygon(std::vector<P> v, float radius = 0) {
  // Needs at least one corner, and neighbouring corners that differ, since the squared edge length
  // is a divisor. Unlike in Box, the radius grows the shape: a tip at y 0.14 with radius 0.05
  // reaches up to 0.09.
  return [=](P p) {
    float d = Dot(p - v[0], p - v[0]);
    float s = 1;
    // j trails i and starts at the last corner, so the closing edge is included.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const P e = v[j] - v[i], w = p - v[i];
      const float t = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
      const P b{w.x - e.x * t, w.y - e.y * t};
      d = std::min(d, Dot(b, b));
      const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
      // Flips the sign for each edge that a horizontal ray from p crosses; an odd number leaves it
      // negative, meaning inside. The half-open tests on y keep a corner shared by two edges from
      // being miscounted, and a level edge never flips.
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d) - radius;
  };
}
// Keeps the part whose y is smaller than the limit, which is the upper part on screen because y
// grows downwards.
Field Below(Field a, float y) {
  return [=](P p) { return std::max(a(p), p.y - y); };
}

struct Rgba {
  float r, g, b;
};
Rgba Hex(unsigned rgb) { return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f}; }

// The game's bright, rounded look on the overlay's dark bar.
const Rgba kPaper = Hex(0xf4f6fa), kInk = Hex(0x2a2f38), kRed = Hex(0xe5484d), kAmber = Hex(0xf5b82e),
           kCyan = Hex(0x5bc0eb), kGreen = Hex(0x6bcb77), kViolet = Hex(0xb28dff), kOrange = Hex(0xff9f43),
           kBlue = Hex(0x8ec5ff), kSlate = Hex(0xc9d3e0);

// The colour has no alpha of its own; see-through pixels come only from partial cover at an edge.
// Later layers hide earlier ones.
struct Layer {
  Field f;
  Rgba c;
};
using Picture = std::vector<Layer>;

Picture Trash(Rgba c) {
  return {{Box(0.30f, 0.34f, 0.70f, 0.86f, 0.06f), c},
          {Stroke({{0.42f, 0.44f}, {0.42f, 0.76f}}, 0.05f), kInk},
          {Stroke({{0.58f, 0.44f}, {0.58f, 0.76f}}, 0.05f), kInk},
          {Box(0.20f, 0.22f, 0.80f, 0.30f, 0.03f), c},
          {Stroke({{0.42f, 0.2f}, {0.42f, 0.14f}, {0.58f, 0.14f}, {0.58f, 0.2f}}, 0.06f), c}};
}

Picture Frame(Rgba c) {
  return {{Outline(Box(0.14f, 0.22f, 0.86f, 0.80f, 0.08f), 0.07f), c},
          {Polygon({{0.22f, 0.72f}, {0.42f, 0.44f}, {0.60f, 0.72f}}, 0.01f), c},
          {Polygon({{0.48f, 0.72f}, {0.64f, 0.52f}, {0.80f, 0.72f}}, 0.01f), c},
          {Circle(0.66f, 0.38f, 0.065f), c}};
}

// Holds builders instead of finished pictures, so the fields of an icon are made only when it is
// painted.
const std::map<std::string, std::function<Picture()>>& Pictures() {
  static const std::map<std::string, std::function<Picture()>> all = {
      {"clearImage", [] { return Trash(kPaper); }},
      {"collapseImage",
       [] {
         return Picture{{Stroke({{0.18f, 0.5f}, {0.82f, 0.5f}}, 0.09f), kPaper},
                        {Stroke({{0.32f, 0.14f}, {0.5f, 0.32f}, {0.68f, 0.14f}}, 0.09f), kCyan},
                        {Stroke({{0.32f, 0.86f}, {0.5f, 0.68f}, {0.68f, 0.86f}}, 0.09f), kCyan}};
       }},
      {"clearOnNewSceneImage",
       [] {
         Picture p = Frame(kPaper);
         // The dark disc is 0.04 wider than the red one laid over it, which leaves a rim that sets
         // the badge off from the frame.
         p.push_back({Circle(0.74f, 0.74f, 0.22f), kInk});
         p.push_back({Circle(0.74f, 0.74f, 0.18f), kRed});
         p.push_back({Stroke({{0.67f, 0.67f}, {0.81f, 0.81f}}, 0.06f), kPaper});
         p.push_back({Stroke({{0.81f, 0.67f}, {0.67f, 0.81f}}, 0.06f), kPaper});
         return p;
       }},
      {"showTimeImage",
       [] {
         return Picture{{Circle(0.5f, 0.5f, 0.38f), kCyan},
                        {Circle(0.5f, 0.5f, 0.30f), kPaper},
                        {Stroke({{0.5f, 0.5f}, {0.5f, 0.28f}}, 0.07f), kInk},
                        {Stroke({{0.5f, 0.5f}, {0.66f, 0.58f}}, 0.07f), kInk},
                        {Circle(0.5f, 0.5f, 0.05f), kInk}};
       }},
      {"showSceneImage", [] { return Frame(kGreen); }},
      {"showMemoryImage",
       [] {
         Picture p;
         // These bars cross the whole chip and must come before its body, which hides their middle
         // and leaves only the pins showing.
         for (float y : {0.34f, 0.5f, 0.66f}) {
           p.push_back({Stroke({{0.14f, y}, {0.86f, y}}, 0.06f), kViolet});
         }
         for (float x : {0.38f, 0.62f}) p.push_back({Stroke({{x, 0.14f}, {x, 0.86f}}, 0.06f), kViolet});
         p.push_back({Box(0.26f, 0.26f, 0.74f, 0.74f, 0.07f), kViolet});
         p.push_back({Box(0.38f, 0.38f, 0.62f, 0.62f, 0.03f), kInk});
         return p;
       }},
      {"showFpsImage",
       [] {
         return Picture{{Below(Ring(0.5f, 0.62f, 0.34f, 0.1f), 0.66f), kOrange},
                        {Stroke({{0.5f, 0.62f}, {0.7f, 0.38f}}, 0.07f), kPaper},
                        {Circle(0.5f, 0.62f, 0.08f), kPaper}};
       }},
      {"saveLogsImage",
       [] {
         return Picture{{Stroke({{0.5f, 0.14f}, {0.5f, 0.58f}}, 0.09f), kGreen},
                        {Stroke({{0.32f, 0.42f}, {0.5f, 0.60f}, {0.68f, 0.42f}}, 0.09f), kGreen},
                        {Stroke({{0.18f, 0.62f}, {0.18f, 0.84f}, {0.82f, 0.84f}, {0.82f, 0.62f}}, 0.08f), kPaper}};
       }},
      {"copyImage",
       [] {
         return Picture{{Outline(Box(0.18f, 0.14f, 0.62f, 0.66f, 0.06f), 0.07f), kBlue},
                        {Box(0.36f, 0.32f, 0.82f, 0.86f, 0.06f), kPaper},
                        {Stroke({{0.46f, 0.48f}, {0.72f, 0.48f}}, 0.05f), kInk},
                        {Stroke({{0.46f, 0.59f}, {0.72f, 0.59f}}, 0.05f), kInk},
                        {Stroke({{0.46f, 0.70f}, {0.64f, 0.70f}}, 0.05f), kInk}};
       }},
      {"logImage",
       [] {
         return Picture{{Box(0.16f, 0.18f, 0.84f, 0.70f, 0.1f), kSlate},
                        {Polygon({{0.28f, 0.62f}, {0.46f, 0.62f}, {0.28f, 0.86f}}, 0.01f), kSlate},
                        {Stroke({{0.30f, 0.36f}, {0.70f, 0.36f}}, 0.06f), kInk},
                        {Stroke({{0.30f, 0.52f}, {0.58f, 0.52f}}, 0.06f), kInk}};
       }},
      {"warningImage",
       [] {
         return Picture{{Polygon({{0.5f, 0.14f}, {0.88f, 0.82f}, {0.12f, 0.82f}}, 0.05f), kAmber},
                        {Stroke({{0.5f, 0.38f}, {0.5f, 0.60f}}, 0.09f), kInk},
                        {Circle(0.5f, 0.72f, 0.05f), kInk}};
       }},
      {"errorImage",
       [] {
         return Picture{{Circle(0.5f, 0.5f, 0.38f), kRed},
                        {Stroke({{0.36f, 0.36f}, {0.64f, 0.64f}}, 0.09f), kPaper},
                        {Stroke({{0.64f, 0.36f}, {0.36f, 0.64f}}, 0.09f), kPaper}};
       }},
  };
  return all;
}
}  // namespace

const std::vector<std::string>& OverlayIconNames() {
  // Sorted by name, as the map iterates in key order.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& [name, _] : Pictures()) n.push_back(name);
    return n;
  }();
  return names;
}

// Writes side * 4 bytes in each of side rows, transparent pixels included, so stride must be at
// least side * 4. When it returns false the buffer is untouched.
bool PaintOverlayIcon(const std::string& name, int side, std::uint8_t* rgba, int stride) {
  auto it = Pictures().find(name);
  if (it == Pictures().end() || side <= 0) return false;
  const Picture picture = it->second();
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const P p{(static_cast<float>(x) + 0.5f) / static_cast<float>(side),
                (static_cast<float>(y) + 0.5f) / static_cast<float>(side)};
      // Premultiplied "over", layer by layer.
      float r = 0, g = 0, b = 0, a = 0;
      for (const Layer& l : picture) {
        // Times side, the distance is in pixels, giving a ramp one pixel wide: cover is 0.5 on the
        // edge, 1 from half a pixel inside and 0 from half a pixel outside.
        const float cover = std::clamp(0.5f - l.f(p) * static_cast<float>(side), 0.0f, 1.0f);
        r = l.c.r * cover + r * (1 - cover);
        g = l.c.g * cover + g * (1 - cover);
        b = l.c.b * cover + b * (1 - cover);
        a = cover + a * (1 - cover);
      }
      std::uint8_t* px = rgba + y * stride + x * 4;
      // Back to straight alpha, with zero standing in where nothing was painted. Red 0.898 at half
      // cover holds r 0.449 and a 0.5, and is stored as 229 with alpha 128.
      const float un = a > 0 ? 1 / a : 0;
      px[0] = static_cast<std::uint8_t>(std::lround(std::clamp(r * un, 0.0f, 1.0f) * 255));
      px[1] = static_cast<std::uint8_t>(std::lround(std::clamp(g * un, 0.0f, 1.0f) * 255));
      px[2] = static_cast<std::uint8_t>(std::lround(std::clamp(b * un, 0.0f, 1.0f) * 255));
      px[3] = static_cast<std::uint8_t>(std::lround(a * 255));
    }
  }
  return true;
}

}  // namespace GameFramework
